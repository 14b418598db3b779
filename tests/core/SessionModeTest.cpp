/*
 * Checks that the way a session is taken, and the time left in a mock exam, are kept in a small
 * file beside the session. saveSessionMode writes that file from a model and resumeSessionMode
 * sets a model from it. The file starts with the session's digest, so changing the session
 * afterwards makes the file foreign to it. A file that cannot be used leaves the model as an
 * Examen without time; the outcome tells whether the student hears of it.
 */
#include "sessions/SessionMode.h"

#include "platform/TextFile.h"
#include "sessions/SessionTexts.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The session here is a single line of text, which is enough because these tests need it just for
// its digest and its name.
class SessionModeTest : public ::testing::Test {
protected:
    void SetUp() override { writeLines(session(), {QStringLiteral("sesión de la tarde")}); }
    QString session() const { return folder.filePath(QStringLiteral("tarde.kse")); }
    QString sidecar() const { return folder.filePath(QStringLiteral("tarde.modo")); }
    static ExamModel taken(ExamMode mode, int secondsLeft) {
        ExamModel model;
        model.mode = mode;
        model.secondsLeft = secondsLeft;
        return model;
    }
    // The session resumed from a model that was taken another way.
    ExamModel resumed(Outcome<SessionFailure>* outcome = nullptr) const {
        // Starts from a study session with 77 seconds, values no case expects together, so a
        // resume that left the model untouched would be noticed.
        ExamModel model = taken(ExamMode::Study, 77);
        const Outcome<SessionFailure> read = resumeSessionMode(model, session());
        if (outcome) {
            *outcome = read;
        }
        return model;
    }

    QTemporaryDir folder;
};

TEST_F(SessionModeTest, EachWayComesBackWithAMockExamsTimeLeft) {
    // The time belongs to the mock exam alone: 1234 seconds come back as 1234, while the 50 given
    // to a study session or an Examen come back as 0.
    const struct {
        ExamMode mode;
        int secondsLeft;
        int resumedSeconds;
        bool fileKept;
    } cases[] = {{ExamMode::MockExam, 1234, 1234, true},
                 {ExamMode::MockExam, 0, 0, true},
                 {ExamMode::Study, 50, 0, true},
                 {ExamMode::Exam, 50, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Puts a mock exam's file in place first, so each case has to replace an earlier file or,
        // for an Examen, remove it.
        ASSERT_TRUE(saveSessionMode(taken(ExamMode::MockExam, 9), session()).ok());
        ASSERT_TRUE(saveSessionMode(taken(c.mode, c.secondsLeft), session()).ok());
        EXPECT_EQ(QFile::exists(sidecar()), c.fileKept)
            << "an Examen leaves no file, and removes an earlier one";
        Outcome<SessionFailure> outcome;
        const ExamModel back = resumed(&outcome);
        EXPECT_TRUE(outcome.ok());
        EXPECT_EQ(back.mode, c.mode);
        EXPECT_EQ(back.secondsLeft, c.resumedSeconds);
    }
    EXPECT_EQ(modePath(session()), sidecar());
    ASSERT_TRUE(saveSessionMode(taken(ExamMode::MockExam, 1234), session()).ok());
    // mid(1) drops the digest line. Splitting at the line feed leaves the carriage return on each
    // line, and the empty last piece shows that the file ends with a line break.
    EXPECT_EQ(bytesOf(sidecar()).split('\n').mid(1),
              QByteArrayList({"Modo\tSegundos restantes\r", "Simulacro\t1234\r", ""}))
        << "Windows-1252, CR LF, the session's digest first";
}

// A file of this session that cannot be read as a way tells the student so and leaves an
// Examen; one of another session, or of the session as it was before a later save, is not its
// own and is passed over in silence.
TEST_F(SessionModeTest, ADamagedFileIsToldAndAnotherSessionsIsPassedOver) {
    const auto rewrite = [this](int line, const QString& text) {
        QStringList lines = readWhole(sidecar()).split(QStringLiteral("\r\n"));
        lines.removeLast();
        if (line < lines.size()) {
            lines[line] = text;
        } else {
            lines.append(text);
        }
        writeLines(sidecar(), lines);
    };
    const struct {
        const char* label;
        std::function<void()> spoil;
        bool told;
    } cases[] = {
        {"another header", [&] { rewrite(1, QStringLiteral("Modo\tSegundos")); }, true},
        {"no such way", [&] { rewrite(2, QStringLiteral("Repaso\t60")); }, true},
        {"an Examen is never written", [&] { rewrite(2, QStringLiteral("Examen\t")); }, true},
        {"a mock exam without its time", [&] { rewrite(2, QStringLiteral("Simulacro\t")); }, true},
        {"a time not in digits", [&] { rewrite(2, QStringLiteral("Simulacro\t+60")); }, true},
        {"a negative time", [&] { rewrite(2, QStringLiteral("Simulacro\t-1")); }, true},
        {"more than the longest limit", [&] { rewrite(2, QStringLiteral("Simulacro\t36001")); },
         true},
        {"a time for a study session", [&] { rewrite(2, QStringLiteral("Estudio\t60")); }, true},
        {"a column more", [&] { rewrite(2, QStringLiteral("Simulacro\t60\t1")); }, true},
        {"a line more", [&] { rewrite(3, QStringLiteral("Simulacro\t60")); }, true},
        {"larger than any such file", [&] { rewrite(3, QString(5000, QLatin1Char('x'))); }, true},
        {"a folder at its name",
         [&] {
             QFile::remove(sidecar());
             QDir().mkpath(sidecar());
         },
         true},
        {"a link at its name, to a file that reads right",
         [&] {
             // The link leads to the very file that was saved, digest included, so it is refused
             // for being a link and not for what it holds.
             const QString elsewhere = folder.filePath(QStringLiteral("otro.modo"));
             QFile::rename(sidecar(), elsewhere);
             QFile::link(elsewhere, sidecar());
         },
         true},
        {"another session's digest",
         [&] { rewrite(0, QStringLiteral("Sesión\t") + QString(64, QLatin1Char('0'))); }, false},
        {"the session saved again without it",
         [&] { writeLines(session(), {QStringLiteral("otra sesión")}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before may have left a folder at this name, which QFile::remove cannot delete,
        // or a link. The session is written again before the mode is saved because the last case
        // changes it and the digest must match it.
        QDir(sidecar()).removeRecursively();
        QFile::remove(sidecar());
        writeLines(session(), {QStringLiteral("sesión de la tarde")});
        ASSERT_TRUE(saveSessionMode(taken(ExamMode::MockExam, 600), session()).ok());
        c.spoil();
        Outcome<SessionFailure> outcome;
        const ExamModel back = resumed(&outcome);
        // The same result is expected whether the file is damaged or foreign; the two differ in
        // the outcome checked below.
        EXPECT_EQ(back.mode, ExamMode::Exam);
        EXPECT_EQ(back.secondsLeft, 0);
        EXPECT_EQ(!outcome.ok(), c.told);
        if (!outcome.ok()) {
            EXPECT_EQ(outcome.failure().kind, SessionFailure::ModeDamaged);
            EXPECT_EQ(describe(outcome.failure()).text,
                      QStringLiteral("No se pudo leer cómo se hacía esta sesión («tarde.modo»): "
                                     "sigue como «Examen», sin límite de tiempo."));
        }
    }
}

TEST_F(SessionModeTest, AFileThatCannotBeWrittenIsToldAsNotSaved) {
    // A folder with something inside can neither be replaced by a file nor removed as one, so this
    // one obstacle makes both saves below fail.
    QDir().mkpath(sidecar() + QStringLiteral("/lleno"));
    const Outcome<SessionFailure> kept = saveSessionMode(taken(ExamMode::MockExam, 60), session());
    ASSERT_FALSE(kept.ok());
    EXPECT_EQ(kept.failure().kind, SessionFailure::ModeNotSaved);
    EXPECT_TRUE(describe(kept.failure()).text.startsWith(QStringLiteral("La sesión se guardó")));
    // An Examen is stored as the absence of a file, so it is not saved while an earlier file
    // stays.
    EXPECT_FALSE(saveSessionMode(taken(ExamMode::Exam, 0), session()).ok())
        << "an earlier file that cannot be removed";
}

} // namespace

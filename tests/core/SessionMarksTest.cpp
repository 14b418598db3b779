/*
 * Checks that question marks survive a save and a resume through a file kept beside the session.
 * Each test gets its own temporary copy of a guide, in which markedSession saves a session as
 * "uno" and then its marks. The tests reopen it with start and call loadMarks on the resumed
 * model, and marksLoad folds the answer into one of three outcomes. Marks are compared by the page
 * of their question, which identifies it whatever line it stands on.
 */
#include "sessions/SessionMarks.h"

#include "exam/SessionWriter.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

// None is a success that found no marks to read, kept apart from Damaged so that a session without
// marks does not pass for a failed load.
enum class MarksLoad { None, Read, Damaged };

MarksLoad marksLoad(const Result<bool, SessionFailure>& loaded) {
    // A load can fail, or succeed with a bool that tells whether marks were read. A failure of
    // another kind still returns Damaged, but the expectation here has by then failed the running
    // test.
    if (!loaded) {
        EXPECT_EQ(loaded.failure().kind, SessionFailure::MarksDamaged);
        return MarksLoad::Damaged;
    }
    return loaded.value() ? MarksLoad::Read : MarksLoad::None;
}

// A copy of a shipped guide; sessions are saved by the real writer and resumed by the loader.
class SessionMarksTest : public ::testing::TestWithParam<QString> {
protected:
    // The parameter is both the folder copied here and the base name of the .kgu file that
    // markedSession opens. If the copy fails, the fatal assertion keeps googletest from running
    // the test body on an empty folder.
    void SetUp() override {
        ASSERT_TRUE(
            copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + GetParam(), folder.path()));
    }
    std::unique_ptr<FakeExam> start(const QString& fileName, LoadMode mode) const {
        return startExam(folder.path() + QLatin1Char('/'), fileName, mode);
    }
    QString sessionPath(const QString& name) const {
        return folder.filePath(name + QStringLiteral(".kse"));
    }
    // Returns page names rather than indices, and sorts them, so that two models can be compared
    // even when their questions stand in a different order.
    static QStringList markedPages(const ExamModel& model) {
        QStringList pages;
        for (int i = 0; i < model.questionLineCount; ++i) {
            if (model.answers[i].marked) {
                pages.append(model.questions[i].pageFile);
            }
        }
        pages.sort();
        return pages;
    }
    // A new session with the questions on three pages marked, saved as "uno".
    std::unique_ptr<FakeExam> markedSession() {
        auto exam = start(GetParam() + QStringLiteral(".kgu"), LoadMode::NewSession);
        ExamModel& model = exam->context.model;
        for (int i = 0; i < model.questionLineCount; ++i) {
            const QString& page = model.questions[i].pageFile;
            model.answers[i].marked = page == QStringLiteral("pregunta03.htm") ||
                                      page == QStringLiteral("pregunta10.htm") ||
                                      page == QStringLiteral("pregunta21.htm");
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns the exam.
        EXPECT_TRUE(saveSession(model, QStringLiteral("uno")));
        EXPECT_TRUE(saveMarks(model, sessionPath(QStringLiteral("uno"))));
        return exam;
    }

    QTemporaryDir folder;
};

TEST_P(SessionMarksTest, MarksComeBackWithTheResumedSessionAndTheSessionFileIsUntouched) {
    auto first = markedSession();
    EXPECT_EQ(marksPath(sessionPath(QStringLiteral("uno"))), folder.filePath("uno.marcas"));
    // Read after the marks were saved: if saveMarks wrote into the session file, the text would no
    // longer match what sessionFileText gives for the model.
    const QString session = readWhole(sessionPath(QStringLiteral("uno")));
    EXPECT_EQ(session, decodeWindows1252(sessionFileText(first->context.model)));

    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    EXPECT_EQ(marksLoad(loadMarks(resumed->context.model, sessionPath(QStringLiteral("uno")))),
              MarksLoad::Read);
    EXPECT_EQ(markedPages(resumed->context.model),
              QStringList({"pregunta03.htm", "pregunta10.htm", "pregunta21.htm"}));

    // Saved again from the resumed order, the marks still point at the same questions.
    ASSERT_TRUE(saveSession(resumed->context.model, QStringLiteral("dos")));
    ASSERT_TRUE(saveMarks(resumed->context.model, sessionPath(QStringLiteral("dos"))));
    auto again = start(QStringLiteral("dos.kse"), LoadMode::ResumeSession);
    EXPECT_EQ(marksLoad(loadMarks(again->context.model, sessionPath(QStringLiteral("dos")))),
              MarksLoad::Read);
    EXPECT_EQ(markedPages(again->context.model), markedPages(resumed->context.model));
}

TEST_P(SessionMarksTest, NoMarksLeavesNoFileAndRemovesAnEarlierOne) {
    auto exam = markedSession();
    ExamModel& model = exam->context.model;
    for (AnswerRecord& answer : model.answers) {
        answer.marked = false;
    }
    // With no mark left, saving must succeed and also delete the file markedSession wrote;
    // otherwise the old marks would come back at the next resume.
    ASSERT_TRUE(saveMarks(model, sessionPath(QStringLiteral("uno"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("uno.marcas")));

    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    EXPECT_EQ(marksLoad(loadMarks(resumed->context.model, sessionPath(QStringLiteral("uno")))),
              MarksLoad::None);
}

TEST_P(SessionMarksTest, ADamagedMarksFileSetsNoMark) {
    markedSession();
    const QString marks = folder.filePath("uno.marcas");
    const QStringList written = readWhole(marks).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header and one line for each of the three marked questions. The indexing below relies on
    // this count.
    ASSERT_EQ(written.size(), 4);
    const QString header = written[0];
    const QString good = written[1];
    // The third to fifth variants keep a good line beside the bad one, yet no mark may be set: one
    // bad line rejects the whole file. In the fifth, section takes the line number from the good
    // line, so the number exists but the page beside it is wrong.
    const QVector<QStringList> damaged = {
        {},
        {QStringLiteral("marcas"), good},
        {header, good, QStringLiteral("9999\tpregunta03.htm")},                  // no such line
        {header, good, QStringLiteral("siete\tpregunta03.htm")},                 // not a number
        {header, good, good.section('\t', 0, 0) + QStringLiteral("\totra.htm")}, // other question
        {header, good + QStringLiteral("\tmás")},
    };
    for (const QStringList& lines : damaged) {
        writeLines(marks, lines);
        // A fresh exam for each variant, so a mark set by one cannot show up in the next.
        auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
        EXPECT_EQ(marksLoad(loadMarks(resumed->context.model, sessionPath(QStringLiteral("uno")))),
                  MarksLoad::Damaged)
            << lines.join('|').toStdString();
        EXPECT_TRUE(markedPages(resumed->context.model).isEmpty());
    }
}

TEST_P(SessionMarksTest, LeftoversOfMarksWrittenWhenTheProgramWasKilledAreRemovedAtTheNextSave) {
    // Both names end in a dot and six letters or digits. The second belongs to another session, so
    // saving "uno" has to clear leftovers across the folder and not just its own.
    const QStringList leftovers = {QStringLiteral("uno.marcas.Ab12Cd"),
                                   QStringLiteral("otra.marcas.x9Y8z7")};
    // These endings have five and three characters, so they do not have the shape of a leftover
    // and must survive, as a copy the student made would.
    const QStringList kept = {QStringLiteral("uno.marcas.copia"), QStringLiteral("uno.marcas.Ab1")};
    for (const QString& name : leftovers + kept) {
        writeLines(folder.filePath(name), {QStringLiteral("x")});
    }
    // Called for its saves, which do the clearing; the files above have to exist before it runs.
    markedSession();
    for (const QString& name : leftovers) {
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    for (const QString& name : kept) {
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedGuides, SessionMarksTest,
                         ::testing::Values(QStringLiteral("Ejemplo con textos"),
                                           QStringLiteral("Ejemplo basico")));

} // namespace

// A guide folder unpacked from anywhere, with a link at every name the program writes there,
// leading to a file of the student's outside it: the folder is refused at load, and should the
// links appear once the exam is open, every writer replaces them and the file stays as it was.
// Links and pipes at the names the program reads or copies give nothing of the outside file to
// a page, a copy, a session or a report.

#include "assembly/AnswerFileNumber.h"
#include "assembly/AnswerRecording.h"
#include "assembly/GuideFolderCheck.h"
#include "assembly/Navigation.h"
#include "exam/Explanations.h"
#include "exam/SessionWriter.h"
#include "grid/CellLookup.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PageFiles.h"
#include "pages/ParentPage.h"
#include "platform/ComponentRuntime.h"
#include "platform/FileReading.h"
#include "results/TextReports.h"
#include "sessions/FloppyTransfer.h"
#include "sessions/SessionAttempt.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionPlace.h"
#include "sessions/SessionSummary.h"
#include "sessions/SessionTexts.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptHistory.h"
#include "study/HistoryFile.h"
#include "study/RetakeGuide.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/SessionFakes.h"
#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo con textos");
const QByteArray kSecret = "export PATH=/usr/bin # del estudiante\n";

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HostileGuideFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide, guide.path()));
        folder = guide.path() + QLatin1Char('/');
        secret = home.filePath(QStringLiteral(".bashrc"));
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kSecret) == kSecret.size());
    }

    // Every name the program writes into the guide folder during an exam and its finishing.
    QStringList writtenNames(const ExamModel& model) const {
        return {kStemPageFile,
                kAnswerPageFile,
                kParentPageFile,
                QStringLiteral("Respolt.cab"),
                answerFileName(answerFileNumber(model, model.currentRow, model.currentColumn)),
                QStringLiteral("sesion.kse"),
                QFileInfo(marksPath(folder + QStringLiteral("sesion.kse"))).fileName(),
                kHistoryFileName,
                kExplanationsFileName,
                kDetailReportName,
                kSummaryReportName,
                retakeGuideFileName(kGuide),
                kAttemptAnswersFileName,
                QFileInfo(attemptPath(folder + QStringLiteral("sesion.kse"))).fileName()};
    }

    // A link at each name, leading to the student's file (every other one by a relative path).
    void plantLinks(const QStringList& names) const {
        const QString relative =
            QStringLiteral("../") + QFileInfo(home.path()).fileName() + QStringLiteral("/.bashrc");
        for (int k = 0; k < names.size(); ++k) {
            QFile::remove(folder + names[k]);
            ASSERT_TRUE(QFile::link(k % 2 ? relative : secret, folder + names[k]))
                << names[k].toStdString();
        }
    }

    QTemporaryDir guide;
    QTemporaryDir home;
    QTemporaryDir shipped;
    QString folder;
    QString secret;
};

} // namespace

TEST_F(HostileGuideFolder, FolderWithLinksAtTheProgramsNamesIsRefused) {
    std::unique_ptr<FakeExam> exam =
        startExam(folder, kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    const QStringList names = writtenNames(exam->context.model);
    for (const QString& name : names) {
        EXPECT_TRUE(isProgramWrittenName(name)) << name.toStdString();
    }
    plantLinks(names);

    FakeExam again;
    again.context.model.guideFolder = folder;
    again.context.model.guideFileName = kGuide + QStringLiteral(".kgu");
    EXPECT_FALSE(again.tell(loadGuide(again.context, LoadMode::NewSession)));
    ASSERT_EQ(again.messages.shown.size(), 1);
    EXPECT_TRUE(
        again.messages.shown[0].text.contains(QStringLiteral("es un enlace que lleva fuera")))
        << again.messages.shown[0].text.toStdString();
    EXPECT_EQ(fileBytes(secret), kSecret);
}

TEST_F(HostileGuideFolder, LinksThatAppearDuringTheExamAreReplacedNeverWrittenThrough) {
    ComponentSandbox sandbox;
    ASSERT_TRUE(registerComponentLibrary(QStringLiteral(TALVORO_RESPOLT_LIBRARY)).ok());
    std::unique_ptr<FakeExam> exam =
        startExam(folder, kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    ExamContext& context = exam->context;
    ExamModel& model = context.model;
    ASSERT_TRUE(writeTextBytes(shipped.filePath(QStringLiteral("Respolt.cab")), "cab"));
    model.shippedFolder = shipped.path();
    model.cabCopied = false;
    const QStringList names = writtenNames(model);
    plantLinks(names);

    // The question on show again (its pages and the packaging copy), its parent page, a click
    // through the component, the answer recorded (which removes the copy), a saved session with
    // marks, and the finishing's history, reports, retake guide and explanations.
    if (model.hasParents) {
        exam->tell(showQuestionWithParents(context, model.currentRow, model.currentColumn));
    } else {
        exam->tell(showQuestionWithSons(context, model.currentRow, model.currentColumn));
    }
    PageProblems problems;
    EXPECT_TRUE(buildParentPage(folder, folder + model.questions[0].pageFile, problems).ok());
    CreatedComponent component = createComponent(QStringLiteral("WriteFiles.WriteFile"));
    ASSERT_TRUE(component);
    QStringList arguments{folder, names[4], QStringLiteral("A")};
    EXPECT_TRUE(component.value()->call(QStringLiteral("CreateAnswerFile"), arguments).ok());
    recordAnswer(context);
    model.answers[model.currentQuestion].marked = true;
    EXPECT_TRUE(saveSession(model, QStringLiteral("sesion")));
    EXPECT_TRUE(saveMarks(model, folder + QStringLiteral("sesion.kse")));
    EXPECT_TRUE(saveAttemptIdentity(model, folder + QStringLiteral("sesion.kse")));
    // The link is no history: it is set aside as a name, and the attempt written anew.
    EXPECT_TRUE(recordAttempt(model, QDateTime(QDate(2027, 1, 2), QTime(9, 0))).outcome);
    EXPECT_TRUE(writeDetailReport(context));
    EXPECT_TRUE(writeSummaryReport(context));
    EXPECT_TRUE(writeRetakeGuide(folder, kGuide + QStringLiteral(".kgu"), {1, 2}));
    EXPECT_TRUE(writeExplanations(folder, {{1, Explanation{QStringLiteral("Porque sí"), {}}}}));

    EXPECT_EQ(fileBytes(secret), kSecret);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".bashrc")});
    for (const QString& name : names) {
        const QFileInfo written(folder + name);
        EXPECT_FALSE(written.isSymLink()) << name.toStdString();
    }
}

namespace {

// The student's private file, shaped as a page and a guide line would be, so that any reader
// that went through a link to it would carry its marker into what it writes.
const QByteArray kMarker = "CLAVE-PRIVADA-DEL-ESTUDIANTE";
const QByteArray kPrivatePage = "<!seccion-uno-inicio>\r\n" + kMarker +
                                "\r\n<!seccion-uno-final>\r\n<!3opcion1-inicio>\r\n>A<" + kMarker +
                                "\r\n<!3opcion1-final>\r\nA\r\n";

// Whether any plain file under the folder holds the marker; links are not followed.
bool markerUnder(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).isSymLink() && fileBytes(path).contains(kMarker)) {
            ADD_FAILURE() << "the outside file's bytes are in " << path.toStdString();
            return true;
        }
    }
    return false;
}

bool anyMessageContains(const RecordingMessages& messages, const QString& part) {
    return std::any_of(messages.shown.begin(), messages.shown.end(),
                       [&](const RecordedMessage& m) { return m.text.contains(part); });
}

// A guide folder with a saved session, its marks and place, a finished attempt and explanations,
// and a removable drive, in temporary folders of its own.
struct HostileWorld {
    HostileWorld() {
        EXPECT_TRUE(
            copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide, guidePath()));
        privateKey = home.filePath(QStringLiteral("id_rsa"));
        EXPECT_TRUE(writeBytesAtomically(privateKey, kPrivatePage));
        exam = startExam(folder(), kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
        ExamModel& model = exam->context.model;
        model.appFolder = root.path();
        exam->tell(stepForward(exam->context));
        model.answers[model.currentQuestion].secondsSpent = 30;
        model.answers[model.currentQuestion].marked = true;
        EXPECT_TRUE(saveSession(model, QStringLiteral("sesion")));
        EXPECT_TRUE(saveMarks(model, sessionPath()));
        EXPECT_TRUE(savePlace(exam->context, sessionPath()));
        EXPECT_TRUE(recordAttempt(model, QDateTime(QDate(2027, 1, 2), QTime(9, 0))).outcome);
        EXPECT_TRUE(writeExplanations(folder(), {{1, Explanation{QStringLiteral("Así"), {}}}}));
        drives.addRemovable(stick.path(), qint64(1) << 30);
        exam->messages.shown.clear();
    }

    QString guidePath() const { return root.filePath(QStringLiteral("MisGuias/") + kGuide); }
    QString folder() const { return guidePath() + QLatin1Char('/'); }
    QString sessionPath() const { return folder() + QStringLiteral("sesion.kse"); }
    QString onStick() const {
        return stick.filePath(QStringLiteral("MisGuias/") + kGuide) + QLatin1Char('/');
    }

    // Puts a link to the private file, or a pipe nobody writes to, at each name.
    void plant(const QString& at, bool pipe) const {
        QFile::remove(at);
        if (pipe) {
            EXPECT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        } else {
            EXPECT_TRUE(QFile::link(privateKey, at));
        }
    }

    QStringList pageFiles() const {
        QStringList pages;
        const ExamModel& model = exam->context.model;
        for (int i = 0; i < model.questionLineCount; ++i) {
            if (!pages.contains(model.questions[i].pageFile)) {
                pages.append(model.questions[i].pageFile);
            }
        }
        return pages;
    }

    QTemporaryDir root;
    QTemporaryDir home;
    QTemporaryDir stick;
    QString privateKey;
    std::unique_ptr<FakeExam> exam;
    FakeDrives drives;
};

} // namespace

TEST(HostileNamesRead, LinksAndPipesAtTheNamesReadOrCopiedGiveNothingOfTheFileOutside) {
    const QString guideFile = kGuide + QStringLiteral(".kgu");
    const auto answerName = [](const ExamModel& model) {
        return answerFileName(answerFileNumber(model, model.currentRow, model.currentColumn));
    };
    const struct {
        const char* what;
        std::function<QStringList(const HostileWorld&)> names;
        std::function<void(HostileWorld&, bool pipe)> read;
    } cases[] = {
        // Swapped during the exam: each question is refused when it is shown, by name.
        {"pages", [](const HostileWorld& w) { return w.pageFiles(); },
         [](HostileWorld& w, bool) {
             ExamModel& model = w.exam->context.model;
             for (qint16 row = 0; row <= model.gridEndRow; ++row) {
                 for (qint16 column = 0; column < kGridColumns; ++column) {
                     if (itemAtCell(model, row, column) >= 0) {
                         w.exam->tell(clickCell(w.exam->context, row, column));
                     }
                 }
             }
             EXPECT_TRUE(anyMessageContains(w.exam->messages, w.pageFiles().first()));
         }},
        {"guide file and session",
         [&](const HostileWorld&) {
             return QStringList{guideFile, "sesion.kse"};
         },
         [&](HostileWorld& w, bool) {
             FakeExam again;
             again.context.model.guideFolder = w.folder();
             again.context.model.guideFileName = guideFile;
             EXPECT_FALSE(again.tell(loadGuide(again.context, LoadMode::NewSession)));
             again.context.model.guideFileName = QStringLiteral("sesion.kse");
             EXPECT_FALSE(again.tell(loadGuide(again.context, LoadMode::ResumeSession)));
             EXPECT_FALSE(summarizeSession(w.folder(), QStringLiteral("sesion.kse")));
             EXPECT_FALSE(writeRetakeGuide(w.folder(), guideFile, {1}));
         }},
        {"marks and place",
         [](const HostileWorld&) {
             return QStringList{"sesion.marcas", "sesion.lugar"};
         },
         [](HostileWorld& w, bool) {
             ExamModel& model = w.exam->context.model;
             const Result<bool, SessionFailure> loaded = loadMarks(model, w.sessionPath());
             EXPECT_TRUE(!loaded || !loaded.value());
             EXPECT_FALSE(loadPlace(model, w.sessionPath()).belongs);
         }},
        {"history, records, explanations and an answer",
         [&](const HostileWorld& w) {
             return QStringList{kHistoryFileName, kAttemptAnswersFileName, kExplanationsFileName,
                                answerName(w.exam->context.model)};
         },
         [](HostileWorld& w, bool) {
             ExamModel& model = w.exam->context.model;
             EXPECT_TRUE(historyAttempts(w.folder() + kHistoryFileName).isEmpty());
             EXPECT_TRUE(
                 attemptsOf(readAttemptAnswers(w.folder() + kAttemptAnswersFileName)).isEmpty());
             EXPECT_TRUE(readExplanations(w.folder()).byGuideNumber.isEmpty());
             model.answers[model.currentQuestion].lastAnswer.clear();
             recordAnswer(w.exam->context);
             EXPECT_TRUE(model.answers[model.currentQuestion].lastAnswer.isEmpty());
             // Finishing again writes the history and records anew over the names.
             EXPECT_TRUE(recordAttempt(model, QDateTime(QDate(2027, 1, 3), QTime(9, 0))).outcome);
         }},
        // Both ways: a copy never reads through a name, and tells which ones it left out.
        {"copies to and from the removable drive",
         [](const HostileWorld&) {
             return QStringList{"barras.jpg", "circuito.PNG", "pregunta01.htm", "sesion.lugar"};
         },
         [](HostileWorld& w, bool pipe) {
             ExamContext& context = w.exam->context;
             RecordingCopyProgress progress{context.model};
             const TransferPorts ports{w.drives, progress};
             EXPECT_TRUE(tellCopy(w.exam->messages,
                                  copySessionToFloppy(context, ports, QStringLiteral("sesion"))));
             EXPECT_TRUE(anyMessageContains(w.exam->messages, QStringLiteral("circuito.PNG")));
             EXPECT_EQ(nameStatus(w.onStick() + QStringLiteral("sesion.kse")), ReadFailure::None);
             EXPECT_EQ(nameStatus(w.onStick() + QStringLiteral("barras.jpg")),
                       ReadFailure::Missing);
             for (const char* name : {"molecula.jpg", "pregunta02.htm"}) {
                 w.plant(w.onStick() + QLatin1String(name), pipe);
             }
             context.model.sessionList = {{w.onStick(), {QStringLiteral("sesion.kse")}}};
             w.exam->messages.shown.clear();
             EXPECT_TRUE(
                 tellCopy(w.exam->messages, copyDialogSessionFromFloppy(context, ports, 0)));
             EXPECT_TRUE(anyMessageContains(w.exam->messages, QStringLiteral("molecula.jpg")));
         }},
    };
    for (const bool pipe : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pipe ? ", pipes" : ", links"));
            HostileWorld world;
            for (const QString& name : c.names(world)) {
                world.plant(world.folder() + name, pipe);
            }
            c.read(world, pipe);
            EXPECT_EQ(fileBytes(world.privateKey), kPrivatePage);
            EXPECT_FALSE(markerUnder(world.root.path()));
            EXPECT_FALSE(markerUnder(world.stick.path()));
        }
    }
}

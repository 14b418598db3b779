// A guide folder unpacked from anywhere, with a link at every name the program writes there,
// leading to a file of the student's outside it: the folder is refused at load, and should the
// links appear once the exam is open, every writer replaces them and the file stays as it was.

#include "assembly/AnswerFileNumber.h"
#include "assembly/AnswerRecording.h"
#include "assembly/GuideFolderCheck.h"
#include "assembly/Navigation.h"
#include "exam/Explanations.h"
#include "exam/SessionWriter.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PageFiles.h"
#include "pages/ParentPage.h"
#include "platform/ComponentRuntime.h"
#include "results/AttemptHistory.h"
#include "results/HistoryFile.h"
#include "results/RetakeGuide.h"
#include "results/TextReports.h"
#include "sessions/SessionMarks.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
                retakeGuideFileName(kGuide)};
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
    EXPECT_FALSE(loadGuide(again.context, LoadMode::NewSession));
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
        showQuestionWithParents(context, model.currentRow, model.currentColumn);
    } else {
        showQuestionWithSons(context, model.currentRow, model.currentColumn);
    }
    buildParentPage(exam->messages, folder, folder + model.questions[0].pageFile);
    CreatedComponent component = createComponent(QStringLiteral("WriteFiles.WriteFile"));
    ASSERT_TRUE(component.object);
    QStringList arguments{folder, names[4], QStringLiteral("A")};
    EXPECT_TRUE(component.object->call(QStringLiteral("CreateAnswerFile"), arguments).ok());
    recordAnswer(context);
    model.answers[model.currentQuestion].marked = true;
    EXPECT_TRUE(saveSession(model, exam->messages, QStringLiteral("sesion")));
    EXPECT_TRUE(saveMarks(model, folder + QStringLiteral("sesion.kse")));
    // The link is no history: it is set aside as a name, and the attempt written anew.
    EXPECT_NE(recordAttempt(model, QDateTime(QDate(2027, 1, 2), QTime(9, 0))).status,
              RecordStatus::Failed);
    RecordingEditor editor;
    EXPECT_TRUE(writeDetailReport(context, editor));
    EXPECT_TRUE(writeSummaryReport(context, editor));
    EXPECT_EQ(writeRetakeGuide(folder, kGuide + QStringLiteral(".kgu"), {1, 2}).status,
              RetakeStatus::Written);
    EXPECT_TRUE(writeExplanations(folder, {{1, Explanation{QStringLiteral("Porque sí"), {}}}}));

    EXPECT_EQ(fileBytes(secret), kSecret);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".bashrc")});
    for (const QString& name : names) {
        const QFileInfo written(folder + name);
        EXPECT_FALSE(written.isSymLink()) << name.toStdString();
    }
}

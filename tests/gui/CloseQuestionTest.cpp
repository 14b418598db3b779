// The exam window's close question and the new-session request, in the real windows: each asks
// once and does what its answer says. "Volver al examen" keeps the same exam, "Guardar la
// sesión" saves and ends the program without finishing (a cancelled save goes back to the
// exam), "Terminar el examen" finishes; a confirmed new session goes to the guide choice.

#include "assembly/ui/ExamWindow.h"
#include "results/TextReports.h"
#include "sessions/SessionTexts.h"
#include "study/HistoryFile.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

enum CloseAnswer { Finish, Save, Back }; // the close question's buttons, in order

QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// PATH pointing at an empty folder: finishing finds no office and no program for text files,
// so nothing outside the test starts.
struct NoOpenerOnPath {
    NoOpenerOnPath() : saved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(empty.path())); }
    ~NoOpenerOnPath() { qputenv("PATH", saved); }
    QTemporaryDir empty;
    QByteArray saved;
};

class CloseQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
        window = program.flow->examWindow();
        window->show();
        guideFolder = program.model().guideFolder;
    }
    QStringList texts() const { return program.messages->texts(); }
    void trigger(const char* action) {
        QAction* found = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(found) << action;
        found->trigger();
        QCoreApplication::processEvents();
    }
    // Saves from the open save dialog under that name.
    void saveAs(const QString& name) {
        QWidget* dialog = shownWindow("frmSalvarCargar");
        ASSERT_TRUE(dialog) << "the save window is open";
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNombreArchivo"))->setText(name);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAceptar")),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool finished() const {
        return QFile::exists(guideFolder + kHistoryFileName) ||
               QFile::exists(guideFolder + kDetailReportName);
    }

    SampleProgram program{{0.3, 0.7, 0.1, 0.9}};
    QPointer<ExamWindow> window;
    QString guideFolder;
};

TEST_F(CloseQuestion, AfterANewSessionRequestEachAnswerMeansWhatItSays) {
    const CloseAnswer answers[] = {Back, Save, Finish};
    for (const CloseAnswer answer : answers) {
        SCOPED_TRACE(answer);
        if (!window) { // the case before ended the exam: start it again
            ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
            window = program.flow->examWindow();
            window->show();
        }
        program.messages->shown.clear();
        // "&Nueva sesión", cancelled: the exam stays and nothing more is asked.
        program.messages->answers = {false};
        trigger("RegresarConfigurador");
        EXPECT_EQ(texts(), QStringList{SessionTexts::loseCurrentSession});
        ASSERT_TRUE(window && window->isVisible());

        program.messages->choices = {answer};
        const NoOpenerOnPath noOpener;
        EXPECT_EQ(window->close(), answer == Finish) << "only finishing closes it at once";
        QCoreApplication::processEvents();
        ASSERT_GE(program.messages->shown.size(), 2) << texts().join('|').toStdString();
        EXPECT_TRUE(texts().at(1).contains(QStringLiteral("antes de cerrar el examen")));
        EXPECT_EQ(texts().filter(QStringLiteral("antes de cerrar el examen")).size(), 1)
            << "asked once";
        switch (answer) {
        case Back:
            EXPECT_EQ(program.flow->examWindow(), window.data()) << "the same exam";
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(program.model().guideLoaded);
            EXPECT_FALSE(shownWindow("frmConfigurador"));
            break;
        case Save:
            saveAs(QStringLiteral("manana"));
            EXPECT_TRUE(QFile::exists(guideFolder + QStringLiteral("manana.kse")));
            EXPECT_FALSE(window) << "the program ends";
            EXPECT_FALSE(finished()) << "without finishing the attempt";
            EXPECT_FALSE(shownWindow("frmConfigurador"));
            break;
        case Finish:
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(window) << "finishing closes the exam";
            EXPECT_TRUE(QFile::exists(guideFolder + kHistoryFileName)) << "and records it";
            EXPECT_TRUE(QFile::exists(guideFolder + kDetailReportName));
            EXPECT_FALSE(shownWindow("frmConfigurador"));
            break;
        }
    }
}

TEST_F(CloseQuestion, AConfirmedNewSessionAsksOnceAndGoesToTheGuideChoice) {
    trigger("RegresarConfigurador");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(), QStringList{SessionTexts::loseCurrentSession}) << "asked once";
    EXPECT_FALSE(window) << "the exam window closed";
    EXPECT_TRUE(shownWindow("frmConfigurador"));
    EXPECT_FALSE(finished());
}

TEST_F(CloseQuestion, SaveAndStopForTodayThenResume) {
    ExamModel& model = program.model();
    const int answered = model.questionLineCount - 1; // the last line is a question
    model.answers[answered] = {QStringLiteral("C,"), 1, true, QStringLiteral("C")};

    // A cancelled save goes back to the exam, and a later ordinary save keeps it open.
    program.messages->choices = {Save};
    EXPECT_FALSE(window->close());
    QWidget* dialog = shownWindow("frmSalvarCargar");
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmbCancelar")),
                      Qt::LeftButton);
    EXPECT_TRUE(window && window->isVisible());
    program.flow->openSessionDialog(SessionDialogMode::Save);
    saveAs(QStringLiteral("antes"));
    EXPECT_TRUE(window && window->isVisible()) << "the save button alone does not end";

    program.messages->choices = {Save};
    EXPECT_FALSE(window->close());
    saveAs(QStringLiteral("manana"));
    EXPECT_FALSE(window) << "saved, the program ends";
    EXPECT_FALSE(finished());

    // Tomorrow: the program starts afresh on the same folder and resumes the session.
    const ProgramFolders folders = program.folders();
    program.flow.reset();
    program.messages = new RecordingMessages;
    program.flow =
        std::make_unique<AppFlow>(folders, std::unique_ptr<MessagePort>(program.messages),
                                  std::make_unique<ScriptedRandom>());
    ExamModel& resumed = program.model();
    resumed.guideFolder = guideFolder;
    resumed.guideFileName = QStringLiteral("manana.kse");
    resumed.newSession = 0;
    program.flow->showExamWindow();
    ASSERT_TRUE(resumed.guideLoaded) << texts().join('|').toStdString();
    EXPECT_TRUE(resumed.resumingSession);
    EXPECT_EQ(resumed.answers[answered].lastAnswer, QStringLiteral("C"));
    EXPECT_EQ(resumed.answers[answered].history, QStringLiteral("C,"));
}

} // namespace

#pragma once

#include "assembly/ExamContext.h"
#include "assembly/SearchIndexBuilder.h"
#include "assembly/ui/ExamWindow.h"
#include "exam/RandomSource.h"
#include "platform/MessagePort.h"
#include "sessions/ui/SessionDialogWindow.h"
#include "shell/BankFileChooser.h"
#include "shell/ProgramFolders.h"
#include "study/AttemptRecord.h"
#include "study/StudyFeedback.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace talvoro {

class EditorLauncher;
class SpreadsheetPort;

// The program's way through its windows: one window at a time on the path from the splash to
// the exam, each step closing the window it leaves. It is the one place that creates windows,
// connects their requests and runs the steps between them (finishing, a new session, the
// session dialog). Owns the exam and the message boxes.
class AppFlow : public QObject {
    Q_OBJECT
public:
    // Without ports of its own the flow shows real message boxes and file dialogs and draws from
    // the clock.
    explicit AppFlow(const ProgramFolders& folders, std::unique_ptr<MessagePort> messages = nullptr,
                     std::unique_ptr<RandomSource> random = nullptr,
                     std::unique_ptr<BankFileChooser> bankFiles = nullptr);
    ~AppFlow() override;

    ExamContext& context() { return m_context; }
    MessagePort& messages() { return *m_messages; }
    const ProgramFolders& programFolders() const { return m_folders; }

    void start();                               // the splash window frmEntrada
    void showSelector();                        // frmSelector
    void showConfigurator(bool fromExamWindow); // frmConfigurador; no "Regresar" from the exam
    void showExamWindow();                      // frmReactivos, which loads the chosen guide
    void showLoadSessionWindow();               // frmCargaSesion, if sessions are saved
    void showHelp();                            // the help window
    void showDedication();                      // frmHide
    void showBeforeStart();                     // frmAntesEmpezar
    void showHistory(int choice);               // frmHistorial of a guide of the list
    void showStatistics(int choice);            // frmEstadisticas of a guide of the list
    void quit();

    // The exam window's requests.
    void openSessionDialog(SessionDialogMode mode); // frmSalvarCargar, owned by the exam window
    void startNewSession();                         // "&Nueva sesión", after confirmation
    // "Terminar" and "&Salir": the results go to the spreadsheet or the text reports, then the
    // exam's windows close and the program ends. The second form takes the spreadsheet and the
    // text editor to use.
    void finishExam();
    void finishExam(SpreadsheetPort& spreadsheet, EditorLauncher& editor);
    // The exam window's close button: asks whether to finish, save or go back to the exam.
    // "Guardar la sesión" opens the save dialog; once the session is saved the program ends
    // without finishing the attempt, and a cancelled save goes back to the exam.
    void askBeforeClosingExam();

    ExamWindow* examWindow() const { return m_examWindow; }
    // The search over the loaded guide's questions, built once per load in the background.
    SearchIndexBuilder& searchIndex() { return m_searchIndex; }
    SearchIndexBuilder& reviewSearchIndex() { return m_reviewSearch; }

    // The moment an exam finishes at, whose day the history's schedule is for; the system clock
    // unless a test gives another.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

private slots:
    void startNewSessionClicked(); // frmSelector, "Iniciar nueva sesión"
    void loadSessionClicked();     // frmSelector, "Cargar sesión salvada"
    void importClicked();          // frmSelector, "&Importar banco de preguntas…"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replaceCurrent(QWidget* next);
    void sessionSaved();
    void closeExamAndQuit(); // the exam's windows close in their set order, then the program
    void startRetake(QWidget* historyWindow, const QString& guideFolder,
                     const QString& guideFileName, const QVector<Attempt>& attempts);
    void startDayReview(QWidget* historyWindow, const QString& guideFolder,
                        const QString& guideFileName);
    // Starts a guide made from the one of the history window as a new session, saying what it
    // is ("Comienza el repaso de errores") as it starts.
    void startMadeGuide(QWidget* historyWindow, const QString& guideFolder, const QString& fileName,
                        const QString& occasion);
    void showAttemptReview(const QString& guideFolder, const QString& guideFileName,
                           const Attempt& attempt);
    bool listGuides();
    void warnAboutUnwritableFolders();
    void rememberGuideOnShow();
    // "Estudio" answers with its feedback; "Dudo" is offered there and in the day's review.
    void offerDoubt(ExamWindow* window);
    void connectStudyAnswers(ExamWindow* window);
    void recordWaitingAttempts();
    void closeSessionDialog();

    ProgramFolders m_folders;
    ExamContext m_context;
    std::unique_ptr<MessagePort> m_messages;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<BankFileChooser> m_bankFiles;
    QPointer<QWidget> m_current;
    QPointer<ExamWindow> m_examWindow;
    SearchIndexBuilder m_searchIndex;
    SearchIndexBuilder m_reviewSearch; // the attempt on review's questions
    StudyFeedback m_studyFeedback;
    QPointer<SessionDialogWindow> m_sessionDialog; // the open exam window's save/load dialog
    QPointer<QWidget> m_beforeStart;
    QPointer<QWidget> m_dedication;
    QPointer<QWidget> m_help;
    bool m_foldersChecked = false;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    bool m_stopAfterSave = false; // the close question's "Guardar la sesión" is under way
    bool m_finishing = false;     // the exam is finishing: a mock exam's end waits on it
};

} // namespace talvoro

#include "shell/ui/AppFlow.h"

#include "assembly/AnswerRecording.h"
#include "assembly/AssemblyTexts.h"
#include "assembly/ui/ExamWindow.h"
#include "exam/RandomBetween.h"
#include "platform/ui/DesktopEditorLauncher.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/StatusNotice.h"
#include "progress/Countdown.h"
#include "results/ExportResults.h"
#include "results/ui/BusyExport.h"
#include "results/ui/ExportStep.h"
#include "results/ui/SpreadsheetBackend.h"
#include "sessions/SessionAttempt.h"
#include "sessions/SessionDoubts.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionMode.h"
#include "sessions/SessionPlace.h"
#include "sessions/SessionStore.h"
#include "sessions/SessionTexts.h"
#include "sessions/ui/LoadSessionWindow.h"
#include "sessions/ui/SessionDialogWindow.h"
#include "shell/BankImportStep.h"
#include "shell/GuideCatalog.h"
#include "shell/LastGuide.h"
#include "shell/ShellTexts.h"
#include "shell/ZoomPreference.h"
#include "shell/ui/BankFileDialog.h"
#include "shell/ui/BeforeStartWindow.h"
#include "shell/ui/ConfiguratorWindow.h"
#include "shell/ui/DedicationWindow.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/ImportProgressDialog.h"
#include "shell/ui/SelectorWindow.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowPlacement.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/AttemptHistory.h"
#include "study/AttemptReview.h"
#include "study/DayReview.h"
#include "study/DoubtCalibration.h"
#include "study/PendingAttempts.h"
#include "study/RetakeGuide.h"
#include "study/ReviewSearch.h"
#include "study/SectionTimes.h"
#include "study/StudyTexts.h"
#include "study/ui/HistoryWindow.h"
#include "study/ui/ReviewWindow.h"
#include "study/ui/StatisticsWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

namespace talvoro {

namespace {

// A side window, created on first use; it stays open beside the window that opened it.
template <class Window> Window* sideWindow(QPointer<QWidget>& slot) {
    // The QPointer goes null when its window is deleted, so the next request makes a new one. The
    // cast below holds because each slot is used with one window type only.
    if (!slot) {
        slot = new Window;
    }
    return static_cast<Window*>(slot.data());
}

void present(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

AppFlow::AppFlow(const ProgramFolders& folders, std::unique_ptr<MessagePort> messages,
                 std::unique_ptr<RandomSource> random, std::unique_ptr<BankFileChooser> bankFiles)
    : m_folders(folders),
      m_messages(messages ? std::move(messages) : std::make_unique<DialogMessages>()),
      m_random(random ? std::move(random) : std::make_unique<ClockSeededRandom>()),
      m_bankFiles(bankFiles ? std::move(bankFiles) : std::make_unique<BankFileDialog>()) {
    m_context.random = m_random.get();
    m_context.model.appFolder = folders.writable;
    m_context.model.shippedFolder = folders.shipped;
    connect(&m_searchIndex, &SearchIndexBuilder::built, this, [this] {
        if (m_examWindow) {
            m_examWindow->setSearchIndex(m_searchIndex.indexFor(m_context.model));
        }
    });
}

// The windows work on the exam this flow owns, so none may outlive it.
AppFlow::~AppFlow() {
    // m_current can be the exam window too. Deleting it clears both QPointers, and the loop then
    // deletes a null pointer, which does nothing.
    delete m_examWindow.data();
    for (QPointer<QWidget>* window : {&m_current, &m_beforeStart, &m_dedication, &m_help}) {
        delete window->data();
    }
}

void AppFlow::replaceCurrent(QWidget* next) {
    if (m_current && m_current != next) {
        m_current->close();
    }
    m_current = next;
    next->show();
    next->activateWindow();
}

void AppFlow::start() {
    auto* splash = new SplashWindow;
    connect(splash, &SplashWindow::finished, this, &AppFlow::showSelector);
    replaceCurrent(splash);
}

void AppFlow::showSelector() {
    auto* selector = new SelectorWindow;
    resetSessionState(m_context.model, m_folders);
    connect(selector, &SelectorWindow::newSessionRequested, this, &AppFlow::startNewSessionClicked);
    connect(selector, &SelectorWindow::loadSessionRequested, this, &AppFlow::loadSessionClicked);
    connect(selector, &SelectorWindow::importRequested, this, &AppFlow::importClicked);
    connect(selector, &SelectorWindow::helpRequested, this, &AppFlow::showHelp);
    connect(selector, &SelectorWindow::exitRequested, this, &AppFlow::quit);
    replaceCurrent(selector);
    if (!m_foldersChecked) {
        m_foldersChecked = true;
        warnAboutUnwritableFolders();
        recordWaitingAttempts();
    }
}

void AppFlow::warnAboutUnwritableFolders() {
    const QStringList folders = unwritableGuideFolders(m_folders.writable);
    if (!folders.isEmpty()) {
        m_messages->inform(unwritableFoldersMessage(folders, m_folders.installed), QString(),
                           MessageIcon::Warning);
    }
}

// Attempts finished when their records could not be written are written now.
void AppFlow::recordWaitingAttempts() {
    const QStringList waiting = recordAllPendingAttempts(hardDiskSessionRoot(m_context.model));
    if (!waiting.isEmpty()) {
        m_messages->inform(pendingAttemptsMessage(waiting), QString(), MessageIcon::Warning);
    }
}

void AppFlow::startNewSessionClicked() {
    resetSessionState(m_context.model, m_folders);
    if (listGuides()) {
        showConfigurator(false);
    }
}

void AppFlow::loadSessionClicked() {
    resetSessionState(m_context.model, m_folders);
    showLoadSessionWindow();
}

// The guide list is read afresh by "Iniciar nueva sesión", so an imported guide is listed at once.
void AppFlow::importClicked() {
    ImportProgressDialog progress(m_current);
    std::optional<ImportRequest> request =
        bankImportRequest(*m_bankFiles, writableGuides(m_folders));
    if (!request) {
        return;
    }
    if (const std::optional<QString> guide = guideToReplace(*request)) {
        if (!m_messages->confirm(replaceGuideQuestion(*guide), kImportTitle)) {
            return;
        }
        request->replace = true;
    }
    if (const std::optional<BankImportReport> report = importQuestionBanks(*request, progress)) {
        const UserMessage message = importReportMessage(*report);
        m_messages->report(message.text, report->notes, message.title, message.icon);
    }
}

// Fills the guide catalog afresh; false, the student told, when MisGuias holds no guide.
bool AppFlow::listGuides() {
    if (findGuides(m_context.model).isEmpty()) {
        m_messages->show(kNoGuidesMessage);
        return false;
    }
    return true;
}

void AppFlow::showConfigurator(bool fromExamWindow) {
    auto* configurator = new ConfiguratorWindow;
    const QVector<GuideFolderEntry>& catalog = m_context.model.guideCatalog;
    configurator->setGuides(catalog, defaultGuideChoice(catalog, lastGuide(m_folders.writable)));
    configurator->setReturnVisible(!fromExamWindow);
    connect(configurator, &ConfiguratorWindow::continueRequested, this,
            [this, configurator](int choice) {
                m_context.model.newSession = true;
                m_context.model.mode = configurator->modeChoice().mode();
                startCountdown(m_context.model, configurator->modeChoice().minutes());
                selectGuide(m_context.model, choice);
                showExamWindow();
            });
    connect(configurator, &ConfiguratorWindow::returnRequested, this, &AppFlow::showSelector);
    connect(configurator, &ConfiguratorWindow::beforeStartRequested, this,
            &AppFlow::showBeforeStart);
    connect(configurator, &ConfiguratorWindow::historyRequested, this, &AppFlow::showHistory);
    connect(configurator, &ConfiguratorWindow::statisticsRequested, this, &AppFlow::showStatistics);
    connect(configurator, &ConfiguratorWindow::helpRequested, this, &AppFlow::showHelp);
    connect(configurator, &ConfiguratorWindow::exitRequested, this, &AppFlow::quit);
    replaceCurrent(configurator);
}

void AppFlow::showExamWindow() {
    auto* window = new ExamWindow(m_context, *m_messages);
    m_examWindow = window;
    connect(window, &ExamWindow::finishRequested, this, qOverload<>(&AppFlow::finishExam));
    connect(window, &ExamWindow::sessionDialogRequested, this, &AppFlow::openSessionDialog);
    connect(window, &ExamWindow::newSessionRequested, this, &AppFlow::startNewSession);
    connect(window, &ExamWindow::helpRequested, this, &AppFlow::showHelp);
    connect(window, &ExamWindow::dedicationRequested, this, &AppFlow::showDedication);
    connect(window, &ExamWindow::closeRequested, this, &AppFlow::askBeforeClosingExam);
    // A session loaded from the exam window is another guide load: its index is built then.
    connect(window, &ExamWindow::findRequested, this, [this, window] {
        m_searchIndex.buildFor(m_context.model);
        window->showFindQuestion(m_searchIndex.indexFor(m_context.model));
    });
    // The zoom the student chose is the next exam's. Should the data folder refuse it, the
    // next exam starts at the desktop font's zoom; this one goes on at the zoom chosen.
    if (const std::optional<int> zoom = rememberedPageZoom(m_folders.writable)) {
        window->setPageZoom(*zoom);
    }
    connect(window, &ExamWindow::pageZoomChosen, this, [this](int percent) {
        static_cast<void>(rememberPageZoom(m_folders.writable, percent));
    });
    // The exam is loaded before its window shows, so a guide that cannot be read is reported
    // over the window that chose it rather than over an empty exam window.
    if (!window->openExam()) {
        window->closeWithoutAsking();
        showSelector();
        return;
    }
    if (m_beforeStart) {
        m_beforeStart->close();
    }
    replaceCurrent(window);
    ExamModel& model = m_context.model;
    m_searchIndex.buildFor(model);
    rememberGuideOnShow();
    if (!model.newSession) {
        const QString sessionPath = model.guideFolder + model.guideFileName;
        if (const Result<bool, SessionFailure> marks = loadMarks(model, sessionPath); !marks) {
            m_messages->show(describe(marks.failure()));
        }
        if (const Outcome<SessionFailure> doubts = loadDoubts(model, sessionPath); !doubts) {
            m_messages->show(describe(doubts.failure()));
        }
        const ResumedPlace resumed = resumeSavedPlace(m_context, sessionPath);
        for (const UserMessage& message : describe(resumed.moves)) {
            m_messages->show(message);
        }
        if (!resumed.place) {
            m_messages->show(describe(resumed.place.failure()));
        }
        resumeAttemptIdentity(model, sessionPath);
        if (const Outcome<SessionFailure> mode = resumeModeOfSession(m_context); !mode) {
            m_messages->show(describe(mode.failure()));
        }
    }
    // After the resume: "Dudo" is offered by the way the session is taken.
    connectStudyAnswers(window);
}

// The guide of the exam is offered first at the next start. Should the data folder refuse the
// file, the next start offers the list's first guide, as before; the exam goes on either way.
void AppFlow::rememberGuideOnShow() {
    ExamModel& model = m_context.model;
    if (const std::optional<ExamGuide> guide = guideOfExam(model)) {
        static_cast<void>(
            rememberLastGuide(m_folders.writable, model.guideFolder, guide->fileName));
    }
}

// "Dudo" is there in "Estudio" and in the day's review, by the exam on show.
void AppFlow::offerDoubt(ExamWindow* window) {
    ExamModel& model = m_context.model;
    const std::optional<ExamGuide> guide = guideOfExam(model);
    window->offerDoubt(model.mode == ExamMode::Study ||
                       (guide && isDayReviewGuideFileName(guide->fileName)));
}

void AppFlow::connectStudyAnswers(ExamWindow* window) {
    offerDoubt(window);
    connect(window, &ExamWindow::answerChosen, this, [this, window](const QString& letter) {
        if (m_context.model.mode != ExamMode::Study) {
            return;
        }
        if (const std::optional<AnswerFeedback> feedback =
                m_studyFeedback.onAnswer(m_context.model, letter)) {
            window->showAnswerFeedback(*feedback, true);
        }
    });
    // A question answered before shows as answered again, without saying it anew.
    connect(window, &ExamWindow::questionPresented, this, [this, window] {
        ExamModel& exam = m_context.model;
        const qint16 shown = exam.currentQuestion;
        if (exam.mode != ExamMode::Study || shown < 0 || shown >= tableCount(exam.answers) ||
            !exam.answers[shown].answered) {
            return;
        }
        if (const std::optional<AnswerFeedback> feedback =
                m_studyFeedback.onAnswer(exam, exam.answers[shown].lastAnswer)) {
            window->showAnswerFeedback(*feedback, false);
        }
    });
}

void AppFlow::showLoadSessionWindow() {
    auto* window = new LoadSessionWindow(m_context, *m_messages);
    if (!window->listHardDiskSessions()) {
        delete window;
        return;
    }
    connect(window, &LoadSessionWindow::backRequested, this, &AppFlow::showSelector);
    connect(window, &LoadSessionWindow::sessionChosen, this, &AppFlow::showExamWindow);
    connect(window, &LoadSessionWindow::quitRequested, this, &AppFlow::quit);
    replaceCurrent(window);
}

void AppFlow::openSessionDialog(SessionDialogMode mode) {
    if (!m_sessionDialog || m_sessionDialog->parentWidget() != m_examWindow) {
        m_sessionDialog = new SessionDialogWindow(m_context, *m_messages, m_examWindow);
        connect(m_sessionDialog, &SessionDialogWindow::saved, this, &AppFlow::sessionSaved);
        m_sessionDialog->installEventFilter(this);
    }
    if (m_sessionDialog->isHidden() && m_examWindow) {
        m_examWindow->placeSideWindow(*m_sessionDialog, Side::Left);
    }
    m_sessionDialog->openIn(mode);
}

void AppFlow::closeSessionDialog() {
    if (m_sessionDialog) {
        m_sessionDialog->closeDialog();
    }
}

void AppFlow::startNewSession() {
    ExamModel& model = m_context.model;
    if (!m_messages->confirm(SessionTexts::loseCurrentSession)) {
        return;
    }
    resetSessionState(model, m_folders);
    if (!listGuides()) {
        return;
    }
    closeSessionDialog();
    // The confirmation was the question: the exam window closes without the close question,
    // once the guide choice shows (so the program never has no window).
    const QPointer<ExamWindow> examWindow = m_examWindow;
    if (m_current == examWindow) {
        m_current = nullptr;
    }
    showConfigurator(true);
    if (examWindow) {
        examWindow->closeSideWindows();
        examWindow->closeWithoutAsking();
    }
}

void AppFlow::finishExam() {
    const std::unique_ptr<SpreadsheetPort> spreadsheet =
        loadSpreadsheet(QCoreApplication::applicationDirPath());
    DesktopEditorLauncher editor;
    finishExam(*spreadsheet, editor);
}

void AppFlow::finishExam(SpreadsheetPort& spreadsheet, EditorLauncher& editor) {
    // A mock exam's time can run out while it is finishing already: it finishes once.
    if (m_finishing) {
        return;
    }
    m_finishing = true;
    recordAnswerOnShow(m_context);
    {
        BusyExport busy(m_examWindow ? m_examWindow->statusBar() : nullptr, *m_messages);
        exportResults(m_context, spreadsheet, editor, busy);
    }
    // Tried again with the same moment: the attempt is the same work, written once.
    const QDateTime finishedAt = m_now();
    RecordResult recorded = recordAttempt(m_context.model, finishedAt);
    const auto notWritten = [&] {
        return !recorded.outcome && recorded.outcome.failure().kind == RecordFailure::NotWritten;
    };
    enum Choice { Retry, Accept };
    while (notWritten() &&
           m_messages->choose(recordMessage(recorded), QString(),
                              {QStringLiteral("Reintentar"), QStringLiteral("Aceptar")}, Retry,
                              Accept) == Retry) {
        recorded = recordAttempt(m_context.model, finishedAt);
    }
    if (const QString told = recordMessage(recorded); !notWritten() && !told.isEmpty()) {
        m_messages->inform(told, QString(), MessageIcon::Warning);
    }
    // A day's review says how it went, heard as it shows and kept on show until the student
    // closes the box, before the program ends.
    if (const std::optional<QString> summary =
            finishedDayReviewSummary(m_context.model, finishedAt, finishedAt.date())) {
        if (m_examWindow) {
            m_examWindow->announce(*summary);
        }
        m_messages->inform(*summary, kDayReviewTitle, MessageIcon::Information);
    }
    closeExamAndQuit();
    m_finishing = false;
}

void AppFlow::closeExamAndQuit() {
    m_stopAfterSave = false;
    if (m_examWindow) {
        m_examWindow->closeSideWindows();
    }
    closeSessionDialog();
    if (m_examWindow) {
        m_examWindow->closeWithoutAsking();
    }
    quit();
}

void AppFlow::askBeforeClosingExam() {
    const int unanswered = unansweredQuestions(m_context);
    const QString left = unanswered == 1
                             ? QStringLiteral("Queda 1 pregunta sin contestar.")
                             : QStringLiteral("Quedan %1 preguntas sin contestar.").arg(unanswered);
    enum Choice { Finish, Save, Back };
    const int choice = m_messages->choose(
        left + QStringLiteral(" ¿Qué desea hacer antes de cerrar el examen?"),
        QStringLiteral("Cerrar el examen"),
        {QStringLiteral("Terminar el examen"), QStringLiteral("Guardar la sesión"),
         QStringLiteral("Volver al examen")},
        Back, Back);
    if (choice == Finish) {
        finishExam();
    } else if (choice == Save) {
        // Saved, the program ends without finishing the attempt; a cancelled save leaves the
        // exam as it was.
        openSessionDialog(SessionDialogMode::Save);
        m_stopAfterSave = true;
    }
}

void AppFlow::sessionSaved() {
    if (m_stopAfterSave) {
        closeExamAndQuit();
    } else if (m_examWindow) {
        StatusNotice::notice(m_examWindow->statusBar())->show(SessionTexts::sessionSaved);
    }
}

bool AppFlow::eventFilter(QObject* watched, QEvent* event) {
    // The save dialog closed without saving: the close question's save is off. A session it
    // loaded may be taken another way than the exam before it; the dialog also hides as the
    // exam window goes, so the offer waits for the window to be still there.
    if (watched == m_sessionDialog && event->type() == QEvent::Hide) {
        m_stopAfterSave = false;
        QTimer::singleShot(0, this, [this] {
            if (m_examWindow) {
                offerDoubt(m_examWindow);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void AppFlow::showHelp() {
    // helpFile may be empty until resetSessionState has run, for example while the splash is
    // showing.
    const QString helpFile = m_context.model.helpFile.isEmpty() ? helpFilePath(m_folders.shipped)
                                                                : m_context.model.helpFile;
    auto* help = sideWindow<HelpWindow>(m_help);
    if (help->showFile(helpFile)) {
        present(help);
    } else {
        m_messages->inform(
            QStringLiteral("No se encontró el archivo de ayuda «%1».").arg(helpFile));
    }
}

void AppFlow::showDedication() {
    present(sideWindow<DedicationWindow>(m_dedication));
}

void AppFlow::showBeforeStart() {
    present(sideWindow<BeforeStartWindow>(m_beforeStart));
}

void AppFlow::showHistory(int choice) {
    ExamModel& model = m_context.model;
    selectGuide(model, choice);
    const QString folder = model.guideFolder;
    const QString file = model.guideFileName;
    const GuideHistory history = guideHistory(folder, file);
    if (const std::optional<UserMessage> problem = historyProblemMessage(history)) {
        m_messages->show(*problem);
    }
    // Owned by the guide choice it belongs to, and gone with it.
    auto* window = new HistoryWindow(m_current);
    window->showHistory(history.guideName, history.attempts);
    connect(window, &HistoryWindow::retakeRequested, this,
            [=] { startRetake(window, folder, file, history.attempts); });
    const GuideStudy study = guideStudy(folder, file, m_now().date());
    if (const QString problem = attemptAnswersProblem(study.answersDamage); !problem.isEmpty()) {
        m_messages->inform(problem, QString(), MessageIcon::Warning);
    }
    window->showStudy(scheduleSentence(study.schedule, study.guideQuestions),
                      sectionTimesOfAttempts(folder, file, history.attempts, study.attempts));
    window->showDoubtCalibration(doubtCalibrationSentence(doubtCalibration(study.attempts)));
    connect(window, &HistoryWindow::dayReviewRequested, this,
            [=] { startDayReview(window, folder, file); });
    connect(window, &HistoryWindow::attemptReviewRequested, this, [=](int attempt) {
        if (attempt >= 0 && attempt < history.attempts.size()) {
            showAttemptReview(folder, file, history.attempts[attempt]);
        }
    });
    centreOnScreen(*window);
    present(window);
}

void AppFlow::showStatistics(int choice) {
    ExamModel& model = m_context.model;
    selectGuide(model, choice);
    const GuideStatistics statistics =
        guideStatistics(model.guideFolder, model.guideFileName, m_now().date());
    if (const QString problem = attemptAnswersProblem(statistics.answersDamage);
        !problem.isEmpty()) {
        m_messages->inform(problem, QString(), MessageIcon::Warning);
    }
    // Owned by the guide choice it belongs to, and gone with it.
    auto* window = new StatisticsWindow(m_current);
    window->showStatistics(statistics);
    centreOnScreen(*window);
    present(window);
}

// "Repasar errores": the retake starts as a new session, as "Continuar" starts a guide.
void AppFlow::startRetake(QWidget* historyWindow, const QString& guideFolder,
                          const QString& guideFileName, const QVector<Attempt>& attempts) {
    if (const std::optional<QString> earlier =
            retakeToReplace(guideFolder, guideFileName, attempts);
        earlier && !m_messages->confirm(replaceRetakeQuestion(*earlier))) {
        return;
    }
    const Result<QString, RetakeFailure> retake =
        prepareRetake(guideFolder, guideFileName, attempts);
    if (!retake) {
        m_messages->show(describe(retake.failure()));
        return;
    }
    startMadeGuide(historyWindow, guideFolder, retake.value(),
                   QStringLiteral("Comienza el repaso de errores"));
}

// "Repaso del día": the schedule is read afresh, so an attempt finished meanwhile counts.
void AppFlow::startDayReview(QWidget* historyWindow, const QString& guideFolder,
                             const QString& guideFileName) {
    const GuideStudy study = guideStudy(guideFolder, guideFileName, m_now().date());
    const Result<DayReviewGuide, DayReviewFailure> review =
        prepareDayReview(guideFolder, guideFileName, study.schedule);
    if (!review) {
        m_messages->show(describe(review.failure()));
        return;
    }
    startMadeGuide(historyWindow, guideFolder, review.value().fileName,
                   dayReviewStartSentence(review.value().questionCount));
}

void AppFlow::startMadeGuide(QWidget* historyWindow, const QString& guideFolder,
                             const QString& fileName, const QString& occasion) {
    historyWindow->close();
    ExamModel& model = m_context.model;
    model.newSession = true;
    model.guideFolder = guideFolder;
    model.guideFileName = fileName;
    showExamWindow();
    if (m_examWindow && m_examWindow->isVisible()) {
        m_examWindow->nameOccasion(occasion);
    }
}

void AppFlow::showAttemptReview(const QString& guideFolder, const QString& guideFileName,
                                const Attempt& attempt) {
    const QString path = guideFolder + kAttemptAnswersFileName;
    const AttemptAnswersReadResult read = readAttemptAnswers(path);
    // A retake's answers are kept for the guide it was made from, and reviewed in it.
    const QString reviewed = answersGuideFileName(guideFolder, guideFileName);
    const AttemptAnswers* answers = findAttemptAnswers(
        attemptsOf(read), QFileInfo(reviewed).completeBaseName(), attempt.finishedAt);
    if (!answers) {
        const QString problem = attemptAnswersProblem(damageOf(read, path));
        m_messages->inform(problem.isEmpty() ? kNoAnswersToReviewMessage : problem, QString(),
                           MessageIcon::Information);
        return;
    }
    const Result<LoadedReview, ReviewFailure> load =
        loadAttemptReview(guideFolder, reviewed, *answers);
    if (!load) {
        m_messages->show(describe(load.failure()));
        return;
    }
    if (const std::optional<UserMessage> problem = reviewProblemMessage(load.value())) {
        m_messages->show(*problem);
    }
    // Owned by the start-up window, like the history it was asked from.
    auto* window =
        new ReviewWindow(std::make_unique<ReviewBrowser>(load.value().review, guideFolder),
                         m_messages.get(), m_current);
    // One attempt of one guide: its questions are indexed once, while the review opens.
    const QString searchKey =
        guideFolder + reviewed + QLatin1Char('\t') + attempt.finishedAt.toString(Qt::ISODateWithMs);
    m_reviewSearch.build(searchKey, reviewSearchSource(window->browser().review(), guideFolder));
    connect(window, &ReviewWindow::findRequested, this, [this, window, searchKey] {
        window->showFindQuestion(m_reviewSearch.index(searchKey));
    });
    connect(&m_reviewSearch, &SearchIndexBuilder::built, window,
            [this, window, searchKey] { window->setSearchIndex(m_reviewSearch.index(searchKey)); });
    centreOnScreen(*window);
    present(window);
}

// Only asks the event loop to end; remaining windows are deleted later by the destructor.
void AppFlow::quit() {
    QApplication::quit();
}

} // namespace talvoro

#include "assembly/ui/ExamWindow.h"

#include "assembly/AnswerDoubt.h"
#include "assembly/AnswerRecording.h"
#include "assembly/AssemblyTexts.h"
#include "assembly/GuideLoader.h"
#include "assembly/Navigation.h"
#include "assembly/QuestionSearch.h"
#include "assembly/ReviewMarks.h"
#include "assembly/ui/FindQuestionDialog.h"
#include "exam/ExamModeNames.h"
#include "grid/GridFill.h"
#include "grid/GridPosition.h"
#include "grid/ui/GridLegend.h"
#include "grid/ui/QuestionGridView.h"
#include "pages/PageZoom.h"
#include "pages/ui/AnswerFeedbackView.h"
#include "pages/ui/HtmlView.h"
#include "pages/ui/PageZoomKeys.h"
#include "pages/ui/ParentWindow.h"
#include "pages/ui/QuestionReading.h"
#include "platform/ui/Cabinet.h"
#include "platform/ui/SpokenNotice.h"
#include "progress/Clock.h"
#include "progress/SectionProgress.h"
#include "progress/TimeOnQuestion.h"
#include "progress/ui/MonitorWindow.h"
#include "progress/ui/SectionProgressWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace talvoro {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The design size, or less where the screen's available area is smaller; centred in that area.
void openAtDesignSizeOrSmaller(QWidget& window) {
    const QSize design(1200, 760);
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(design);
        return;
    }
    const QRect available = screen->availableGeometry();
    // The window manager's frame is not known before the window is shown.
    const int border = 2 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = available.size() - QSize(border, title + border);
    window.resize(design.boundedTo(room));
    window.move(available.topLeft() +
                QPoint((room.width() - window.width()) / 2, (room.height() - window.height()) / 2));
}

} // namespace

ExamWindow::ExamWindow(ExamContext& context, MessagePort& messages, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_messages(messages),
      m_stemView(new HtmlView(QStringLiteral("webExplorador"), &messages, this)),
      m_answerView(new HtmlView(QStringLiteral("webExplorador2"), &messages, this)),
      m_reading(new QuestionReading(m_stemView, m_answerView)), m_clockTimer(new QTimer(this)),
      m_monitor(new MonitorWindow(m_context.monitor, this)),
      m_parentWindow(new ParentWindow(m_context.parent, &messages, this)),
      m_progressWindow(new SectionProgressWindow(this)) {
    setObjectName(QStringLiteral("frmReactivos"));
    setWindowTitle(QStringLiteral("Guía interactiva de Brumo I ( TORMIZA )"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_context.stemView = m_stemView;
    m_context.answerView = m_answerView;
    // In "Estudio" an answered question keeps its answer: a click or a letter changes nothing.
    m_answerView->setAnswerAllowed([this] {
        return m_context.model.mode != ExamMode::Study || !answeredOnShow(m_context.model);
    });
    connect(m_answerView, &HtmlView::answerSaved, this,
            [this](const QString& path, const QString& letter) {
                noteSavedAnswer(m_context.model, path, letter);
                mirrorDoubt();
                emit answerChosen(letter);
            });
    m_context.parentView = m_parentWindow->view();
    m_stemView->setViewName(QStringLiteral("Pregunta"));
    m_answerView->setViewName(QStringLiteral("Respuestas"));
    installQuestionReading(m_answerView->page());
    const QString shippedComponent = shippedComponentLibrary(m_context.model.shippedFolder);
    for (HtmlView* view : {m_stemView, m_answerView, m_parentWindow->view()}) {
        view->setShippedComponent(shippedComponent);
    }

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* headingRow = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Guía interactiva de Brumo I"), central);
    heading->setObjectName(QStringLiteral("lblEncabezado"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);
    // An invisible click target near the top right corner opens the dedication.
    auto* friendLabel = new QLabel(central);
    friendLabel->setObjectName(QStringLiteral("lblFriend"));
    friendLabel->setFixedSize(17, 17);
    friendLabel->installEventFilter(this);
    headingRow->addWidget(heading, 1);
    headingRow->addWidget(friendLabel, 0, Qt::AlignTop);
    layout->addLayout(headingRow);

    // Left column: section filter, grid and legend.
    auto* left = new QWidget(central);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* sectionsLabel = new QLabel(QStringLiteral("Subáreas :"), left);
    m_sections = new QComboBox(left);
    m_sections->setObjectName(QStringLiteral("cmbSecciones"));
    m_sections->setEditable(false);
    // As wide as its longest section at any font: the left column grows rather than cut a name.
    m_sections->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sections->view()->setTextElideMode(Qt::ElideNone);
    sectionsLabel->setBuddy(m_sections);
    describeCurrentChoice(*m_sections);
    auto* gridLabel = new QLabel(QStringLiteral("Preguntas :"), left);
    m_grid = new QuestionGridView(m_context.grid, m_context.model, left);
    m_grid->setMinimumWidth(220);
    gridLabel->setBuddy(m_grid);
    leftLayout->addWidget(sectionsLabel);
    leftLayout->addWidget(m_sections);
    leftLayout->addWidget(gridLabel);
    leftLayout->addWidget(m_grid, 1);
    leftLayout->addWidget(makeGridLegend(left));

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(left);
    splitter->addWidget(m_stemView);
    splitter->addWidget(m_answerView);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);
    layout->addWidget(splitter, 1);

    m_buttonRow = new QWidget(central);
    auto* buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_showParent = new QCheckBox(QStringLiteral("Mostrar padre"), central);
    m_showParent->setObjectName(QStringLiteral("chkMuestraPadre"));
    m_showParent->hide();
    m_mark = new QCheckBox(QStringLiteral("&Marcar para revisar"), central);
    m_mark->setObjectName(QStringLiteral("chkMarcar"));
    m_mark->setToolTip(QStringLiteral("Marca la pregunta para volver a ella (Ctrl+M); "
                                      "«Siguiente marcada»: Ctrl+Mayús+M"));
    m_mark->setEnabled(false);
    // Only once the question is answered; shown where the exam offers it.
    m_doubt = new QCheckBox(QStringLiteral("&Dudo"), central);
    m_doubt->setObjectName(QStringLiteral("chkDudo"));
    m_doubt->setToolTip(QStringLiteral("Marca la respuesta como dudosa (Ctrl+D)"));
    m_doubt->setAccessibleDescription(
        QStringLiteral("La respuesta es una suposición: el repaso la trata como no sabida"));
    m_doubt->setEnabled(false);
    m_doubt->hide();
    auto* back = makeButton(central, "cmbAtras", QStringLiteral("Atrás"));
    auto* forward = makeButton(central, "cmbAdelante", QStringLiteral("Siguiente"));
    auto* monitor = makeButton(central, "cmdMonitor", QStringLiteral("Monitor"));
    auto* save = makeButton(central, "cmbGuardar", QStringLiteral("Guardar"));
    auto* load = makeButton(central, "cmbCargar", QStringLiteral("Cargar"));
    load->hide();
    auto* finish = makeButton(central, "cmbTerminar", QStringLiteral("Terminar"));
    buttons->addWidget(m_showParent);
    buttons->addWidget(m_mark);
    buttons->addWidget(m_doubt);
    buttons->addStretch();
    for (QPushButton* b : {back, forward, monitor, save, load, finish}) {
        buttons->addWidget(b);
    }
    layout->addWidget(m_buttonRow);
    setCentralWidget(central);
    // The guide on show, seen and heard on arrival; beside it the confirmation of each action.
    m_guideName = new QLabel(this);
    m_guideName->setObjectName(QStringLiteral("lblGuia"));
    m_guideName->setTextFormat(Qt::PlainText);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosicion"));
    m_notice = new SpokenNotice(this);
    // The time on the question on show, while "Mostrar el tiempo en la pregunta" is on.
    m_timeOnQuestion = new QLabel(this);
    m_timeOnQuestion->setObjectName(QStringLiteral("lblTiempoPregunta"));
    m_timeOnQuestion->setAccessibleName(QStringLiteral("Tiempo en esta pregunta"));
    m_timeOnQuestion->hide();
    m_mode = new QLabel(this);
    m_mode->setObjectName(QStringLiteral("lblModo"));
    // A mock exam's time left, counting down every second.
    m_timeLeft = new QLabel(this);
    m_timeLeft->setObjectName(QStringLiteral("lblCuentaAtras"));
    m_timeLeft->setAccessibleName(QStringLiteral("Tiempo restante del simulacro"));
    m_timeLeft->hide();
    statusBar()->addWidget(m_mode);
    statusBar()->addWidget(m_guideName);
    statusBar()->addWidget(m_position);
    statusBar()->addWidget(m_notice, 1);
    statusBar()->addPermanentWidget(m_timeOnQuestion);
    statusBar()->addPermanentWidget(m_timeLeft);
    buildMenus();
    buildKeys();
    // The question, its options and the parent text read at one zoom.
    m_zoom = new PageZoomKeys(*this, {m_stemView, m_answerView, m_parentWindow->view()});
    connect(m_zoom, &PageZoomKeys::zoomChosen, this, [this](int percent) {
        m_notice->say(zoomNotice(percent));
        emit pageZoomChosen(percent);
    });
    m_tabStops = {m_sections, m_grid, m_stemView, m_answerView, back,   forward, monitor,
                  save,       load,   finish,     m_showParent, m_mark, m_doubt};
    openAtDesignSizeOrSmaller(*this);

    m_parentWindow->installEventFilter(this);
    connect(m_parentWindow, &ParentWindow::closeRequested, this,
            [this] { closeParentWindow(m_context); });
    connect(back, &QPushButton::clicked, this, [this] { tell(stepBack(m_context)); });
    connect(forward, &QPushButton::clicked, this, [this] { tell(stepForward(m_context)); });
    connect(monitor, &QPushButton::clicked, this, &ExamWindow::showMonitor);
    connect(save, &QPushButton::clicked, this,
            [this] { emit sessionDialogRequested(SessionDialogMode::Save); });
    connect(finish, &QPushButton::clicked, this, &ExamWindow::finishRequested);
    connect(m_grid, &QuestionGridView::cellChosen, this, [this](int row, int column) {
        tell(clickCell(m_context, qint16(row), qint16(column)));
    });
    connect(m_sections, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { tell(chooseSection(m_context, item)); });
    connect(m_reading, &QuestionReading::presented, this, &ExamWindow::sayArrival);
    connect(m_showParent, &QCheckBox::clicked, this,
            [this](bool checked) { setParentChecked(m_context, checked); });
    // Every way of ticking the box marks: a click, its key, Ctrl+M and the accessibility
    // action alike. The window's own mirroring of the mark changes nothing here.
    connect(m_mark, &QCheckBox::toggled, this, [this](bool checked) {
        const std::optional<bool> marked = markOnShow(m_context.model);
        if (marked && *marked != checked) {
            setMarkOnShow(m_context.model, checked);
            m_grid->refreshMarks();
        }
    });
    // The monitor's figures change when an answer is recorded; the progress follows them.
    connect(&m_context.monitor, &MonitorState::changed, this, &ExamWindow::refreshSectionProgress);
    // Each tick of the clock shows on the monitor, and so here.
    connect(&m_context.monitor, &MonitorState::changed, this, &ExamWindow::showTimeOnQuestion);
    connect(&m_context.sectionList, &SectionList::changed, this, &ExamWindow::mirrorSections);
    connect(&m_context.parent, &ParentControls::changed, this, &ExamWindow::mirrorParentControls);
    // The core settles on the question on show after it has repainted the cells.
    connect(&m_context.grid, &QuestionGrid::currentCellChanged, this,
            &ExamWindow::followQuestionOnShow, Qt::QueuedConnection);
    connect(&m_context.grid, &QuestionGrid::reset, this, &ExamWindow::followQuestionOnShow,
            Qt::QueuedConnection);

    m_clockTimer->setObjectName(QStringLiteral("timTiempoEjecucion"));
    m_clockTimer->setInterval(10000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        clockTick(m_context.model, m_context.monitor);
        followCountdown(countdownTick(m_context.model, m_context.monitor));
    });
    m_clockTimer->start();
}

ExamWindow::~ExamWindow() {
    m_context.stemView = nullptr;
    m_context.answerView = nullptr;
    m_context.parentView = nullptr;
    // The monitor is created afresh with its design texts by a later exam.
    m_context.monitor.resetToDesignTexts();
}

void ExamWindow::buildMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Opciones"));
    options->setObjectName(QStringLiteral("mnuOpciones"));
    const struct {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    } items[] = {
        {"RegresarConfigurador", QStringLiteral("&Nueva sesión"),
         QKeySequence(QStringLiteral("Ctrl+N"))},
        {"CargarSesion", QStringLiteral("&Cargar una sesión"),
         QKeySequence(QStringLiteral("Ctrl+C"))},
        {"SalvarSesion", QStringLiteral("&Guardar la sesión"),
         QKeySequence(QStringLiteral("Ctrl+G"))},
        {"AvanceSeccion", QStringLiteral("&Avance por sección"),
         QKeySequence(QStringLiteral("Ctrl+R"))},
        // No desktop's default takes it (Ctrl+Alt+arrows switch workspaces).
        {"SiguienteMarcada", QStringLiteral("Siguiente &marcada"),
         QKeySequence(QStringLiteral("Ctrl+Shift+M"))},
        {"BuscarPregunta", QStringLiteral("&Buscar pregunta…"), QKeySequence::Find},
        {"Salir", QStringLiteral("&Salir"), QKeySequence(QStringLiteral("Ctrl+S"))},
    };
    // Off in every exam window: the figure is there for whoever asks, never a pressure unasked.
    m_showTime = new QAction(QStringLiteral("Mostrar el &tiempo en la pregunta"), this);
    m_showTime->setObjectName(QStringLiteral("MostrarTiempoPregunta"));
    m_showTime->setCheckable(true);
    QList<QAction*> actions;
    for (const auto& item : items) {
        if (QString::fromLatin1(item.name) == QLatin1String("Salir")) {
            options->addAction(m_showTime);
            options->addSeparator();
        }
        QAction* action = options->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        actions.append(action);
    }
    connect(actions[0], &QAction::triggered, this, &ExamWindow::newSessionRequested);
    connect(actions[1], &QAction::triggered, this,
            [this] { emit sessionDialogRequested(SessionDialogMode::Load); });
    connect(actions[2], &QAction::triggered, this,
            [this] { emit sessionDialogRequested(SessionDialogMode::Save); });
    connect(actions[3], &QAction::triggered, this, &ExamWindow::showSectionProgress);
    connect(actions[4], &QAction::triggered, this, [this] { tell(stepToNextMarked(m_context)); });
    connect(actions[5], &QAction::triggered, this, &ExamWindow::findRequested);
    connect(actions[6], &QAction::triggered, this, &ExamWindow::finishRequested);
    connect(m_showTime, &QAction::toggled, this, &ExamWindow::showTimeOnQuestion);

    // Ctrl+M toggles the mark of the question on show, as a click on the check box does.
    auto* mark = new QAction(this);
    mark->setObjectName(QStringLiteral("MarcarParaRevisar"));
    mark->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    mark->setShortcutContext(Qt::WindowShortcut);
    addAction(mark);
    connect(mark, &QAction::triggered, this, [this] {
        if (const std::optional<bool> marked = markOnShow(m_context.model)) {
            setMarkOnShow(m_context.model, !*marked);
            mirrorMark();
            m_notice->say(*marked ? QStringLiteral("sin marca") : QStringLiteral("marcada"));
        }
    });

    // Ctrl+D marks the answer on show as a guess, or no longer, as a click on "Dudo" does.
    m_doubtAction = new QAction(this);
    m_doubtAction->setObjectName(QStringLiteral("MarcarDudosa"));
    m_doubtAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    m_doubtAction->setShortcutContext(Qt::WindowShortcut);
    m_doubtAction->setEnabled(false);
    addAction(m_doubtAction);
    connect(m_doubtAction, &QAction::triggered, this, &ExamWindow::toggleDoubt);
    connect(m_doubt, &QCheckBox::clicked, this, &ExamWindow::toggleDoubt);

    QAction* help = menuBar()->addAction(QStringLiteral("&Ayuda"));
    help->setObjectName(QStringLiteral("mnuAyuda"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &ExamWindow::helpRequested);
}

bool ExamWindow::openExam() {
    m_clockTimer->setInterval(1000);
    const Result<ExamNotices, ExamFailure> opened = talvoro::openExam(m_context);
    if (opened) {
        tell(opened.value());
    } else {
        m_messages.show(describe(opened.failure()));
    }
    // The exam opens with the focus on the grid, whose current cell is the question on show,
    // until the first question arrives and takes it.
    m_grid->setFocus(Qt::OtherFocusReason);
    nameGuideOnShow();
    showCountdown(m_context.model, m_context.monitor);
    showTimeLeft();
    return m_context.model.guideLoaded;
}

void ExamWindow::tell(const ExamNotices& notices) {
    for (const UserMessage& message : describe(notices)) {
        m_messages.show(message);
    }
}

// The caption stays as it was; the status bar and the window's description name the guide (for a
// resumed session by its folder, then the session by its file) and the way it is taken. A screen
// reader hears of every change of the description, so only a real one is made (this runs again as
// each question shows, for a session loaded in the window).
void ExamWindow::nameGuideOnShow() {
    const ExamModel& model = m_context.model;
    QString name;
    if (model.guideLoaded) {
        name = model.resumingSession
                   ? QStringLiteral("Guía: %1 · Sesión: %2")
                         .arg(QDir(model.guideFolder).dirName(), model.guideFileName)
                   : QStringLiteral("Guía: ") + model.guideFileName;
    }
    if (!m_occasion.isEmpty()) {
        name = m_occasion + QStringLiteral(". ") + name;
    }
    const QString mode =
        model.guideLoaded ? QStringLiteral("Modo: ") + examModeName(model.mode) : QString();
    m_guideName->setText(name);
    m_mode->setText(mode);
    const QString description = mode.isEmpty() ? name : name + QStringLiteral(". ") + mode;
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
}

void ExamWindow::nameOccasion(const QString& occasion) {
    m_occasion = occasion;
    nameGuideOnShow();
    announce(occasion);
}

void ExamWindow::setPageZoom(int percent) {
    m_zoom->setZoom(percent);
}

void ExamWindow::offerDoubt(bool offered) {
    m_doubt->setVisible(offered);
    m_doubtAction->setEnabled(offered);
    mirrorDoubt();
}

void ExamWindow::toggleDoubt() {
    const std::optional<bool> doubt = doubtOnShow(m_context.model);
    if (!m_doubtAction->isEnabled() || !doubt) {
        mirrorDoubt();
        return;
    }
    static_cast<void>(setDoubtOnShow(m_context.model, !*doubt));
    mirrorDoubt();
    m_notice->say(doubtWords(!*doubt));
}

// The check box shows the doubt of the answer on show, and is off until there is an answer.
void ExamWindow::mirrorDoubt() {
    const std::optional<bool> doubt = doubtOnShow(m_context.model);
    m_doubt->setEnabled(doubt.has_value());
    m_doubt->setChecked(doubt.value_or(false));
}

void ExamWindow::showAnswerFeedback(const AnswerFeedback& feedback, bool speak) {
    QStringList lines = {feedback.verdict};
    if (!feedback.explanation.isEmpty()) {
        lines.append(feedback.explanation);
    }
    talvoro::showAnswerFeedback(m_answerView->page(), feedback.chosenLetter, feedback.rightLetter,
                                lines);
    if (speak) {
        m_notice->say(feedback.spoken());
    }
}

void ExamWindow::announce(const QString& text) {
    m_notice->say(text);
}

void ExamWindow::showMonitor() {
    if (m_monitor->isHidden()) {
        m_monitor->adjustSize();
        placeSideWindow(*m_monitor, Side::Right);
    }
    m_monitor->show();
    m_monitor->raise();
    m_monitor->activateWindow();
}

void ExamWindow::showSectionProgress() {
    m_progressWindow->showProgress(collectSectionProgress(m_context.model));
    if (m_progressWindow->isHidden()) {
        m_progressWindow->adjustSize(); // as large as its figures need, beside the exam
        placeSideWindow(*m_progressWindow, Side::Right);
    }
    m_progressWindow->show();
    m_progressWindow->raise();
    m_progressWindow->activateWindow();
}

// A recorded answer changes several monitor figures at once; the table is counted once after.
void ExamWindow::refreshSectionProgress() {
    if (m_progressRefreshPending || !m_progressWindow->isVisible()) {
        return;
    }
    m_progressRefreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_progressRefreshPending = false;
            m_progressWindow->showProgress(collectSectionProgress(m_context.model));
        },
        Qt::QueuedConnection);
}

void ExamWindow::showFindQuestion(std::shared_ptr<const QuestionSearchIndex> index) {
    if (!m_find) {
        m_find = new FindQuestionDialog(this);
        connect(m_find, &FindQuestionDialog::chosen, this, [this](qint16 question) {
            if (const Result<ExamNotices, ExamFailure> shown = goToQuestion(m_context, question)) {
                tell(shown.value());
                m_find->close();
            } else {
                announce(QStringLiteral("Esa pregunta no está en el examen"));
            }
        });
    }
    m_find->setIndex(std::move(index));
    m_find->openSearch();
}

void ExamWindow::setSearchIndex(std::shared_ptr<const QuestionSearchIndex> index) {
    if (m_find) {
        m_find->setIndex(std::move(index));
    }
}

void ExamWindow::showTimeOnQuestion() {
    const QString text =
        m_showTime && m_showTime->isChecked() ? timeOnQuestionText(m_context.model) : QString();
    m_timeOnQuestion->setText(text);
    m_timeOnQuestion->setVisible(!text.isEmpty());
}

// From ten minutes left the countdown stands out.
void ExamWindow::showTimeLeft() {
    const QString text = timeLeftText(m_context.model);
    if (m_timeLeft->text() != text) {
        m_timeLeft->setText(text);
    }
    QFont font = m_timeLeft->font();
    if (const bool late = m_context.model.secondsLeft <= kFirstWarningSeconds;
        font.bold() != late) {
        font.setBold(late);
        m_timeLeft->setFont(font);
    }
    m_timeLeft->setVisible(!text.isEmpty());
}

// The warnings are seen and heard. At zero the exam finishes as "Terminar" does, once no message
// the student has open waits for an answer (the end is asked for at the first tick after it).
void ExamWindow::followCountdown(CountdownStep step) {
    showTimeLeft();
    if (step == CountdownStep::Counting) {
        return;
    }
    if (step != CountdownStep::TimeUp) {
        m_notice->say(countdownNotice(step));
        return;
    }
    if (m_timeUpAsked || QApplication::activeModalWidget()) {
        return;
    }
    m_timeUpAsked = true;
    m_notice->say(countdownNotice(step));
    emit finishRequested();
}

void ExamWindow::closeSideWindows() {
    if (m_find) {
        m_find->close();
    }
    m_monitor->close();
    m_parentWindow->close();
    m_progressWindow->close();
}

void ExamWindow::closeWithoutAsking() {
    m_closing = true;
    close();
}

void ExamWindow::closeEvent(QCloseEvent* event) {
    // The flow answers the request, and may decide right then that the window closes (a
    // close asked for inside this one would do nothing).
    if (!m_closing) {
        emit closeRequested();
    }
    if (m_closing) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
}

void ExamWindow::placeSideWindow(QWidget& side, Side preferred) const {
    const QScreen* screen = this->screen();
    if (!screen) {
        return;
    }
    // Over the exam the side window keeps to the area below the menu, so the exam's title and
    // menu stay in reach (and window managers that take a position at the screen's very corner
    // for none at all still honour it).
    const QRect area(centralWidget()->mapToGlobal(QPoint(0, 0)), centralWidget()->size());
    const int buttonsTop = m_buttonRow->mapToGlobal(QPoint(0, 0)).y();
    // The frame's border and title lie outside the window's own size. Before its first showing
    // a window has no frame yet (Qt reports one no larger than the window, even a pixel short):
    // the exam window's own stands in for it.
    QSize frame = side.frameGeometry().size();
    if (frame.width() <= side.width() && frame.height() <= side.height()) {
        frame = side.size() + frameGeometry().size() - size();
    }
    // The question and its options stay in view where the room beside them holds the window
    // at the least size it reads at.
    const QRect question(
        m_stemView->mapToGlobal(QPoint(0, 0)),
        m_answerView->mapToGlobal(QPoint(m_answerView->width() - 1, m_answerView->height() - 1)));
    const QSize least = side.minimumSizeHint().expandedTo(side.minimumSize()) + frame - side.size();
    const QRect placed = sidePlacement(area, frame, screen->availableGeometry(), buttonsTop,
                                       preferred, question, least);
    side.resize(side.size() - (frame - placed.size()));
    side.move(placed.topLeft());
}

// Tab runs through the areas in reading order, the buttons, then the parent check box. The
// views get their focusable part only once a page shows, so the order is kept here rather than
// in the focus chain; inside a page Tab first walks the page's own controls.
bool ExamWindow::focusNextPrevChild(bool next) {
    const QWidget* focus = focusWidget();
    const auto holdsFocus = [focus](const QWidget* stop) {
        return focus && (stop == focus || stop->isAncestorOf(focus));
    };
    const int at =
        int(std::find_if(m_tabStops.cbegin(), m_tabStops.cend(), holdsFocus) - m_tabStops.cbegin());
    const int count = int(m_tabStops.size());
    if (at == count) {
        return QMainWindow::focusNextPrevChild(next);
    }
    for (int step = 1; step < count; ++step) {
        QWidget* stop = m_tabStops.at((at + (next ? step : count - step)) % count);
        if (stop->isVisible() && stop->isEnabled()) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The letters A to E, in either case, choose the option of the question on show whatever
// control of the window has the focus; only one where text is typed claims them first, as a
// text field does with every shortcut of a printable key. The section list's type-ahead never
// gets them, open or closed: its drop-down is a window of its own, which the window's shortcuts
// do not reach, so its letters come here through the filter. Alt+arrows step through the
// questions from anywhere in the window.
void ExamWindow::buildKeys() {
    for (QChar letter : QStringLiteral("ABCDE")) {
        for (const QString& keys : {QString(letter), QStringLiteral("Shift+") + letter}) {
            connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this,
                    [this, letter] { chooseOptionByKey(letter); });
        }
    }
    m_sections->view()->installEventFilter(this);
    connect(new QShortcut(QKeySequence(QStringLiteral("Alt+Right")), this), &QShortcut::activated,
            this, [this] { tell(stepForward(m_context)); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Alt+Left")), this), &QShortcut::activated,
            this, [this] { tell(stepBack(m_context)); });
}

// A question whose options took the focus is read by them. Otherwise the notice says it: in
// the section list after the section chosen, and for a reading text or an instruction, which
// has no options, the text itself while the grid keeps the focus (a page's own document would
// be gone with the next move, and some readers then fall silent).
void ExamWindow::sayArrival(const QString& name, const QString& stem, const QString& answers,
                            bool focused) {
    Q_UNUSED(answers); // the options are in the name
    // A page without options carries no heading: the resumed session is said before its text.
    const QString resumed = resumeNotSaid();
    const QString text = resumed.isEmpty() ? stem : resumed + QStringLiteral(". ") + stem;
    if (!resumed.isEmpty()) {
        m_resumeSaid = m_context.model.guideFolder + m_context.model.guideFileName;
    }
    if (!focused) {
        const QString section = m_sections->currentText();
        m_notice->say(section + QStringLiteral(". ") + (name.isEmpty() ? text : name));
    } else if (name.isEmpty()) {
        m_grid->setFocus(Qt::OtherFocusReason);
        m_notice->say(text);
    }
    emit questionPresented();
}

// The option chosen by its letter takes the focus, so the screen reader says it and its new
// state, and the arrows go on from there. An option that had the focus already changes no focus
// a reader would follow: the notice confirms the choice instead.
void ExamWindow::chooseOptionByKey(QChar letter) {
    if (m_answerView->answerLocked()) {
        m_notice->say(QStringLiteral("Esta pregunta ya está contestada"));
        return;
    }
    if (!m_answerView->chooseOption(letter)) {
        return;
    }
    const bool viewHadFocus = m_answerView->hasFocus() || m_answerView->isAncestorOf(focusWidget());
    m_answerView->setFocus(Qt::OtherFocusReason);
    const QPointer<ExamWindow> self = this;
    QuestionReading::focusOption(
        m_answerView->page(), letter, [self, letter, viewHadFocus](bool optionHadFocus) {
            // Once answered in "Estudio" the notice says the feedback instead.
            if (self && viewHadFocus && optionHadFocus && !self->m_answerView->answerLocked()) {
                self->m_notice->say(QString(letter) + QStringLiteral(", seleccionada"));
            }
        });
}

void ExamWindow::mirrorSections() {
    const QSignalBlocker blocker(m_sections);
    const QStringList& items = m_context.sectionList.items();
    QStringList shown;
    for (int i = 0; i < m_sections->count(); ++i) {
        shown.append(m_sections->itemText(i));
    }
    // A selection alone keeps the entries; only a refilled list is rebuilt.
    if (shown != items) {
        m_sections->clear();
        m_sections->addItems(items);
        m_sections->setMinimumWidth(m_sections->sizeHint().width());
    }
    m_sections->setCurrentIndex(m_context.sectionList.selectedIndex());
    m_sections->setAccessibleDescription(m_sections->currentText()); // signals are blocked
}

void ExamWindow::mirrorParentControls() {
    const ParentControls& parent = m_context.parent;
    m_showParent->setText(parent.checkCaption);
    m_showParent->setVisible(parent.checkVisible);
    m_showParent->setChecked(parent.checked);
}

void ExamWindow::followQuestionOnShow() {
    const int row = m_context.model.currentRow;
    const int column = m_context.model.currentColumn;
    m_grid->followCell(row, column);
    // What was said on one question is not left standing on the next one.
    const QPoint cell(column, row);
    if (m_followedCell && *m_followedCell != cell) {
        m_notice->withdraw();
    }
    m_followedCell = cell;
    mirrorMark();
    mirrorDoubt();
    const GridPosition position = questionPosition(m_context.grid, row, column);
    m_position->setText(positionWords(position));
    QString heading = positionWords(position);
    if (const QString resumed = resumeNotSaid(); !resumed.isEmpty()) {
        heading = heading.isEmpty() ? resumed : resumed + QStringLiteral(". ") + heading;
    }
    showTimeOnQuestion();
    nameGuideOnShow();
    showTimeLeft();
    // The question is read on arrival, after where it stands; a student going through the
    // section list keeps the focus there to go on choosing.
    m_reading->expect(!m_sections->hasFocus(), heading);
}

// "Sesión reanudada en la pregunta 3" while the session just resumed has not been said yet, at
// the program's start or from the session dialog; empty otherwise.
QString ExamWindow::resumeNotSaid() const {
    const ExamModel& model = m_context.model;
    if (!model.guideLoaded || !model.resumingSession ||
        model.guideFolder + model.guideFileName == m_resumeSaid) {
        return QString();
    }
    const GridPosition position =
        questionPosition(m_context.grid, model.currentRow, model.currentColumn);
    return resumeWords(position, filteredSection(m_context.sectionList));
}

// The check box shows the mark of the question on show and is off for a parent item.
void ExamWindow::mirrorMark() {
    const std::optional<bool> mark = markOnShow(m_context.model);
    m_mark->setEnabled(mark.has_value());
    m_mark->setChecked(mark.value_or(false));
    m_grid->refreshMarks();
}

bool ExamWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QLatin1String("lblFriend") &&
        event->type() == QEvent::MouseButtonPress) {
        emit dedicationRequested();
        return true;
    }
    // The parent window goes beside the exam on the left, so the answers stay in view; placed
    // as it shows, before the window manager maps it.
    if (watched == m_parentWindow && event->type() == QEvent::Show) {
        placeSideWindow(*m_parentWindow, Side::Left);
    }
    // An answer letter in the section list's drop-down closes it and answers, as anywhere else.
    if (watched == m_sections->view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && key->key() >= Qt::Key_A &&
            key->key() <= Qt::Key_E) {
            m_sections->hidePopup();
            chooseOptionByKey(QChar(u'A' + (key->key() - Qt::Key_A)));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace talvoro

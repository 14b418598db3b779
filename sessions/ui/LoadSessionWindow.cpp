/*
 * Lets the student pick a saved session at start-up and turns the window's clicks into calls on
 * m_choice. The behaviour answers in two ways: with notices, which are shown here, and by calling
 * back through the controls interface to fill the list, set the box or ask to leave. A request to
 * leave is held in m_leaving until finish has shown the notices. The summary follows the selected
 * row and reads the model's start-up list, so that list and the names shown must match row by row.
 */
#include "sessions/ui/LoadSessionWindow.h"

#include "platform/MessagePort.h"
#include "sessions/SessionSummary.h"

#include "sessions/ui/CopyFilesWindow.h"
#include "sessions/ui/ShownNotices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace talvoro {

// Members are built in the order of their declaration, and m_choice comes last because it is
// handed the drives, the copy window and this window's controls. The context and the messages are
// kept by reference and must outlive the window.
LoadSessionWindow::LoadSessionWindow(ExamContext& context, MessagePort& messages)
    : m_context(context), m_messages(messages),
      m_copyWindow(new CopyFilesWindow(context.model, this)), m_sessions(new QComboBox(this)),
      m_floppy(new QCheckBox(QStringLiteral("Recuperar sesiones  de disco flexible"), this)),
      m_summary(new QLabel(this)), m_choice(context, *this, {m_drives, *m_copyWindow}) {
    const QString title = QStringLiteral("Cargar sesión salvada");
    setObjectName(QStringLiteral("frmCargaSesion"));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    m_sessions->setObjectName(QStringLiteral("cmbSeleccionGuia"));
    m_sessions->setEditable(false);
    m_floppy->setObjectName(QStringLiteral("chkLoadFiles"));
    m_summary->setObjectName(QStringLiteral("lblResumenSesion"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Set after the interaction flags, because setting those gives the label a focus policy of its
    // own that leaves it out of the Tab order.
    m_summary->setFocusPolicy(Qt::StrongFocus);
    m_summary->setAccessibleName(QStringLiteral("Sesión seleccionada"));
    // The selected session's guide, save time and progress, below the choice.
    connect(m_sessions, &QComboBox::currentIndexChanged, this, [this, &context](int row) {
        m_summary->setText(sessionSummaryText(context.model.startupSessionList, row));
    });

    auto* central = new QWidget(this);
    auto* heading = new QLabel(title, central);
    heading->setObjectName(QStringLiteral("lblEncabezado"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // A heading 1.3 times the normal size: 10 points become 13.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    auto* label = new QLabel(QStringLiteral("Selección del examen :"), central);
    label->setBuddy(m_sessions);
    auto* back = new QPushButton(QStringLiteral("Regresar"), central);
    back->setObjectName(QStringLiteral("cmdRegresar"));
    auto* next = new QPushButton(QStringLiteral("Continuar"), central);
    next->setObjectName(QStringLiteral("cmdContinuar"));
    next->setDefault(true);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(heading);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(label);
    choiceRow->addWidget(m_sessions, 1);
    layout->addLayout(choiceRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_floppy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back);
    buttons->addWidget(next);
    layout->addLayout(buttons);
    setCentralWidget(central);

    QAction* help = menuBar()->addAction(QStringLiteral("&Ayuda"));
    help->setObjectName(QStringLiteral("mnuAyuda"));
    QAction* quit = menuBar()->addAction(QStringLiteral("&Salir"));
    quit->setObjectName(QStringLiteral("mnuSalir"));
    resize(460, sizeHint().height());

    connect(quit, &QAction::triggered, this, &LoadSessionWindow::quitRequested);
    connect(back, &QPushButton::clicked, this, &LoadSessionWindow::backRequested);
    // clicked comes from the user's action and not from setChecked, so the behaviour can set the
    // box back without starting this again.
    connect(m_floppy, &QCheckBox::clicked, this, [this](bool ticked) {
        followFloppyClick(m_messages, m_choice, ticked);
        // The click's notices are already shown, so the list is empty; the call is for a request
        // to leave that the behaviour may have made.
        finish({});
    });
    connect(next, &QPushButton::clicked, this, [this] {
        const SessionCopy chosen = m_choice.continueClicked();
        // Shown on success too, since a copy that succeeds can still have left files out. The
        // signal comes afterwards, when the student has been told.
        showNotices(m_messages, copyNotices(chosen));
        if (chosen) {
            emit sessionChosen();
        }
    });
}

LoadSessionWindow::~LoadSessionWindow() = default;

void LoadSessionWindow::showSessionNames(const QStringList& names) {
    // Emptying the list first moves the selection to -1, so the summary is worked out again even
    // when row 0 was selected before and is selected after.
    m_sessions->clear();
    m_sessions->addItems(names);
    m_sessions->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

int LoadSessionWindow::selectedRow() const {
    return m_sessions->currentIndex();
}

bool LoadSessionWindow::floppyBoxChecked() const {
    return m_floppy->isChecked();
}

void LoadSessionWindow::setFloppyBoxChecked(bool checked) {
    m_floppy->setChecked(checked);
}

bool LoadSessionWindow::listHardDiskSessions() {
    // The listing runs first, as it is what leaves the notices taken below. The result is kept
    // aside because finish may emit backRequested before this returns.
    const bool found =
        listStartupSessions(m_context, m_choice, hardDiskSessionRoot(m_context.model), true);
    finish(m_choice.takeNotices());
    return found;
}

void LoadSessionWindow::finish(const SessionNotices& notices) {
    showNotices(m_messages, notices);
    // The flag is cleared before the signal goes out, so one request leads back once and a later
    // action does not repeat it.
    if (std::exchange(m_leaving, false)) {
        emit backRequested();
    }
}

} // namespace talvoro

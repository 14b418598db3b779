/*
 * Connects the save-and-load dialog's widgets to m_dialog, which decides what an action does.
 * Opening fills the list and sets the texts for the mode before the window appears. Accepting, by
 * button, Enter or a double click, first passes agreesToLoad and then hands the result to finish.
 * While an action runs, the behaviour may ask to close or report a save; both are kept as flags,
 * and finish acts on them after the messages. The window is hidden rather than destroyed, so it
 * can be opened again in either mode.
 */
#include "sessions/ui/SessionDialogWindow.h"

#include "assembly/AssemblyTexts.h"
#include "platform/MessagePort.h"
#include "sessions/SessionSummary.h"
#include "sessions/SessionTexts.h"

#include "sessions/ui/CopyFilesWindow.h"
#include "sessions/ui/ShownNotices.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

namespace talvoro {

namespace {

// Names the widget and hands the same pointer back, so that a widget can be created and named
// inside the constructor's initializer list.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// m_dialog is declared last and so built last, once the drives, the copy window and the widgets it
// works through exist. The exam window is the parent and deletes this dialog with itself.
SessionDialogWindow::SessionDialogWindow(ExamContext& context, MessagePort& messages,
                                         QWidget* examWindow)
    : QWidget(examWindow, Qt::Dialog), m_messages(messages),
      m_copyWindow(new CopyFilesWindow(context.model, this)),
      m_heading(named(new QLabel(QStringLiteral("Guardar la sesión"), this), "lblEncabezado")),
      m_sessions(named(new QListWidget(this), "lstListaArchivos")),
      m_nameLabel(named(new QLabel(QStringLiteral("Nombre del archivo:"), this), "lblArchivo")),
      m_name(named(new QLineEdit(this), "txtNombreArchivo")),
      m_accept(named(new QPushButton(QStringLiteral("Aceptar"), this), "cmdAceptar")),
      m_floppy(named(new QCheckBox(QStringLiteral("Guardar en disco flexible"), this), "chkDisk")),
      m_summary(named(new QLabel(this), "lblResumenSesion")),
      m_dialog(context, *this, {m_drives, *m_copyWindow}) {
    setObjectName(QStringLiteral("frmSalvarCargar"));
    setWindowTitle(QStringLiteral("Salvar/Cargar sesión"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_nameLabel->setBuddy(m_name);
    m_sessions->setAccessibleName(QStringLiteral("Sesiones salvadas"));
    auto* cancel = named(new QPushButton(QStringLiteral("Cancelar"), this), "cmbCancelar");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_sessions, 1);
    listRow->addWidget(m_summary, 0, Qt::AlignTop);
    layout->addLayout(listRow, 1);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_name);
    layout->addWidget(m_floppy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    m_accept->setDefault(true);
    m_summary->setMinimumWidth(200);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Has to follow the interaction flags, which would otherwise replace the policy and keep the
    // Tab key from reaching the summary.
    m_summary->setFocusPolicy(Qt::StrongFocus);
    m_summary->setAccessibleName(QStringLiteral("Sesión seleccionada"));
    resize(560, 360);

    // Shared by the button and by Enter in the name field, so both ask before a load. When the
    // student declines, nothing is called and the dialog stays as it was.
    const auto accept = [this] {
        if (agreesToLoad()) {
            finish(m_dialog.acceptClicked());
        }
    };
    connect(m_accept, &QPushButton::clicked, this, accept);
    // The selected session's guide, save time and progress, beside the list.
    connect(m_sessions, &QListWidget::currentRowChanged, this, [this, &context](int row) {
        m_summary->setText(sessionSummaryText(context.model.sessionList, row));
    });
    connect(m_name, &QLineEdit::returnPressed, this, accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // A plain QWidget does not act on Escape as a QDialog does. Going through the button's click
    // keeps both ways of cancelling the same.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cancel,
            &QPushButton::click);
    // No call to finish here: followFloppyClick shows the notices itself.
    connect(m_floppy, &QCheckBox::clicked, this,
            [this](bool ticked) { followFloppyClick(m_messages, m_dialog, ticked); });
    // Activated by a double click and by Enter alike, so the list works from the keyboard.
    connect(m_sessions, &QListWidget::itemActivated, this, [this] {
        if (agreesToLoad()) {
            finish(m_dialog.listDoubleClicked());
        }
    });
}

SessionDialogWindow::~SessionDialogWindow() = default;

void SessionDialogWindow::openIn(SessionDialogMode mode) {
    // The list and texts are set while the window may still be hidden, and what the listing tells
    // is shown before the dialog comes up.
    const SessionNotices notices = m_dialog.open(mode);
    showNotices(m_messages, notices);
    show();
    raise();
    activateWindow();
    // Saving starts by typing the name; loading by choosing from the list.
    if (m_name->isVisible()) {
        m_name->setFocus();
    } else {
        m_sessions->setFocus();
    }
}

void SessionDialogWindow::applyTexts(const SessionDialogTexts& texts) {
    setWindowTitle(texts.caption);
    m_heading->setText(texts.heading);
    m_accept->setText(texts.acceptButton);
    m_floppy->setText(texts.floppyBox);
    m_nameLabel->setVisible(texts.nameShown);
    m_name->setVisible(texts.nameShown);
}

void SessionDialogWindow::showSessionNames(const QStringList& names) {
    m_sessions->clear();
    m_sessions->addItems(names);
    // Unlike a combo box, the list selects nothing by itself when filled. The row change also
    // fills the summary from the model's session list, which must already hold these sessions.
    if (!names.isEmpty()) {
        m_sessions->setCurrentRow(0);
    }
}

int SessionDialogWindow::selectedRow() const {
    // The selection is asked for, not the current row: a row can stay current after Ctrl and a
    // click have deselected it, and then nothing is chosen.
    const QList<QListWidgetItem*> selected = m_sessions->selectedItems();
    return selected.isEmpty() ? -1 : m_sessions->row(selected.first());
}

QString SessionDialogWindow::nameText() const {
    return m_name->text();
}

void SessionDialogWindow::setNameText(const QString& text) {
    m_name->setText(text);
}

bool SessionDialogWindow::floppyBoxChecked() const {
    return m_floppy->isChecked();
}

void SessionDialogWindow::setFloppyBoxChecked(bool checked) {
    m_floppy->setChecked(checked);
}

void SessionDialogWindow::finish(const SessionNotices& notices) {
    // The order matters: what loading left to tell, then the action's own notices, then the saved
    // signal, and hiding last. A save that asked for both has its messages shown, emits saved and
    // then hides; an action that set no flag leaves the dialog open for another try.
    for (const UserMessage& message : describe(m_dialog.takeLoadNotices())) {
        m_messages.show(message);
    }
    showNotices(m_messages, notices);
    // Both flags are cleared as they are read, so the next action starts without them.
    if (std::exchange(m_saved, false)) {
        emit saved();
    }
    if (std::exchange(m_closing, false)) {
        hide();
    }
}

bool SessionDialogWindow::agreesToLoad() {
    // The question is asked only when accepting would load; a save goes ahead without it.
    return !m_dialog.wouldLoad() || m_messages.confirm(SessionTexts::loseCurrentSession);
}

} // namespace talvoro

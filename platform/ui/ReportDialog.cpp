/*
 * Builds a message dialog in code: icon and text on top, the report's lines below when there are
 * some, and one accept button. The icon label stays empty until setIcon() is called, which may be
 * done at any time after construction.
 */
#include "platform/ui/ReportDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvoro {

ReportDialog::ReportDialog(const QString& text, const QStringList& lines, QWidget* parent)
    : QDialog(parent), m_icon(new QLabel(this)) {
    setObjectName(QStringLiteral("dlgInforme"));
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("lblInforme"));
    // Plain text keeps characters such as "<" in the message from being read as markup.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addWidget(message, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // With no lines there is no view or caption, and the dialog keeps the size its layout asks
    // for.
    if (!lines.isEmpty()) {
        auto* view = new QPlainTextEdit(this);
        view->setObjectName(QStringLiteral("txtLineasInforme"));
        // Has to come before the interaction flags, since setReadOnly() sets flags of its own and
        // would undo them.
        view->setReadOnly(true);
        // Read-only text still takes the keyboard: arrows and Page keys move through it.
        view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        view->setTabChangesFocus(true);
        view->setPlainText(lines.join(u'\n'));
        view->setAccessibleName(QStringLiteral("Líneas del informe"));
        auto* caption =
            new QLabel(QStringLiteral("&Líneas del informe (%1):").arg(lines.size()), this);
        // The "&" in the caption works as a shortcut only through its buddy: Alt+L then puts the
        // focus in the view.
        caption->setBuddy(view);
        layout->addWidget(caption);
        layout->addWidget(view, 1);
        resize(640, 440);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdAceptar"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    ok->setFocus();
}

void ReportDialog::setIcon(QMessageBox::Icon icon) {
    // Question and no icon at all fall to the information picture.
    const QStyle::StandardPixmap pixmap =
        icon == QMessageBox::Critical  ? QStyle::SP_MessageBoxCritical
        : icon == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                       : QStyle::SP_MessageBoxInformation;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
}

} // namespace talvoro

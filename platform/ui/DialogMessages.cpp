/*
 * Shows modal boxes over the active window, each call returning once its box is closed. confirm is
 * choose with two fixed captions, so both turn the clicked button into an index the same way.
 * inform and choose build a QMessageBox, while report hands its text and lines to ReportDialog.
 */
#include "platform/ui/DialogMessages.h"

#include "platform/ui/ReportDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace talvoro {

namespace {

// A message that names no kind of its own is a notice: the box shows the information icon.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return QMessageBox::Information;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? kDefaultTitle : title;
}

// A message often names a guide's section, file or page: its text is shown as written, never
// read as markup.
void showAsWritten(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

} // namespace

void DialogMessages::inform(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), titleOrDefault(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    showAsWritten(box);
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

void DialogMessages::report(const QString& text, const QStringList& lines, const QString& title,
                            MessageIcon icon) {
    ReportDialog dialog(text, lines, QApplication::activeWindow());
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setIcon(boxIcon(icon));
    dialog.exec();
}

bool DialogMessages::confirm(const QString& text, const QString& title) {
    // Index 0 is Aceptar, the default button; index 1 is Cancelar, the escape button, so
    // dismissing the box with Escape gives false.
    return choose(text, title, {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}, 0, 1) == 0;
}

int DialogMessages::choose(const QString& text, const QString& title, const QStringList& buttons,
                           int defaultButton, int escapeButton) {
    QMessageBox box(QMessageBox::Question, titleOrDefault(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    showAsWritten(box);
    // Kept in the order of the captions, since the box may lay its buttons out differently on each
    // desktop; the result is a position in this list.
    QList<QPushButton*> pushButtons;
    for (const QString& caption : buttons) {
        pushButtons.append(box.addButton(caption, QMessageBox::ActionRole));
    }
    // value() gives a null pointer for an index outside the list, where at() would assert.
    box.setDefaultButton(pushButtons.value(defaultButton));
    box.setEscapeButton(pushButtons.value(escapeButton));
    box.exec();
    const int chosen = int(pushButtons.indexOf(box.clickedButton()));
    // indexOf gives -1 when the clicked button is none of these, and that counts as the escape
    // choice.
    return chosen >= 0 ? chosen : escapeButton;
}

} // namespace talvoro

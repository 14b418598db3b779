#include "platform/ui/DialogMessages.h"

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

} // namespace

void DialogMessages::inform(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), titleOrDefault(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

bool DialogMessages::confirm(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, titleOrDefault(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

} // namespace talvoro

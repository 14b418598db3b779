#include "platform/ui/DialogMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace talvoro {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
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
    QMessageBox box(QMessageBox::NoIcon, titleOrDefault(title), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

} // namespace talvoro

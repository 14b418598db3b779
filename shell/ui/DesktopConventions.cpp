#include "shell/ui/DesktopConventions.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

namespace talvoro {

namespace {

class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!enter || !button || !button->isEnabled() ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        button->animateClick();
        return true;
    }
};

} // namespace

void installDesktopConventions(QApplication& app) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/talvoro.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("talvoro"));
    app.installEventFilter(new EnterPressesFocusedButton(&app));
}

} // namespace talvoro

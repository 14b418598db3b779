#include "shell/ui/DesktopConventions.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

namespace talvoro {

namespace {

// The window's default push button that can be pressed now, if it has one.
QPushButton* defaultButton(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isEnabled() && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

// Enter presses the focused push button; on a choose-only list or a number field it presses the
// window's default button, as it would in a dialog (the number typed counts).
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        if (auto* button = qobject_cast<QPushButton*>(watched); button && button->isEnabled()) {
            button->animateClick();
            return true;
        }
        const auto* list = qobject_cast<QComboBox*>(watched);
        auto* number = qobject_cast<QAbstractSpinBox*>(watched);
        QWidget* field = list && !list->isEditable() ? static_cast<QWidget*>(watched) : number;
        if (QPushButton* fallback = field ? defaultButton(field->window()) : nullptr) {
            if (number) {
                number->interpretText();
            }
            fallback->click(); // at once, as a dialog presses its default button
            return true;
        }
        return false;
    }
};

// Qt gives a window made of a plain widget the role of a pane inside a window, so a screen
// reader would not present it as a window at all: such windows read as dialogs when they have an
// owner or are dialogs, as frames otherwise. Other widgets keep Qt's own interfaces.
QAccessibleInterface* plainWindowAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || className != widget->metaObject()->className() ||
        widget->metaObject()->superClass() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    const bool dialog = widget->windowType() == Qt::Dialog || widget->parentWidget();
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void installDesktopConventions(QApplication& app) {
    QAccessible::installFactory(plainWindowAccessible);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/talvoro.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("talvoro"));
    app.installEventFilter(new EnterPressesButtons(&app));
}

} // namespace talvoro

#include "platform/ui/SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace talvoro {

namespace {

QAccessibleInterface* noticeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("lblAviso"));
    // What it says often holds a guide's words (a section, a page's text): shown as written.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// Readers speak a notification as it appears: the line is shown afresh with each text.
void SpokenNotice::say(const QString& text) {
    setText(text);
    setAccessibleName(text);
    if (!window()->isVisible()) {
        return;
    }
    hide();
    show();
}

void describeCurrentChoice(QComboBox& list) {
    list.setAccessibleDescription(list.currentText());
    QObject::connect(&list, &QComboBox::currentTextChanged, &list,
                     [&list](const QString& text) { list.setAccessibleDescription(text); });
}

} // namespace talvoro

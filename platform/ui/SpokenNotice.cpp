#include "platform/ui/SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPainter>
#include <QStyle>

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
    // Hidden while it has nothing to say (a reader would announce an empty one as it shows),
    // its line kept free all the same.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

// Readers speak a notification as it appears: the line is shown afresh with each text.
void SpokenNotice::say(const QString& text) {
    setText(text);
    setAccessibleName(text);
    if (window()->isVisible()) {
        hide();
    }
    show();
}

void SpokenNotice::withdraw() {
    hide();
    setText(QString());
    setAccessibleName(QString());
}

// One line high whatever it holds, empty or long, so a notice coming or going moves nothing.
QSize SpokenNotice::sizeHint() const {
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    return QSize(fontMetrics().horizontalAdvance(text().simplified()), fontMetrics().height())
        .grownBy(margins);
}

QSize SpokenNotice::minimumSizeHint() const {
    return QSize(0, sizeHint().height());
}

void SpokenNotice::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QString line =
        fontMetrics().elidedText(text().simplified(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), line, foregroundRole());
}

void describeCurrentChoice(QComboBox& list) {
    list.setAccessibleDescription(list.currentText());
    QObject::connect(&list, &QComboBox::currentTextChanged, &list,
                     [&list](const QString& text) { list.setAccessibleDescription(text); });
}

} // namespace talvoro

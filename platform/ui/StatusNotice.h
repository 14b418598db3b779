#pragma once

#include <QObject>
#include <QString>

class QStatusBar;
class QTimer;

namespace talvoro {

// A short notice in a window's status bar ("Sesión guardada") that goes away by itself after a
// few seconds, unless something else is shown there by then. The timer may be given, so that a
// test drives it by hand; a notice of the status bar is found again by notice().
class StatusNotice : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownMilliseconds = 4000;

    explicit StatusNotice(QStatusBar* bar, QTimer* timer = nullptr);

    // The status bar's notice, made on first use.
    static StatusNotice* notice(QStatusBar* bar);

    void show(const QString& text);
    // What the timer does when it runs out: the notice goes, if it is still on show.
    void expire();
    QTimer* timer() const { return m_timer; }

private:
    QStatusBar* m_bar;
    QTimer* m_timer;
    QString m_text;
};

} // namespace talvoro

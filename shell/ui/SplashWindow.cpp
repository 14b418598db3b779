/*
 * Shows a frameless picture until the timer, a key or a click calls leave(), which stops the
 * timer, emits finished() and closes the window; closing also deletes it.
 */
#include "shell/ui/SplashWindow.h"

#include "shell/ui/WindowPlacement.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoro {

namespace {

constexpr int kSplashWidth = 494;
constexpr int kSplashHeight = 370;
constexpr int kSplashMilliseconds = 2000;

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("frmEntrada"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kSplashWidth, kSplashHeight);
    // A plain widget takes no focus by default, and without it no key would reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgEntrada"));
    picture->setPixmap(QPixmap(QStringLiteral(":/splash.png")));
    picture->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);

    m_timer->setObjectName(QStringLiteral("timer"));
    m_timer->setInterval(kSplashMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::leave);
    // The time runs from construction, not from the first show.
    m_timer->start();
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreOnScreen(*this);
    activateWindow();
    setFocus();
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    leave();
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    leave();
}

void SplashWindow::leave() {
    // A key and a click can both arrive before the window is gone. The flag is set before
    // finished() is emitted, so even a slot that leads back here does not announce it twice.
    if (m_left) {
        return;
    }
    m_left = true;
    m_timer->stop();
    emit finished();
    close();
}

} // namespace talvoro

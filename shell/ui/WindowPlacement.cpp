/*
 * Centres a window in its screen's available area, and brings the program's visible windows to the
 * front.
 */
#include "shell/ui/WindowPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace talvoro {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // The frame includes the title bar, and move() places that same outer corner: a 640 by 520
    // frame in a 1920 by 1040 area at 0,0 goes to 640,260.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void bringProgramToFront() {
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        if (window->isMinimized()) {
            window->showNormal();
        }
        window->raise();
        if (qobject_cast<QMainWindow*>(window)) {
            main = window;
        }
    }
    // Only one window can be active, so the last visible main window in the list gets the focus;
    // without one, the windows are only raised.
    if (main) {
        main->activateWindow();
    }
}

} // namespace talvoro

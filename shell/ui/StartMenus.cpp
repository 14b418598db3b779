/*
 * Puts two entries straight on the menu bar, with no drop-down, so a click runs the callback at
 * once. The window is the context of both connections: they end with it, and what the callbacks
 * capture must live that long.
 */
#include "shell/ui/StartMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace talvoro {

void addHelpAndExitMenus(QMainWindow& window, const std::function<void()>& help,
                         const std::function<void()>& exit) {
    QAction* helpAction = window.menuBar()->addAction(QStringLiteral("&Ayuda"));
    helpAction->setObjectName(QStringLiteral("mnuAyuda"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    helpAction->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(helpAction, &QAction::triggered, &window, help);

    QAction* exitAction = window.menuBar()->addAction(QStringLiteral("&Salir"));
    exitAction->setObjectName(QStringLiteral("mnuSalir"));
    QObject::connect(exitAction, &QAction::triggered, &window, exit);
}

} // namespace talvoro

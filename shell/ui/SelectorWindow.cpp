/*
 * Builds the start window: two stacked buttons and a menu bar, with every choice passed on as a
 * signal. Nothing is opened or imported here; whoever connects to the signals does the work. The
 * constructor wires everything once, and each showing then fits the width to the menus and centres
 * the window.
 */
#include "shell/ui/SelectorWindow.h"

#include "shell/ui/StartMenus.h"
#include "shell/ui/WindowPlacement.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvoro {

SelectorWindow::SelectorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmSelector"));
    setWindowTitle(QStringLiteral("Ingreso al simulador"));
    // Closing frees the window, so it must be created with new, and a plain pointer kept elsewhere
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->setSpacing(16);
    auto* newSession = new QPushButton(QStringLiteral("Iniciar nueva sesión"), central);
    newSession->setObjectName(QStringLiteral("cmbNuevaSesion"));
    auto* loadSession = new QPushButton(QStringLiteral("Cargar sesión salvada"), central);
    loadSession->setObjectName(QStringLiteral("cmbCargarSesion"));
    for (QPushButton* button : {newSession, loadSession}) {
        button->setMinimumSize(260, 44);
        layout->addWidget(button);
    }
    setCentralWidget(central);
    QAction* import = menuBar()->addAction(QStringLiteral("&Importar banco de preguntas…"));
    import->setObjectName(QStringLiteral("mnuImportar"));
    connect(import, &QAction::triggered, this, &SelectorWindow::importRequested);
    addHelpAndExitMenus(
        *this, [this] { emit helpRequested(); }, [this] { emit exitRequested(); });
    newSession->setFocus();

    connect(newSession, &QPushButton::clicked, this, &SelectorWindow::newSessionRequested);
    connect(loadSession, &QPushButton::clicked, this, &SelectorWindow::loadSessionRequested);
}

void SelectorWindow::showEvent(QShowEvent* event) {
    // Every menu in view at the font of the day: the window is never narrower than its menus.
    setMinimumWidth(menuBar()->sizeHint().width());
    QMainWindow::showEvent(event);
    // Centring comes last because it depends on the width set above; widening afterwards would
    // leave the window off centre.
    centreOnScreen(*this);
}

} // namespace talvoro

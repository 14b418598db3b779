/*
 * Builds the window for choosing a guide and the way to take it, and turns its buttons and menus
 * into signals, leaving every further step to whoever listens. The owner fills it with setGuides
 * before showing it; from then on a guide is known by its position in the list, which the
 * continue, history and statistics requests carry. The mode and time limit don't travel with the
 * continue request: the listener reads them through modeChoice().
 */
#include "shell/ui/ConfiguratorWindow.h"

#include "platform/ui/SpokenNotice.h"
#include "shell/GuideCatalog.h"
#include "shell/ui/StartMenus.h"
#include "shell/ui/WindowPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace talvoro {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The list joins no layout, so without hide() it would appear over the window's top left corner
// when the parent is shown.
QListWidget* makeHiddenList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->hide();
    return list;
}

} // namespace

ConfiguratorWindow::ConfiguratorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmConfigurador"));
    setWindowTitle(QStringLiteral("Iniciar nueva sesión"));
    // Closing destroys the window, so a pointer kept elsewhere must notice that, as QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(14);
    auto* heading = new QLabel(QStringLiteral("Iniciar nueva sesión"), central);
    heading->setObjectName(QStringLiteral("lblIniciarSesion"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* choiceRow = new QHBoxLayout;
    auto* choiceLabel = new QLabel(QStringLiteral("Selección del examen :"), central);
    choiceLabel->setObjectName(QStringLiteral("lblSeleccionGuia"));
    m_guides = new QComboBox(central);
    m_guides->setObjectName(QStringLiteral("cmbSeleccionGuia"));
    m_guides->setEditable(false);
    m_guides->setMinimumWidth(280);
    choiceLabel->setBuddy(m_guides);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(m_guides, 1);
    layout->addLayout(choiceRow);
    m_mode = new ExamModeChoice(central);
    layout->addWidget(m_mode);

    auto* buttons = new QHBoxLayout;
    m_return = makeButton(central, "cmdRegresar", QStringLiteral("Regresar"));
    auto* beforeStart = makeButton(central, "cmdAntesEmpezar", QStringLiteral("Antes de empezar"));
    auto* history = makeButton(central, "cmdHistorial", QStringLiteral("&Historial"));
    auto* statistics = makeButton(central, "cmdEstadisticas", QStringLiteral("&Estadísticas"));
    auto* proceed = makeButton(central, "cmdContinuar", QStringLiteral("Continuar"));
    // A main window doesn't act on a default button by itself: the application's event filter
    // finds this one when Enter is pressed in the guide list or the minutes field. It must be
    // enabled and visible then, and the list must stay non-editable.
    proceed->setDefault(true); // Enter on the guide list continues
    buttons->addWidget(m_return);
    buttons->addStretch();
    buttons->addWidget(beforeStart);
    buttons->addWidget(history);
    buttons->addWidget(statistics);
    buttons->addWidget(proceed);
    layout->addLayout(buttons);

    m_folderList = makeHiddenList(central, "LstDirGuia");
    m_fileList = makeHiddenList(central, "LstFileGuia");
    setCentralWidget(central);
    addHelpAndExitMenus(
        *this, [this] { emit helpRequested(); }, [this] { emit exitRequested(); });
    m_guides->setFocus();
    // The guide chosen is said as the list changes.
    auto* notice = new SpokenNotice(this);
    statusBar()->addWidget(notice, 1);
    describeCurrentChoice(*m_guides);
    // activated comes only from the user's choice, so filling the list in setGuides says nothing.
    connect(m_guides, qOverload<int>(&QComboBox::activated), notice,
            [this, notice] { notice->say(m_guides->currentText()); });
    connect(m_mode, &ExamModeChoice::modeChosen, notice, &SpokenNotice::say);

    // The position is read at the click; with no guides listed it is -1, and the listener receives
    // that.
    connect(proceed, &QPushButton::clicked, this,
            [this] { emit continueRequested(m_guides->currentIndex()); });
    connect(m_return, &QPushButton::clicked, this, &ConfiguratorWindow::returnRequested);
    connect(beforeStart, &QPushButton::clicked, this, &ConfiguratorWindow::beforeStartRequested);
    connect(history, &QPushButton::clicked, this,
            [this] { emit historyRequested(m_guides->currentIndex()); });
    connect(statistics, &QPushButton::clicked, this,
            [this] { emit statisticsRequested(m_guides->currentIndex()); });
}

// Replaces the contents of all three lists, so it can be called again with a new catalog. The
// choice is set last because clearing loses the selection and the first item added becomes
// current: a choice of 2 among three guides ends on the third, and a position outside the list
// leaves none selected.
void ConfiguratorWindow::setGuides(const QVector<GuideFolderEntry>& catalog, int choice) {
    m_folderList->clear();
    for (int i = 0; i < tableCount(catalog); ++i) {
        m_folderList->addItem(catalog.at(i).folder);
    }
    const QStringList names = guideListEntries(catalog);
    m_fileList->clear();
    m_fileList->addItems(names);
    m_guides->clear();
    m_guides->addItems(names);
    m_guides->setCurrentIndex(choice);
}

// Call it before the window is shown: the size is fixed in showEvent from the buttons visible at
// that moment.
void ConfiguratorWindow::setReturnVisible(bool visible) {
    m_return->setVisible(visible);
}

void ConfiguratorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A fixed border: the window keeps the size its contents need.
    setFixedSize(sizeHint());
    // Placed after the size is fixed, so that the final size is the one centred.
    centreOnScreen(*this);
}

} // namespace talvoro

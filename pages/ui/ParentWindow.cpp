/*
 * Shows an HTML view above a close button and takes its title and visibility from the shared
 * controls. Closing is a round trip: the window only emits closeRequested, and it hides when the
 * controls report a change with windowVisible false.
 */
#include "pages/ui/ParentWindow.h"

#include "pages/ParentControls.h"
#include "pages/ui/HtmlView.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoro {

ParentWindow::ParentWindow(ParentControls& controls, MessagePort* messages, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_controls(controls),
      m_view(new HtmlView(QStringLiteral("webPadre"), messages, this)) {
    setObjectName(QStringLiteral("frmPadre"));
    m_view->setViewName(QStringLiteral("Texto o instrucción"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmbCerrar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 560);
    connect(close, &QPushButton::clicked, this, &ParentWindow::closeRequested);
    // Escape goes through the button's click, so both share the one connection to closeRequested.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, close,
            &QPushButton::click);
    connect(&m_controls, &ParentControls::changed, this, &ParentWindow::mirror);
    // Takes over the state the controls already hold; the connection above brings only later
    // changes.
    mirror();
}

void ParentWindow::mirror() {
    setWindowTitle(m_controls.windowCaption);
    setVisible(m_controls.windowVisible);
}

void ParentWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close does what "Cerrar" does, so the check box follows.
    event->ignore();
    emit closeRequested();
}

} // namespace talvoro

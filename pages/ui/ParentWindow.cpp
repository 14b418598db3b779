#include "pages/ui/ParentWindow.h"

#include "exam/ExamContext.h"
#include "pages/Navigation.h"
#include "pages/ui/HtmlView.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ParentWindow::ParentWindow(ExamContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_view(new HtmlView(QStringLiteral("webPadre"), context.messages, this)) {
    setObjectName(QStringLiteral("frmPadre"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmbCerrar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 560);
    connect(close, &QPushButton::clicked, this, [this] { closeParentWindow(m_context); });
    connect(&m_context.parent, &ParentControls::changed, this, &ParentWindow::mirror);
    mirror();
}

void ParentWindow::mirror() {
    setWindowTitle(m_context.parent.windowCaption);
    setVisible(m_context.parent.windowVisible);
}

void ParentWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close does what "Cerrar" does, so the check box follows.
    event->ignore();
    closeParentWindow(m_context);
}

/*
 * Builds a read-only page from built-in HTML once, in the constructor, and afterwards only shows
 * and hides it. The button and Escape share one path, through the button's click to hide(), so the
 * widgets and their text are kept for the next show, which centres the window again.
 */
#include "shell/ui/BeforeStartWindow.h"

#include "shell/ui/ContentText.h"
#include "shell/ui/WindowPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace talvoro {

BeforeStartWindow::BeforeStartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmAntesEmpezar"));
    setWindowTitle(QStringLiteral("Antes de empezar"));
    // A window beside the others: it does not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 520);

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("rtbPresentacion"));
    text->setReadOnly(true);
    // Links stay inert; a click on one would otherwise replace the presentation with the link's
    // target.
    text->setOpenLinks(false);
    text->setHtml(resourceText(QStringLiteral(":/presentacion.html")));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, close,
            &QPushButton::click);
}

void BeforeStartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreOnScreen(*this);
}

} // namespace talvoro

#include "shell/ui/HelpWindow.h"

#include "platform/ui/ReadableDocument.h"
#include "platform/ui/SpokenNotice.h"
#include "shell/ui/ContentText.h"
#include "shell/ui/WindowPlacement.h"

#include <QFileInfo>
#include <QShortcut>
#include <QVBoxLayout>

namespace talvoro {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmAyuda"));
    setWindowTitle(QStringLiteral("Ayuda"));
    // A window beside the others: it does not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 600);
    m_text = new ReadableDocument(this);
    m_text->setObjectName(QStringLiteral("txtAyuda"));
    m_text->setAccessibleName(QStringLiteral("Texto de la ayuda"));
    m_text->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    auto* notice = new SpokenNotice(this);
    notice->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(notice);
    connect(m_text, &ReadableDocument::placeSaid, notice, &SpokenNotice::say);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreOnScreen(*this);
    m_text->setFocus(Qt::ActiveWindowFocusReason); // read from its start, line by line
}

bool HelpWindow::showFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        return false;
    }
    // Pictures and pages the help refers to lie beside it.
    m_text->setSearchPaths({file.absolutePath()});
    m_text->showPage(programFileText(path));
    return true;
}

} // namespace talvoro

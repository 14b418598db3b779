/*
 * Shows how far a copy has come and takes the request to stop it. The window runs no loop of its
 * own: the copying code opens it, reports files and calls processPendingEvents, which gives
 * repaints and clicks their turn. A click on "Cancelar" reaches that code through the shared
 * model's flag. Closing hides the window, so the same one can be opened again.
 */
#include "sessions/ui/CopyFilesWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvoro {

namespace {

QLabel* boldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

CopyFilesWindow::CopyFilesWindow(ExamModel& model, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_model(model), m_file(new QLabel(this)),
      m_progress(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmCopyFiles"));
    setWindowTitle(QStringLiteral("Copiando archivos"));
    setWindowModality(Qt::ApplicationModal);
    m_file->setObjectName(QStringLiteral("lblArchivo"));
    m_file->setTextFormat(Qt::PlainText);
    m_progress->setObjectName(QStringLiteral("pbCopy"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cmdCancelar"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(QStringLiteral("Esta operación puede tardar varios minutos"),
                                "lblAdvertencia", this));
    layout->addWidget(boldLabel(QStringLiteral("Copiando archivo :"), "lblEtiquetaArchivo", this));
    layout->addWidget(m_file);
    layout->addWidget(m_progress);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    resize(420, sizeHint().height());

    connect(cancel, &QPushButton::clicked, this, [this] { m_model.copyCancelled = true; });
}

void CopyFilesWindow::open(int maximum) {
    // A range of 0 to 0 makes the bar show a busy state instead of a share; a negative maximum
    // ends up there too.
    m_progress->setRange(0, qMax(maximum, 0));
    m_progress->setValue(0);
    m_file->clear();
    show();
    raise();
}

void CopyFilesWindow::processPendingEvents() {
    QCoreApplication::processEvents();
}

void CopyFilesWindow::showFile(const QString& fileName, int counter) {
    m_file->setText(fileName);
    // QProgressBar ignores a value outside its range, so a counter past the maximum is held at the
    // end: 12 of 10 shows a full bar.
    m_progress->setValue(qMin(counter, m_progress->maximum()));
}

void CopyFilesWindow::close() {
    hide();
}

} // namespace talvoro

#include "shell/ui/ImportProgressDialog.h"

#include <QLabel>
#include <QProgressDialog>

namespace talvoro {

ImportProgressDialog::ImportProgressDialog(QWidget* parent) : m_parent(parent) {}

ImportProgressDialog::~ImportProgressDialog() {
    delete m_dialog.data();
}

// Shown at once and modal, so nothing else in the program starts while the import runs.
void ImportProgressDialog::start(const QString& guideName) {
    m_guideName = guideName;
    m_dialog = new QProgressDialog(m_parent);
    m_dialog->setObjectName(QStringLiteral("dlgProgresoImportacion"));
    m_dialog->setWindowTitle(QStringLiteral("Importar banco de preguntas"));
    m_dialog->setCancelButtonText(QStringLiteral("Cancelar"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(420); // the label grows as the counts do
    // The label names the guide, a bank's words: shown as written.
    auto* label = new QLabel(m_dialog);
    label->setTextFormat(Qt::PlainText);
    m_dialog->setLabel(label);
    m_dialog->setRange(0, 0);
    m_dialog->setLabelText(QStringLiteral("Leyendo los bancos de preguntas…"));
    // Escape only hides a dialog; here it stops the import like "Cancelar".
    QObject::connect(m_dialog, &QDialog::rejected, m_dialog, &QProgressDialog::cancel);
    m_dialog->show();
}

bool ImportProgressDialog::update(qsizetype done, qsizetype total) {
    if (!m_dialog) {
        return false;
    }
    if (total > 0) {
        m_dialog->setRange(0, int(total));
        m_dialog->setValue(int(done));
        m_dialog->setLabelText(QStringLiteral("Escribiendo la guía «%1»: pregunta %2 de %3…")
                                   .arg(m_guideName)
                                   .arg(done)
                                   .arg(total));
    }
    return !m_dialog->wasCanceled();
}

void ImportProgressDialog::finish() {
    delete m_dialog.data();
}

} // namespace talvoro

#pragma once

#include "shell/ImportProgressView.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace talvoro {

// The small dialog that shows an import's progress over the start window, with "Cancelar".
class ImportProgressDialog : public ImportProgressView {
public:
    explicit ImportProgressDialog(QWidget* parent);
    ~ImportProgressDialog() override;

    void start(const QString& guideName) override;
    bool update(qsizetype done, qsizetype total) override;
    void finish() override;

private:
    QWidget* m_parent;
    QPointer<QProgressDialog> m_dialog;
    QString m_guideName;
};

} // namespace talvoro

#pragma once

#include "sessions/FloppyTransfer.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace talvoro {

// The copy window (objectName frmCopyFiles): the progress of a copy to or from removable media. It
// is shown without blocking the copy loop, but it keeps the other windows from taking input while
// files are copied, so nothing can start a second save or load under a running copy. "Cancelar"
// sets copyCancelled.
class CopyFilesWindow : public QWidget, public CopyProgressView {
    Q_OBJECT
public:
    CopyFilesWindow(ExamModel& model, QWidget* parent);

    void open(int maximum) override;
    void processPendingEvents() override;
    void showFile(const QString& fileName, int counter) override;
    void close() override;

private:
    ExamModel& m_model;
    QLabel* m_file;
    QProgressBar* m_progress;
};

} // namespace talvoro

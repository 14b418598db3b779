#pragma once

#include <QWidget>

namespace talvoro {

// The dedication window (objectName frmHide): four lines, one per label.
class DedicationWindow : public QWidget {
    Q_OBJECT
public:
    explicit DedicationWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace talvoro

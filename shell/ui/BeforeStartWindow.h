#pragma once

#include <QWidget>

namespace talvoro {

// The presentation window (objectName frmAntesEmpezar): the presentation text of the practice
// guide; "Cerrar" and Escape only hide it.
class BeforeStartWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeforeStartWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace talvoro

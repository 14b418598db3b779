#pragma once

#include "exam/ExamMode.h"

#include <QWidget>

class QComboBox;
class QSpinBox;

namespace talvoro {

// The choice of the way a new session is taken (objectName cmbModo): "Examen", the default,
// "Estudio" or "Simulacro", and for a mock exam its time limit in minutes (spnMinutos), which
// is open to change only then.
class ExamModeChoice : public QWidget {
    Q_OBJECT
public:
    explicit ExamModeChoice(QWidget* parent = nullptr);

    ExamMode mode() const;
    int minutes() const;

signals:
    void modeChosen(const QString& description); // what the way chosen is, to be said

private:
    QComboBox* m_modes;
    QSpinBox* m_minutes;
};

} // namespace talvoro

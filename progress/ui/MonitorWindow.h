#pragma once

#include "exam/Color.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace talvoro {

class MonitorState;

// The monitor (objectName frmMonitor): elapsed time and running statistics of the exam; "Cerrar",
// Escape and the window's close only hide it. Each value is labelled by its title. A change of the
// state changes only the labels whose captions changed.
class MonitorWindow : public QWidget {
    Q_OBJECT
public:
    explicit MonitorWindow(MonitorState& state, QWidget* parent = nullptr);

private:
    void mirror();
    void nameReadings();

    // A title and the labels that show its value.
    struct Reading {
        QLabel* title;
        QList<QLabel*> parts;
    };

    MonitorState& m_state;
    QList<QLabel*> m_values;
    QList<Reading> m_readings;
    std::optional<Color> m_gradeColor; // the colour on show; none before the first mirror
};

} // namespace talvoro

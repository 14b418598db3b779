#pragma once

#include <QWidget>

class QLabel;

namespace talvoro {

class MonitorState;

// frmMonitor: elapsed time and running statistics of the exam; "Cerrar", Escape and the
// window's close only hide it. Each value is labelled by its title.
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
};

} // namespace talvoro

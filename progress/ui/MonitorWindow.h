#pragma once

#include <QWidget>

class QLabel;

namespace talvoro {

class MonitorState;

// frmMonitor: elapsed time and running statistics of the exam; "Cerrar" only hides it.
class MonitorWindow : public QWidget {
    Q_OBJECT
public:
    explicit MonitorWindow(MonitorState& state, QWidget* parent = nullptr);

private:
    void mirror();

    MonitorState& m_state;
    QList<QLabel*> m_values;
};

} // namespace talvoro

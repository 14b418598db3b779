#pragma once

#include "results/AttemptRecord.h"

#include <QPointF>
#include <QWidget>

class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableView;
class QValueAxis;

namespace talvoro {

class AttemptTableModel;

// frmHistorial, "Historial de <guide name>": the share of right answers of each attempt as a
// line for the whole guide and one per section, each switched on and off by its check box; the
// attempts as a table below; a sentence naming the weakest section of the last three attempts.
// Without attempts it says so in one line. "Repasar errores" asks for a retake of the last
// attempt; "Cerrar" and Escape close the window.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // The guide's attempts, oldest first.
    void showHistory(const QString& guideName, const QVector<Attempt>& attempts);

signals:
    void retakeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildChart();
    static QList<QPointF> linePoints(const QVector<Attempt>& attempts, const QString& section);
    QLineSeries* line(int i);
    void fillChart(const QVector<Attempt>& attempts);

    QLabel* m_empty;
    QChartView* m_chart;
    QWidget* m_lineSwitches;
    QValueAxis* m_attemptAxis = nullptr;
    QList<QLineSeries*> m_lines;  // the whole guide's, then one per section
    QList<QCheckBox*> m_switches; // each line's check box
    QTableView* m_table;
    AttemptTableModel* m_attempts;
    QLabel* m_weakest;
    QPushButton* m_retake;
};

} // namespace talvoro

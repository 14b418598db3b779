#pragma once

#include "results/AttemptRecord.h"

#include <QWidget>

class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;

namespace talvoro {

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
    void fillChart(const QVector<Attempt>& attempts);
    void fillTable(const QVector<Attempt>& attempts);
    QLineSeries* addLine(const QString& name, const QVector<Attempt>& attempts,
                         const QString& section);

    QLabel* m_empty;
    QChartView* m_chart;
    QWidget* m_lineSwitches;
    QTableWidget* m_table;
    QLabel* m_weakest;
    QPushButton* m_retake;
};

} // namespace talvoro

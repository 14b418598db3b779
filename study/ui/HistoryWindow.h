#pragma once

#include "study/AttemptRecord.h"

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
// attempt, "Repaso del día" for the questions due today, "Revisar intento" for the review of the
// selected attempt (the last unless another is selected); "Cerrar" and Escape close the window.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // The guide's attempts, oldest first.
    void showHistory(const QString& guideName, const QVector<Attempt>& attempts);
    // "N preguntas para hoy · M dominadas de T", and by attempt row the time of each section.
    void showStudy(const QString& scheduleSentence, const QStringList& sectionTimes);
    // How often the answers marked "Dudo" were right; hidden while the sentence is empty.
    void showDoubtCalibration(const QString& sentence);

    // The attempt "Revisar intento" is for, by its row; -1 without attempts.
    int selectedAttempt() const;

signals:
    void retakeRequested();
    void dayReviewRequested();
    void attemptReviewRequested(int attempt);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildChart();
    void fitToContents();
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
    QLabel* m_study;
    QLabel* m_sectionTimes;
    QLabel* m_doubts;
    QStringList m_sectionTimesByRow;
    QPushButton* m_dayReview;
    QPushButton* m_review;
};

} // namespace talvoro

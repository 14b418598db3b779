#pragma once

#include "study/StudyStatistics.h"

#include <QWidget>

class QBarSet;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QValueAxis;

namespace talvoro {

// frmEstadisticas, "Estadísticas de <guide name>": a sentence of what is due today and mastered;
// then two pages. "Por día": a chart of the questions answered, the "% de aciertos" and the
// questions mastered on each day studied, and the same figures as a table. "Próximos 30 días":
// a bar chart of the reviews due each day from today, and the same as a table. Without attempts
// it says so in one line. "Cerrar" and Escape close the window.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    void showStatistics(const GuideStatistics& guide);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildDaysPage();
    QWidget* buildForecastPage();
    void fillDays(const QVector<StudyDay>& days);
    void fillForecast(const QVector<DueDay>& forecast);
    void followDesktopColours();
    void fitChartsToFont();

    QLabel* m_summary;
    QLabel* m_empty;
    QTabWidget* m_pages;
    QChartView* m_daysChart = nullptr;
    QDateTimeAxis* m_dayAxis = nullptr;
    QValueAxis* m_countAxis = nullptr;
    QLineSeries* m_answered = nullptr;
    QLineSeries* m_percent = nullptr;
    QLineSeries* m_mastered = nullptr;
    QTableView* m_daysTable = nullptr;
    QStandardItemModel* m_daysRows = nullptr;
    QChartView* m_forecastChart = nullptr;
    QValueAxis* m_forecastDayAxis = nullptr;
    QValueAxis* m_reviewAxis = nullptr;
    QBarSet* m_reviews = nullptr;
    QTableView* m_forecastTable = nullptr;
    QStandardItemModel* m_forecastRows = nullptr;
};

} // namespace talvoro

#pragma once

#include "progress/SectionProgress.h"

#include <QWidget>

class QChartView;
class QTableWidget;

namespace talvoro {

// frmAvanceSeccion, "Avance por sección": per section and for the whole exam the questions,
// those answered, those right, points earned of possible and the share right of those
// answered, beside a bar of right, wrong and unanswered questions per row. A click on the
// "% de aciertos" heading puts the weakest section first; one on "Sección" goes back to guide
// order. "Cerrar" and Escape only hide it.
class SectionProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionProgressWindow(QWidget* parent = nullptr);

    // Shows the figures; the same figures again change nothing.
    void showProgress(const SectionProgress& progress);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sortBy(int column);
    void fillTable();
    void fillChart();
    void fitTable();
    QVector<int> rowOrder() const;

    QTableWidget* m_table;
    QChartView* m_chart;
    SectionProgress m_progress;
    bool m_weakestFirst = false;
};

} // namespace talvoro

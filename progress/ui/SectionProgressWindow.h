#pragma once

#include "progress/SectionProgress.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QTableWidget;
class QValueAxis;

namespace talvoro {

// "Avance por sección" (objectName frmAvanceSeccion): per section and for the whole exam the
// questions, those answered, those right, points earned of possible and the share right of those
// answered, beside a bar of right, wrong and unanswered questions per row. A click on the
// "% de aciertos" heading puts the weakest section first; one on "Sección" goes back to guide
// order. "Cerrar" and Escape only hide it.
class SectionProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionProgressWindow(QWidget* parent = nullptr);

    // Shows the figures, changing only the cells and bars of rows whose figures changed; the
    // same figures again change nothing.
    void showProgress(const SectionProgress& progress);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sortBy(int column);
    void buildChart();
    void showRows();
    void fitTable();
    void followDesktopColours();
    QVector<int> rowOrder() const;

    QTableWidget* m_table;
    QChartView* m_chart;
    QBarSet* m_right = nullptr;
    QBarSet* m_wrong = nullptr;
    QBarSet* m_open = nullptr;
    QBarCategoryAxis* m_rowAxis = nullptr;
    QValueAxis* m_countAxis = nullptr;
    SectionProgress m_progress;
    QVector<SectionProgressRow> m_shown; // the rows on show, in table order
    bool m_weakestFirst = false;
};

} // namespace talvoro

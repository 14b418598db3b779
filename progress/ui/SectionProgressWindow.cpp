#include "progress/ui/SectionProgressWindow.h"

#include "progress/ui/ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace talvoro {

namespace {

enum Column { Name, Questions, Answered, Correct, Points, Percent, ColumnCount };

const QString kTotal = QStringLiteral("Total");

QTableWidgetItem* cellItem(const QString& text, bool bold, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

void fillRow(QTableWidget* table, int row, const SectionProgressRow& figures, bool bold) {
    const QLocale locale;
    const auto number = [&](int value) {
        return cellItem(locale.toString(value), bold, Qt::AlignRight);
    };
    table->setItem(row, Name, cellItem(figures.name, bold, Qt::AlignLeft));
    table->setItem(row, Questions, number(figures.questions));
    table->setItem(row, Answered, number(figures.answered));
    table->setItem(row, Correct, number(figures.correct));
    table->setItem(row, Points,
                   cellItem(QStringLiteral("%1 de %2")
                                .arg(locale.toString(figures.pointsEarned),
                                     locale.toString(figures.pointsPossible)),
                            bold, Qt::AlignRight));
    QTableWidgetItem* percent =
        figures.answered == 0
            ? cellItem(QStringLiteral("—"), bold, Qt::AlignRight)
            : cellItem(locale.toString(figures.percentCorrect(), 'f', 1) + QStringLiteral(" %"),
                       bold, Qt::AlignRight);
    if (figures.answered == 0) {
        percent->setData(Qt::AccessibleTextRole, QStringLiteral("nada contestado"));
    }
    table->setItem(row, Percent, percent);
}

QBarSet* barSet(const QString& label, const QColor& designColor, const QPalette& palette) {
    auto* set = new QBarSet(label);
    const QColor color = standingOut(designColor, palette);
    set->setColor(color);
    set->setBorderColor(color);
    return set;
}

} // namespace

SectionProgressWindow::SectionProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_table(new QTableWidget(0, ColumnCount, this)),
      m_chart(new QChartView(this)) {
    setObjectName(QStringLiteral("frmAvanceSeccion"));
    setWindowTitle(QStringLiteral("Avance por sección"));

    m_table->setObjectName(QStringLiteral("grdAvance"));
    m_table->setAccessibleName(QStringLiteral("Avance por sección"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Sección"), QStringLiteral("Preguntas"),
                                        QStringLiteral("Contestadas"), QStringLiteral("Aciertos"),
                                        QStringLiteral("Puntos"), QStringLiteral("% de aciertos")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(Name, Qt::AscendingOrder);
    header->setToolTip(QStringLiteral("«% de aciertos» ordena de la sección más débil a la más "
                                      "fuerte; «Sección» vuelve al orden de la guía."));
    connect(header, &QHeaderView::sectionClicked, this, &SectionProgressWindow::sortBy);

    m_chart->setObjectName(QStringLiteral("chtAvance"));
    m_chart->setAccessibleName(QStringLiteral("Gráfica del avance por sección"));
    m_chart->setAccessibleDescription(
        QStringLiteral("Barras de preguntas correctas, incorrectas y sin contestar de cada fila "
                       "de la tabla, en el mismo orden; las cifras están en la tabla."));
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumWidth(300);

    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    // The table above the chart, each as wide as the table's columns need: the window grows
    // with the font instead of cutting a column or a name, and stays narrow beside the exam.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 0);
    layout->addWidget(m_chart, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
}

// Every column and row in view at any font size: the table is never smaller than its cells,
// and the chart keeps room for a readable bar and name per row.
void SectionProgressWindow::fitTable() {
    const QHeaderView* header = m_table->horizontalHeader();
    m_table->setMinimumWidth(header->length() + 2 * m_table->frameWidth() +
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_table->setMinimumHeight(header->height() + m_table->verticalHeader()->length() +
                              2 * m_table->frameWidth());
    m_chart->setMinimumHeight(qMax(200, (m_table->rowCount() * 3 + 5) * fontMetrics().height()));
}

void SectionProgressWindow::showProgress(const SectionProgress& progress) {
    if (progress == m_progress && m_table->rowCount() == progress.sections.size() + 1) {
        return;
    }
    m_progress = progress;
    m_progress.total.name = kTotal;
    fillTable();
    fillChart();
    fitTable();
}

void SectionProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SectionProgressWindow::sortBy(int column) {
    if (column != Name && column != Percent) {
        // Only the two orders the window knows; the indicator stays where it was.
        m_table->horizontalHeader()->setSortIndicator(m_weakestFirst ? Percent : Name,
                                                      Qt::AscendingOrder);
        return;
    }
    m_weakestFirst = column == Percent;
    m_table->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    fillTable();
    fillChart();
}

QVector<int> SectionProgressWindow::rowOrder() const {
    if (m_weakestFirst) {
        return weakestFirst(m_progress.sections);
    }
    QVector<int> order;
    for (int s = 0; s < m_progress.sections.size(); ++s) {
        order.append(s);
    }
    return order;
}

// The sections in the chosen order, then the total, which never moves.
void SectionProgressWindow::fillTable() {
    const QVector<int> order = rowOrder();
    m_table->setRowCount(int(order.size()) + 1);
    for (int row = 0; row < order.size(); ++row) {
        fillRow(m_table, row, m_progress.sections[order[row]], false);
    }
    fillRow(m_table, int(order.size()), m_progress.total, true);
}

void SectionProgressWindow::fillChart() {
    auto* right = barSet(QStringLiteral("Correctas"), QColor(0, 128, 0), palette());
    auto* wrong = barSet(QStringLiteral("Incorrectas"), QColor(192, 0, 0), palette());
    auto* open = barSet(QStringLiteral("Sin contestar"), QColor(160, 160, 160), palette());
    QStringList categories;
    int widest = 1;
    const auto addBar = [&](const SectionProgressRow& row) {
        // Two sections may share a name; a category axis needs distinct entries.
        QString category = row.name;
        while (categories.contains(category)) {
            category += QLatin1Char(' ');
        }
        categories.append(category);
        *right << row.correct;
        *wrong << row.answered - row.correct;
        *open << row.questions - row.answered;
        widest = qMax(widest, row.questions);
    };
    // A bar axis draws its first category at the bottom: the rows go in from the last one so
    // that the bars stand in the table's order, the total at the bottom.
    addBar(m_progress.total);
    const QVector<int> order = rowOrder();
    for (auto s = order.crbegin(); s != order.crend(); ++s) {
        addBar(m_progress.sections[*s]);
    }

    auto* series = new QHorizontalStackedBarSeries;
    series->append({right, wrong, open});
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* rows = new QBarCategoryAxis;
    rows->append(categories);
    auto* counts = new QValueAxis;
    setWholeNumberTicks(*counts, 0, widest);
    chart->addAxis(rows, Qt::AlignLeft);
    chart->addAxis(counts, Qt::AlignBottom);
    followPalette(*chart, palette());
    series->attachAxis(rows);
    series->attachAxis(counts);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

} // namespace talvoro

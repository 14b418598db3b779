#include "progress/ui/SectionProgressWindow.h"

#include "progress/ui/ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace talvoro {

namespace {

// The values are the table's column indices and must keep the order of the heading labels set in
// the constructor. ColumnCount stays last so that it equals the number of columns, 6.
enum Column { Name, Questions, Answered, Correct, Points, Percent, ColumnCount };

const QString kTotal = QStringLiteral("Total");

QTableWidgetItem* cellItem(bool bold, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// Sets a cell's text and spoken text only where they differ from what it shows, so that an
// answer lays out and paints only the cells it changed.
void setCell(QTableWidgetItem* item, const QString& text, const QString& spoken = QString()) {
    if (item->text() != text) {
        item->setText(text);
    }
    const QVariant spokenNow = item->data(Qt::AccessibleTextRole);
    if (spokenNow.toString() != spoken || spokenNow.isNull() != spoken.isNull()) {
        item->setData(Qt::AccessibleTextRole, spoken.isNull() ? QVariant() : QVariant(spoken));
    }
}

void showRow(QTableWidget* table, int row, const SectionProgressRow& figures) {
    const QLocale locale;
    setCell(table->item(row, Name), figures.name);
    setCell(table->item(row, Questions), locale.toString(figures.questions));
    setCell(table->item(row, Answered), locale.toString(figures.answered));
    setCell(table->item(row, Correct), locale.toString(figures.correct));
    setCell(table->item(row, Points), QStringLiteral("%1 de %2")
                                          .arg(locale.toString(figures.pointsEarned),
                                               locale.toString(figures.pointsPossible)));
    if (figures.answered == 0) {
        setCell(table->item(row, Percent), QStringLiteral("—"), QStringLiteral("nada contestado"));
    } else {
        setCell(table->item(row, Percent),
                locale.toString(figures.percentCorrect(), 'f', 1) + QStringLiteral(" %"));
    }
}

// The bars' own colours: right, wrong and unanswered.
const QColor kRightColor(0, 128, 0);
const QColor kWrongColor(192, 0, 0);
const QColor kOpenColor(160, 160, 160);

// The bar axis's names of the rows, from the bottom: a bar axis draws its first category at
// the bottom, so the rows go in from the last one and the bars stand in the table's order, the
// total at the bottom. Two sections may share a name; the axis needs distinct entries.
QStringList barCategories(const QVector<SectionProgressRow>& rows) {
    QStringList categories;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        QString category = chartLabel(row->name);
        while (categories.contains(category)) {
            category += QLatin1Char(' ');
        }
        categories.append(category);
    }
    return categories;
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
    buildChart();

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
// and the chart keeps room for a readable bar and name per row. Where a large font makes the
// columns wider than the screen, the window keeps to the screen and the table scrolls sideways.
void SectionProgressWindow::fitTable() {
    const QHeaderView* header = m_table->horizontalHeader();
    const int columns = header->length() + 2 * m_table->frameWidth() +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int room =
        screen() ? screen()->availableGeometry().width() - margins.left() - margins.right() - frame
                 : columns;
    m_table->setMinimumWidth(std::min(columns, room));
    m_table->setHorizontalScrollBarPolicy(columns > room ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    const int scrollBar = columns > room ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    m_table->setMinimumHeight(header->height() + m_table->verticalHeader()->length() +
                              2 * m_table->frameWidth() + scrollBar);
    m_chart->setMinimumHeight(qMax(200, (m_table->rowCount() * 3 + 5) * fontMetrics().height()));
}

void SectionProgressWindow::showProgress(const SectionProgress& progress) {
    m_progress = progress;
    m_progress.total.name = kTotal;
    showRows();
    fitTable();
}

// Hiding keeps the figures and the chosen order for the next time the window is shown. Other keys
// go on to the base class.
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
    showRows();
}

// Position is the table row and value the index in m_progress.sections: {2, 0, 1} puts the third
// section at the top.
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

// The chart's one series and axes, made once; an answer changes only bar values.
void SectionProgressWindow::buildChart() {
    m_right = new QBarSet(QStringLiteral("Correctas"));
    m_wrong = new QBarSet(QStringLiteral("Incorrectas"));
    m_open = new QBarSet(QStringLiteral("Sin contestar"));
    auto* series = new QHorizontalStackedBarSeries;
    series->append({m_right, m_wrong, m_open});
    auto* chart = new QChart;
    chart->addSeries(series);
    m_rowAxis = new QBarCategoryAxis;
    m_countAxis = new QValueAxis;
    setWholeNumberTicks(*m_countAxis, 0, 1);
    chart->addAxis(m_rowAxis, Qt::AlignLeft);
    chart->addAxis(m_countAxis, Qt::AlignBottom);
    series->attachAxis(m_rowAxis);
    series->attachAxis(m_countAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
    followDesktopColours();
}

// The chart in the desktop's colours, its bars standing out from them; again when they change.
void SectionProgressWindow::followDesktopColours() {
    const QPalette colours = palette();
    for (const auto& [set, design] :
         {std::pair{m_right, kRightColor}, {m_wrong, kWrongColor}, {m_open, kOpenColor}}) {
        const QColor color = standingOut(design, colours);
        set->setColor(color);
        set->setBorderColor(color);
    }
    followPalette(*m_chart->chart(), colours);
}

void SectionProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        followDesktopColours();
    }
    QWidget::changeEvent(event);
}

// The sections in the chosen order, then the total, which never moves. Only the cells and bars
// of rows whose figures differ from those on show change; cells and bars are made anew only
// when the number of rows changes.
void SectionProgressWindow::showRows() {
    QVector<SectionProgressRow> rows;
    for (const int s : rowOrder()) {
        rows.append(m_progress.sections[s]);
    }
    rows.append(m_progress.total);
    const int count = int(rows.size());
    const bool fresh = m_table->rowCount() != count;
    if (fresh) {
        m_table->setRowCount(count);
        for (int row = 0; row < count; ++row) {
            const bool bold = row == count - 1;
            m_table->setItem(row, Name, cellItem(bold, Qt::AlignLeft));
            for (int column = Questions; column < ColumnCount; ++column) {
                m_table->setItem(row, column, cellItem(bold, Qt::AlignRight));
            }
        }
        for (QBarSet* set : {m_right, m_wrong, m_open}) {
            set->remove(0, set->count());
            set->append(QList<qreal>(count, 0.0));
        }
    }
    const QStringList categories = barCategories(rows);
    if (m_rowAxis->categories() != categories) {
        m_rowAxis->setCategories(categories);
    }
    const auto setBar = [](QBarSet* set, int bar, int value) {
        if (set->at(bar) != value) {
            set->replace(bar, value);
        }
    };
    int widest = 1;
    for (int row = 0; row < count; ++row) {
        const SectionProgressRow& figures = rows[row];
        widest = qMax(widest, figures.questions);
        if (!fresh && figures == m_shown[row]) {
            continue;
        }
        showRow(m_table, row, figures);
        const int bar = count - 1 - row;
        setBar(m_right, bar, figures.correct);
        setBar(m_wrong, bar, figures.answered - figures.correct);
        setBar(m_open, bar, figures.questions - figures.answered);
    }
    m_shown = rows;
    if (m_countAxis->max() != widest) {
        setWholeNumberTicks(*m_countAxis, 0, widest);
    }
}

} // namespace talvoro

#include "study/ui/StatisticsWindow.h"

#include "platform/DateWords.h"
#include "progress/ui/ChartStyle.h"
#include "study/HistorySummary.h"
#include "study/ui/FitToScreen.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace talvoro {

namespace {

// Each series' colour by design; on the desktop's background each is made to stand out.
const QColor kAnsweredColor(0x1f, 0x77, 0xb4);
const QColor kPercentColor(0x2c, 0xa0, 0x2c);
const QColor kMasteredColor(0xd9, 0x5f, 0x02);
const QColor kReviewsColor(0x75, 0x70, 0xb3);
// Up to this many days each has a marker on its lines (as in the history).
constexpr int kMarkedDays = 200;
// The dates under the chart of days, the first and the last included.
constexpr int kDayLabels = 6;

QChartView* makeChart(QWidget* parent, const char* name, const QString& accessibleName,
                      const QString& description) {
    auto* view = new QChartView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(accessibleName);
    view->setAccessibleDescription(description);
    view->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

QTableView* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                      QStandardItemModel* rows) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setModel(rows);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QLineSeries* makeLine(QChart& chart, const QString& name, QAbstractAxis* x, QAbstractAxis* y) {
    auto* series = new QLineSeries;
    series->setName(name);
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    QPen pen = series->pen();
    pen.setWidth(3);
    series->setPen(pen);
    return series;
}

QStandardItem* cell(const QString& text, bool figure = true) {
    auto* item = new QStandardItem(text);
    item->setTextAlignment(figure ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// A day with no points possible (its questions are no longer in the guide): a dash, read out in
// words.
QStandardItem* unknownScoreCell() {
    QStandardItem* item = cell(QStringLiteral("—"));
    item->setData(QStringLiteral("sin dato"), Qt::AccessibleTextRole);
    return item;
}

// A day's place on the chart's time axis: its noon, so a day's point stands within its day.
qreal dayPoint(const QDate& day) {
    return qreal(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

// An upright axis of counts from 0 to a little above the highest figure, so its point or bar
// shows whole; with few labels, which stay apart on a short chart at any font size.
void setCountTicks(QValueAxis& axis, int highest) {
    setWholeNumberTicks(axis, 0, highest + std::max(1, highest / 10), 5);
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_summary(new QLabel(this)), m_empty(new QLabel(this)),
      m_pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("frmEstadisticas"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_summary->setObjectName(QStringLiteral("lblResumen"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_empty->setObjectName(QStringLiteral("lblSinEstadisticas"));
    m_empty->setText(QStringLiteral("Todavía no hay intentos terminados de esta guía."));
    m_pages->setObjectName(QStringLiteral("tabEstadisticas"));
    m_pages->setAccessibleName(QStringLiteral("Estadísticas"));
    m_pages->addTab(buildDaysPage(), QStringLiteral("Por &día"));
    m_pages->addTab(buildForecastPage(), QStringLiteral("&Próximos 30 días"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    followDesktopColours();
    fitChartsToFont();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_empty);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // Tab goes as the window reads: the pages' tabs, the table of the page on show, "Cerrar".
    setTabOrder(m_pages, close);
    resize(760, 620);
}

QWidget* StatisticsWindow::buildDaysPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pagPorDia"));
    m_daysChart = makeChart(
        page, "chtPorDia",
        QStringLiteral("Gráfica de preguntas contestadas, porcentaje de aciertos y preguntas "
                       "dominadas por día"),
        QStringLiteral("Las cifras de cada día están en la tabla de debajo."));
    QChart* chart = m_daysChart->chart();
    m_dayAxis = new QDateTimeAxis(chart);
    m_dayAxis->setTitleText(QStringLiteral("Día"));
    m_dayAxis->setFormat(QStringLiteral("d MMM"));
    m_countAxis = new QValueAxis(chart);
    m_countAxis->setTitleText(QStringLiteral("Preguntas"));
    auto* percentAxis = new QValueAxis(chart);
    percentAxis->setTitleText(QStringLiteral("% de aciertos"));
    percentAxis->setRange(0, 100);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_dayAxis, Qt::AlignBottom);
    chart->addAxis(m_countAxis, Qt::AlignLeft);
    chart->addAxis(percentAxis, Qt::AlignRight);
    chart->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    m_answered = makeLine(*chart, QStringLiteral("Contestadas"), m_dayAxis, m_countAxis);
    m_mastered = makeLine(*chart, QStringLiteral("Dominadas"), m_dayAxis, m_countAxis);
    m_percent = makeLine(*chart, QStringLiteral("% de aciertos"), m_dayAxis, percentAxis);

    m_daysRows = new QStandardItemModel(0, 5, this);
    m_daysRows->setHorizontalHeaderLabels(
        {QStringLiteral("Día"), QStringLiteral("Intentos"), QStringLiteral("Contestadas"),
         QStringLiteral("% de aciertos"), QStringLiteral("Dominadas")});
    m_daysTable = makeTable(page, "grdPorDia", QStringLiteral("Progreso por día"), m_daysRows);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_daysChart, 3);
    layout->addWidget(m_daysTable, 2);
    return page;
}

QWidget* StatisticsWindow::buildForecastPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pagPrevision"));
    m_forecastChart =
        makeChart(page, "chtPrevision",
                  QStringLiteral("Gráfica de los repasos previstos en los próximos 30 días"),
                  QStringLiteral("Las cifras de cada día están en la tabla de debajo."));
    QChart* chart = m_forecastChart->chart();
    m_reviews = new QBarSet(QStringLiteral("Repasos previstos"));
    auto* series = new QBarSeries;
    series->append(m_reviews);
    chart->addSeries(series);
    // Days counted from today (0): a date under each of thirty bars would not fit; the table
    // gives each day's date.
    m_forecastDayAxis = new QValueAxis(chart);
    m_forecastDayAxis->setTitleText(QStringLiteral("Días a partir de hoy"));
    m_reviewAxis = new QValueAxis(chart);
    m_reviewAxis->setTitleText(QStringLiteral("Preguntas"));
    chart->addAxis(m_forecastDayAxis, Qt::AlignBottom);
    chart->addAxis(m_reviewAxis, Qt::AlignLeft);
    series->attachAxis(m_forecastDayAxis);
    series->attachAxis(m_reviewAxis);

    m_forecastRows = new QStandardItemModel(0, 2, this);
    m_forecastRows->setHorizontalHeaderLabels(
        {QStringLiteral("Día"), QStringLiteral("Repasos previstos")});
    m_forecastTable = makeTable(page, "grdPrevision", QStringLiteral("Repasos previstos por día"),
                                m_forecastRows);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_forecastChart, 3);
    layout->addWidget(m_forecastTable, 2);
    return page;
}

void StatisticsWindow::showStatistics(const GuideStatistics& guide) {
    setWindowTitle(QStringLiteral("Estadísticas de %1").arg(guide.guideName));
    const StudyStatistics& statistics = guide.statistics;
    const bool any = !statistics.days.isEmpty();
    m_summary->setText(scheduleSentence(statistics.schedule, guide.guideQuestions));
    m_summary->setVisible(any);
    m_empty->setVisible(!any);
    m_pages->setVisible(any);
    fillDays(statistics.days);
    fillForecast(statistics.forecast);
    if (!any) {
        resize(minimumSizeHint()); // one line to say there is nothing yet
        return;
    }
    m_pages->setCurrentIndex(0);
    m_daysTable->selectRow(m_daysRows->rowCount() - 1);
    m_daysTable->scrollToBottom();
    m_daysTable->setFocus();
    keepColumnsInSight(*m_daysTable);
    keepColumnsInSight(*m_forecastTable);
    resizeToFitScreen(*this, sizeHint());
}

void StatisticsWindow::fillDays(const QVector<StudyDay>& days) {
    m_daysRows->setRowCount(0);
    QList<QPointF> answered;
    QList<QPointF> mastered;
    QList<QPointF> percent;
    int highest = 0;
    for (const StudyDay& day : days) {
        const std::optional<double> score = day.percentCorrect();
        m_daysRows->appendRow({cell(dateInWords(day.day), false),
                               cell(QString::number(day.attempts)),
                               cell(QString::number(day.answered)),
                               score ? cell(percentText(*score)) : unknownScoreCell(),
                               cell(QString::number(day.mastered))});
        const qreal x = dayPoint(day.day);
        answered.append(QPointF(x, day.answered));
        mastered.append(QPointF(x, day.mastered));
        if (score) {
            percent.append(QPointF(x, *score));
        }
        highest = std::max({highest, day.answered, day.mastered});
    }
    for (auto [series, points] :
         {std::pair{m_answered, &answered}, {m_mastered, &mastered}, {m_percent, &percent}}) {
        series->replace(*points);
        series->setPointsVisible(days.size() <= kMarkedDays);
    }
    if (!days.isEmpty()) {
        // A single day still gets a span of its own to stand in.
        m_dayAxis->setRange(QDateTime(days.first().day, QTime(0, 0)),
                            QDateTime(days.last().day.addDays(1), QTime(0, 0)));
        m_dayAxis->setTickCount(
            std::clamp(int(days.first().day.daysTo(days.last().day)) + 2, 2, kDayLabels));
    }
    setCountTicks(*m_countAxis, highest);
}

void StatisticsWindow::fillForecast(const QVector<DueDay>& forecast) {
    m_forecastRows->setRowCount(0);
    int highest = 0;
    m_reviews->remove(0, m_reviews->count());
    for (const DueDay& due : forecast) {
        m_forecastRows->appendRow(
            {cell(dateInWords(due.day), false), cell(QString::number(due.reviews))});
        m_reviews->append(due.reviews);
        highest = std::max(highest, due.reviews);
    }
    // Each bar stands at its day's number, the first and the last whole.
    setWholeNumberTicks(*m_forecastDayAxis, 0, int(forecast.size()) - 1);
    m_forecastDayAxis->setRange(-0.5, forecast.size() - 0.5);
    setCountTicks(*m_reviewAxis, highest);
}

// The charts in the desktop's colours, their lines and bars standing out from them.
void StatisticsWindow::followDesktopColours() {
    const QPalette colours = palette();
    for (auto [series, design] : {std::pair{m_answered, kAnsweredColor},
                                  {m_mastered, kMasteredColor},
                                  {m_percent, kPercentColor}}) {
        series->setColor(standingOut(design, colours));
    }
    const QColor reviews = standingOut(kReviewsColor, colours);
    m_reviews->setColor(reviews);
    m_reviews->setBorderColor(reviews);
    followPalette(*m_daysChart->chart(), colours);
    followPalette(*m_forecastChart->chart(), colours);
}

// Each chart as large as its titles, labels and legend need at the window's font: the plot as
// tall as the longest upright title ("% de aciertos") and as wide as the dates under it.
void StatisticsWindow::fitChartsToFont() {
    const QFontMetrics text = fontMetrics();
    QFont titleFont = font(); // the charts' axis titles are bold
    titleFont.setBold(true);
    const int line = text.height();
    const int uprightTitle =
        QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("% de aciertos")) * 5 / 4;
    const int dates = kDayLabels * text.horizontalAdvance(QStringLiteral("30 sep 0"));
    // Beside the plot: labels and titles on both sides; below it: dates, title and legend.
    for (QChartView* view : {m_daysChart, m_forecastChart}) {
        view->setMinimumSize(dates + 8 * line, uprightTitle + 8 * line);
    }
}

void StatisticsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        followDesktopColours();
    }
    if (event->type() == QEvent::FontChange) {
        fitChartsToFont();
    }
    QWidget::changeEvent(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace talvoro

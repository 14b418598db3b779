#include "study/ui/HistoryWindow.h"

#include "progress/ui/ChartStyle.h"
#include "study/HistoryFile.h"
#include "study/HistorySummary.h"
#include "study/ui/AttemptTableModel.h"
#include "study/ui/FitToScreen.h"

#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace talvoro {

namespace {

const QString kOverall = QStringLiteral("Total");
// Up to this many attempts each has a marker on its line; more would only blur into the line
// and cost a drawn circle each.
constexpr int kMarkedAttempts = 200;

} // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_empty(new QLabel(this)), m_chart(new QChartView(this)),
      m_lineSwitches(new QWidget(this)), m_table(new QTableView(this)),
      m_attempts(new AttemptTableModel(this)), m_weakest(new QLabel(this)),
      m_retake(new QPushButton(QStringLiteral("Repasar errores"), this)), m_study(new QLabel(this)),
      m_sectionTimes(new QLabel(this)), m_doubts(new QLabel(this)),
      m_dayReview(new QPushButton(QStringLiteral("Repaso del día"), this)),
      m_review(new QPushButton(QStringLiteral("Revisar intento"), this)) {
    setObjectName(QStringLiteral("frmHistorial"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_empty->setObjectName(QStringLiteral("lblSinHistorial"));
    m_empty->setText(QStringLiteral("Todavía no hay intentos terminados de esta guía."));
    m_chart->setObjectName(QStringLiteral("chtHistorial"));
    m_chart->setAccessibleName(QStringLiteral("Gráfica del porcentaje de aciertos por intento"));
    m_chart->setAccessibleDescription(
        QStringLiteral("Una línea para toda la guía y una por sección; las cifras de cada "
                       "intento están en la tabla."));
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setRenderHint(QPainter::Antialiasing);
    // Room for the rotated "% de aciertos" and the legend at any font size.
    m_chart->setMinimumHeight(std::max(260, 14 * fontMetrics().height()));
    buildChart();
    m_lineSwitches->setObjectName(QStringLiteral("pnlLineas"));

    m_table->setObjectName(QStringLiteral("grdIntentos"));
    m_table->setAccessibleName(QStringLiteral("Intentos"));
    m_table->setModel(m_attempts);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    // Each column as wide as its dates, figures and heading; the last takes what is left.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_weakest->setObjectName(QStringLiteral("lblSeccionDebil"));
    m_weakest->setTextFormat(Qt::PlainText);
    m_weakest->setWordWrap(true);
    m_retake->setObjectName(QStringLiteral("cmdRepasar"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    m_study->setObjectName(QStringLiteral("lblRepasoDelDia"));
    m_study->setTextFormat(Qt::PlainText);
    m_sectionTimes->setObjectName(QStringLiteral("lblTiempoPorSeccion"));
    m_sectionTimes->setTextFormat(Qt::PlainText);
    m_sectionTimes->setWordWrap(true);
    m_doubts->setObjectName(QStringLiteral("lblDudosas"));
    m_doubts->setTextFormat(Qt::PlainText);
    m_doubts->setWordWrap(true);
    m_doubts->hide();
    m_dayReview->setObjectName(QStringLiteral("cmdRepasoDelDia"));
    m_dayReview->setAccessibleDescription(
        QStringLiteral("Empieza una guía con las preguntas que toca repasar hoy"));
    m_review->setObjectName(QStringLiteral("cmdRevisarIntento"));
    m_review->setAccessibleDescription(QStringLiteral(
        "Muestra pregunta por pregunta el intento seleccionado, con la respuesta correcta"));
    connect(m_retake, &QPushButton::clicked, this, &HistoryWindow::retakeRequested);
    connect(m_dayReview, &QPushButton::clicked, this, &HistoryWindow::dayReviewRequested);
    connect(m_review, &QPushButton::clicked, this,
            [this] { emit attemptReviewRequested(selectedAttempt()); });
    // The time of each section follows the attempt selected.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_sectionTimes->setText(m_sectionTimesByRow.value(selectedAttempt())); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Tab goes as the eye does: the table, then the buttons from left to right.
    setTabOrder(m_table, m_review);
    setTabOrder(m_review, m_retake);
    setTabOrder(m_retake, m_dayReview);
    setTabOrder(m_dayReview, close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_review);
    buttons->addWidget(m_retake);
    buttons->addWidget(m_dayReview);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_empty);
    layout->addWidget(m_chart, 3);
    layout->addWidget(m_lineSwitches);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_weakest);
    layout->addWidget(m_sectionTimes);
    layout->addWidget(m_study);
    layout->addWidget(m_doubts);
    layout->addLayout(buttons);
    resize(760, 620);
}

void HistoryWindow::showHistory(const QString& guideName, const QVector<Attempt>& attempts) {
    setWindowTitle(QStringLiteral("Historial de %1").arg(guideName));
    const bool any = !attempts.isEmpty();
    m_empty->setVisible(!any);
    m_chart->setVisible(any);
    m_lineSwitches->setVisible(any);
    m_table->setVisible(any);
    m_weakest->setVisible(any);
    m_retake->setEnabled(any);
    m_review->setEnabled(any);
    fillChart(attempts);
    m_attempts->setAttempts(attempts);
    m_weakest->setText(weakestSectionSentence(attempts));
    if (any) {
        m_table->selectRow(int(attempts.size()) - 1);
        m_table->setFocus();
        fitToContents();
    } else {
        resize(minimumSizeHint()); // one line to say there is nothing yet
    }
}

void HistoryWindow::showStudy(const QString& scheduleSentence, const QStringList& sectionTimes) {
    m_study->setText(scheduleSentence);
    m_sectionTimesByRow = sectionTimes;
    m_sectionTimes->setText(m_sectionTimesByRow.value(selectedAttempt()));
    fitToContents();
}

void HistoryWindow::showDoubtCalibration(const QString& sentence) {
    m_doubts->setText(sentence);
    m_doubts->setVisible(!sentence.isEmpty());
    fitToContents();
}

// The table never narrower than its columns, and the window as large as its contents ask at
// the desktop's font, no larger than the screen: nothing in it is cut at a large font.
void HistoryWindow::fitToContents() {
    keepColumnsInSight(*m_table);
    resizeToFitScreen(*this, sizeHint());
}

int HistoryWindow::selectedAttempt() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? m_attempts->rowCount() - 1 : rows.first().row();
}

// The chart follows the desktop's colours when they change.
void HistoryWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        followPalette(*m_chart->chart(), palette());
    }
    QWidget::changeEvent(event);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The chart's axes and legend, made once; showing a history changes only its lines' points.
void HistoryWindow::buildChart() {
    QChart* chart = m_chart->chart();
    m_attemptAxis = new QValueAxis(chart);
    m_attemptAxis->setTitleText(QStringLiteral("Intento"));
    m_attemptAxis->setLabelFormat(QStringLiteral("%d"));
    auto* percentAxis = new QValueAxis(chart);
    percentAxis->setTitleText(QStringLiteral("% de aciertos"));
    percentAxis->setRange(0, 100);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_attemptAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    // Below the plot the legend has the chart's whole width for the sections' names.
    chart->legend()->setAlignment(Qt::AlignBottom);
    followPalette(*chart, palette());
    new QHBoxLayout(m_lineSwitches);
    m_lineSwitches->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QHBoxLayout*>(m_lineSwitches->layout())->addStretch();
}

// One point per attempt that answered something of the line's part (all of it when section is
// empty), at the attempt's number from 1.
QList<QPointF> HistoryWindow::linePoints(const QVector<Attempt>& attempts, const QString& section) {
    QList<QPointF> points;
    points.reserve(attempts.size());
    for (int a = 0; a < attempts.size(); ++a) {
        const std::optional<double> percent =
            section.isEmpty() ? (attempts[a].total.answered > 0
                                     ? std::optional<double>(attempts[a].total.percentCorrect())
                                     : std::nullopt)
                              : sectionPercent(attempts[a], section);
        if (percent) {
            points.append(QPointF(a + 1, *percent));
        }
    }
    return points;
}

// The line of the i-th part (the whole guide first), with the check box that switches it; both
// are made the first time a history needs them and kept for the next.
QLineSeries* HistoryWindow::line(int i) {
    while (m_lines.size() <= i) {
        auto* series = new QLineSeries;
        m_chart->chart()->addSeries(series);
        series->attachAxis(m_attemptAxis);
        series->attachAxis(m_chart->chart()->axes(Qt::Vertical).first());
        if (m_lines.isEmpty()) {
            QPen overallPen = series->pen();
            overallPen.setWidth(4);
            series->setPen(overallPen);
        }
        auto* toggle = new QCheckBox(m_lineSwitches);
        toggle->setObjectName(QStringLiteral("chkLinea%1").arg(m_lines.size()));
        toggle->setAccessibleDescription(QStringLiteral("Muestra u oculta su línea en la gráfica"));
        toggle->setChecked(true);
        connect(toggle, &QCheckBox::toggled, series, &QLineSeries::setVisible);
        auto* switches = static_cast<QHBoxLayout*>(m_lineSwitches->layout());
        switches->insertWidget(switches->count() - 1, toggle); // before the stretch
        setTabOrder(m_table->previousInFocusChain(), toggle);  // above the table, after the others
        m_lines.append(series);
        m_switches.append(toggle);
    }
    return m_lines[i];
}

void HistoryWindow::fillChart(const QVector<Attempt>& attempts) {
    const QStringList parts = QStringList{kOverall} + sectionNamesOf(attempts);
    for (int i = 0; i < parts.size(); ++i) {
        QLineSeries* series = line(i);
        series->setName(chartLabel(parts[i]));
        series->replace(linePoints(attempts, i == 0 ? QString() : parts[i]));
        series->setPointsVisible(attempts.size() <= kMarkedAttempts);
        series->setVisible(true);
        m_switches[i]->setText(parts[i]);
        m_switches[i]->setChecked(true);
        m_switches[i]->setVisible(true);
    }
    for (int i = int(parts.size()); i < m_lines.size(); ++i) {
        // Lines a history with more sections needed stay for the next one, out of sight.
        m_lines[i]->clear();
        m_lines[i]->setVisible(false);
        m_switches[i]->setVisible(false);
    }
    setWholeNumberTicks(*m_attemptAxis, 1, int(attempts.size()));
}

} // namespace talvoro

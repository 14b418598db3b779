/*
 * Builds the window once in the constructor and fills it in showHistory, which may run again with
 * other attempts. Each filling replaces the chart, the check boxes and the table rows as a whole,
 * so nothing of the earlier attempts stays. The chart and the table number attempts alike:
 * position 0 in the vector is point 1 on the axis and the first row. The constructor must have run
 * its layout code before any filling, because fillChart puts its check boxes into the layout made
 * there.
 */
#include "results/ui/HistoryWindow.h"

#include "progress/ui/ChartStyle.h"
#include "results/HistoryFile.h"
#include "results/HistorySummary.h"

#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace talvoro {

namespace {

const QString kOverall = QStringLiteral("Total");

// Selectable but not editable, because the flags leave out Qt::ItemIsEditable. The caller passes
// the item to setItem, which makes the table its owner.
QTableWidgetItem* cellItem(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_empty(new QLabel(this)), m_chart(new QChartView(this)),
      m_lineSwitches(new QWidget(this)), m_table(new QTableWidget(0, 4, this)),
      m_weakest(new QLabel(this)),
      m_retake(new QPushButton(QStringLiteral("Repasar errores"), this)) {
    setObjectName(QStringLiteral("frmHistorial"));
    // Closing deletes the window, so it must be created with new, and a pointer kept to it is no
    // longer valid after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    m_empty->setObjectName(QStringLiteral("lblSinHistorial"));
    m_empty->setText(QStringLiteral("Todavía no hay intentos terminados de esta guía."));
    m_chart->setObjectName(QStringLiteral("chtHistorial"));
    m_chart->setAccessibleName(QStringLiteral("Gráfica del porcentaje de aciertos por intento"));
    m_chart->setAccessibleDescription(
        QStringLiteral("Una línea para toda la guía y una por sección; las cifras de cada "
                       "intento están en la tabla."));
    // Tab passes over the chart, which has nothing to operate by keyboard; its figures can be read
    // in the table.
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(260);
    m_lineSwitches->setObjectName(QStringLiteral("pnlLineas"));
    // Given its parent, the layout installs itself on the panel. It stays empty until fillChart
    // adds the check boxes.
    new QHBoxLayout(m_lineSwitches);
    m_lineSwitches->layout()->setContentsMargins(0, 0, 0, 0);

    m_table->setObjectName(QStringLiteral("grdIntentos"));
    m_table->setAccessibleName(QStringLiteral("Intentos"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Tiempo"),
                                        QStringLiteral("Contestadas"),
                                        QStringLiteral("% de aciertos")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the buttons instead of going from cell to cell; the arrow keys
    // still move inside it.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    m_weakest->setObjectName(QStringLiteral("lblSeccionDebil"));
    m_weakest->setWordWrap(true);
    m_retake->setObjectName(QStringLiteral("cmdRepasar"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    connect(m_retake, &QPushButton::clicked, this, &HistoryWindow::retakeRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_retake);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_empty);
    // The stretch factors share the height between chart and table at about three to two; the
    // other rows keep to their own size.
    layout->addWidget(m_chart, 3);
    layout->addWidget(m_lineSwitches);
    layout->addWidget(m_table, 2);
    layout->addWidget(m_weakest);
    layout->addLayout(buttons);
    resize(760, 620);
}

// Either the empty notice or all the rest is visible, never both. The fill methods run for an
// empty list as well, which clears what an earlier call showed.
void HistoryWindow::showHistory(const QString& guideName, const QVector<Attempt>& attempts) {
    setWindowTitle(QStringLiteral("Historial de %1").arg(guideName));
    const bool any = !attempts.isEmpty();
    m_empty->setVisible(!any);
    m_chart->setVisible(any);
    m_lineSwitches->setVisible(any);
    m_table->setVisible(any);
    m_weakest->setVisible(any);
    m_retake->setEnabled(any);
    fillChart(attempts);
    fillTable(attempts);
    m_weakest->setText(weakestSectionSentence(attempts));
    if (any) {
        m_table->setFocus();
    } else {
        resize(minimumSizeHint()); // one line to say there is nothing yet
    }
}

// Keys that the focused child leaves unhandled come up to the window, so Escape works from the
// table too.
void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// One point per attempt that answered something of the line's part (all of it when section is
// empty), at the attempt's number from 1.
QLineSeries* HistoryWindow::addLine(const QString& name, const QVector<Attempt>& attempts,
                                    const QString& section) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(true);
    // The point's place is the attempt's number, not a count of points. With three attempts of
    // which the second answered nothing in the section, the points stand at 1 and 3 and the line
    // runs straight between them. Adding a 0 for the second would show a failure that did not
    // happen.
    for (int a = 0; a < attempts.size(); ++a) {
        const std::optional<double> percent =
            section.isEmpty() ? (attempts[a].total.answered > 0
                                     ? std::optional<double>(attempts[a].total.percentCorrect())
                                     : std::nullopt)
                              : sectionPercent(attempts[a], section);
        if (percent) {
            line->append(a + 1, *percent);
        }
    }
    // The chart takes ownership of the line, which is therefore deleted together with the chart on
    // the next filling.
    m_chart->chart()->addSeries(line);
    return line;
}

void HistoryWindow::fillChart(const QVector<Attempt>& attempts) {
    // setChart hands the previous chart back to the caller, so it is deleted here, after the view
    // has let go of it. Its lines and axes go with it.
    QChart* old = m_chart->chart();
    m_chart->setChart(new QChart);
    delete old;
    QLayout* switches = m_lineSwitches->layout();
    // takeAt gives up the layout item but not its widget, so both are deleted. The stretch at the
    // end has no widget, and deleting that null pointer does nothing.
    while (QLayoutItem* item = switches->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The whole guide's line comes first; the thicker pen below and the check box numbering both
    // count on that place.
    QVector<QPair<QString, QLineSeries*>> lines = {{kOverall, addLine(kOverall, attempts, {})}};
    for (const QString& section : sectionNamesOf(attempts)) {
        lines.append({section, addLine(section, attempts, section)});
    }
    QPen overallPen = lines.first().second->pen();
    overallPen.setWidth(4);
    lines.first().second->setPen(overallPen);

    auto* attemptAxis = new QValueAxis;
    attemptAxis->setTitleText(QStringLiteral("Intento"));
    setWholeNumberTicks(*attemptAxis, 1, int(attempts.size()));
    auto* percentAxis = new QValueAxis;
    percentAxis->setTitleText(QStringLiteral("% de aciertos"));
    // The scale is fixed rather than fitted to the data, so a change from 80 to 85 looks as small
    // as it is.
    percentAxis->setRange(0, 100);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    QChart* chart = m_chart->chart();
    // The axes and the lines must belong to the chart before attachAxis can join them, hence the
    // loop further down.
    chart->addAxis(attemptAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    chart->legend()->setAlignment(Qt::AlignRight);
    followPalette(*chart, palette());
    for (int i = 0; i < lines.size(); ++i) {
        QLineSeries* line = lines[i].second;
        line->attachAxis(attemptAxis);
        line->attachAxis(percentAxis);
        auto* toggle = new QCheckBox(lines[i].first, m_lineSwitches);
        toggle->setObjectName(QStringLiteral("chkLinea%1").arg(i));
        toggle->setAccessibleDescription(QStringLiteral("Muestra u oculta su línea en la gráfica"));
        toggle->setChecked(true);
        // Qt drops this connection when either end is deleted, so replacing the chart leaves no
        // check box tied to a line that is gone.
        connect(toggle, &QCheckBox::toggled, line, &QLineSeries::setVisible);
        switches->addWidget(toggle);
    }
    // Keeps the check boxes together on the left. It is added last on each filling and taken out
    // again by the loop above.
    static_cast<QHBoxLayout*>(switches)->addStretch();
}

void HistoryWindow::fillTable(const QVector<Attempt>& attempts) {
    const QLocale locale;
    // Fewer attempts than before drop the surplus rows with their items; in the rows that stay,
    // setItem deletes the item it replaces.
    m_table->setRowCount(int(attempts.size()));
    for (int row = 0; row < attempts.size(); ++row) {
        const Attempt& attempt = attempts[row];
        m_table->setItem(
            row, 0,
            cellItem(locale.toString(attempt.finishedAt, QLocale::ShortFormat), Qt::AlignLeft));
        m_table->setItem(row, 1, cellItem(elapsedText(attempt.elapsedSeconds), Qt::AlignRight));
        // Answered out of all the questions, such as "18 de 20", each number written in the user's
        // locale.
        m_table->setItem(row, 2,
                         cellItem(QStringLiteral("%1 de %2")
                                      .arg(locale.toString(attempt.total.answered),
                                           locale.toString(attempt.total.questions)),
                                  Qt::AlignRight));
        m_table->setItem(row, 3,
                         cellItem(percentText(attempt.total.percentCorrect()), Qt::AlignRight));
    }
}

} // namespace talvoro

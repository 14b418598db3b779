#include "progress/ui/MonitorWindow.h"

#include "exam/ui/ColorMapping.h"
#include "progress/MonitorState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace talvoro {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double points,
                  bool visible) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(points);
    label->setFont(font);
    // Hiding sets the label's own flag, which nameReadings() tests later. Showing one here
    // displays nothing until the window itself is shown.
    label->setVisible(visible);
    return label;
}

// Screen readers hear of every change of a name or description, even to the same text: the
// clock refreshes the values every second, so only a real change is passed on.
void setSpokenName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

void setSpokenDescription(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

} // namespace

// A tool window of its owner: above it, no taskbar entry, a caption and only a close button,
// which hides it as "Cerrar" does. Asking for no button at all would let X11 window managers
// offer every one of them (minimise and maximise too).
MonitorWindow::MonitorWindow(MonitorState& state, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state) {
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(QStringLiteral("Monitor"));
    constexpr double titleSize = 7.8 * 1.25;
    constexpr double valueSize = 9.6 * 1.25;

    auto* layout = new QGridLayout(this);
    auto* clockTitle = makeLabel(this, "lblEtiquetaTiempo",
                                 QStringLiteral("Tiempo transcurrido (hh : mm)"), titleSize, true);
    layout->addWidget(clockTitle, 0, 0);
    auto* clock = new QHBoxLayout;
    auto* hours = makeLabel(this, "lblhoras", QStringLiteral("00"), valueSize, true);
    auto* colon1 = makeLabel(this, "lblDosPuntos1", QStringLiteral(":"), valueSize, true);
    auto* minutes = makeLabel(this, "lblMinutos", QStringLiteral("00"), valueSize, true);
    auto* colon0 = makeLabel(this, "lblDosPuntos0", QStringLiteral(":"), valueSize, false);
    auto* seconds = makeLabel(this, "lblSegundos", QStringLiteral("00"), valueSize, false);
    for (QLabel* l : {hours, colon1, minutes, colon0, seconds}) {
        clock->addWidget(l);
    }
    clock->addStretch();
    layout->addLayout(clock, 0, 1);
    m_readings.append(Reading{clockTitle, {hours, colon1, minutes, colon0, seconds}});

    const struct {
        const char* title;
        QString titleText;
        const char* value;
        bool visible;
    } rows[] = {
        {"lblTituloTotalReactivos", QStringLiteral("Total de preguntas :"), "lblTotalreactivos",
         true},
        {"lblTituloTotalContestadas", QStringLiteral("Total de preguntas contestadas :"),
         "lblTotalContestadas", true},
        {"lblTituloPorcentaje", QStringLiteral("% de preguntas contestadas :"), "lblPorcentaje",
         true},
        {"lblTituloCalificacion", QStringLiteral("% de aciertos :"), "lblCalificacion", true},
        {"lblTituloHistoricos", QStringLiteral("Histórico respuestas:"), "lblHistorico", false},
        {"lblTituloTotalGuia", QStringLiteral("Total de puntos :"), "lblTotalPuntos", false},
        // Shown in a mock exam only.
        {"lblTituloTiempoRestante", QStringLiteral("Tiempo restante :"), "lblTiempoRestante",
         false},
    };
    int row = 1;
    for (const auto& r : rows) {
        auto* title = makeLabel(this, r.title, r.titleText, titleSize, r.visible);
        layout->addWidget(title, row, 0);
        auto* value = makeLabel(this, r.value, QString(), valueSize, r.visible);
        value->setAlignment(Qt::AlignCenter);
        layout->addWidget(value, row, 1);
        m_readings.append(Reading{title, {value}});
        ++row;
    }
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));
    layout->addWidget(close, row, 0, 1, 2, Qt::AlignCenter);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::hide);
    for (const Reading& reading : m_readings) {
        reading.title->setBuddy(reading.parts.first());
    }

    for (int label = 0; label < MonitorState::LabelCount; ++label) {
        m_values.append(findChild<QLabel*>(MonitorState::objectName(MonitorState::Label(label))));
    }
    connect(&m_state, &MonitorState::changed, this, &MonitorWindow::mirror);
    mirror();
    // Fixed border: the window keeps the size its contents need as the values change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only what changed: a caption changes every second, and each label set anew would be laid out
// and painted again, and its reading announced again to a screen reader.
void MonitorWindow::mirror() {
    bool anyChanged = false;
    for (int label = 0; label < MonitorState::LabelCount; ++label) {
        const QString caption = m_state.caption(MonitorState::Label(label));
        if (m_values[label]->text() != caption) {
            m_values[label]->setText(caption);
            anyChanged = true;
        }
    }
    const bool timeLimited = m_state.timeLeft().has_value();
    QLabel* timeLeft = m_values[MonitorState::TimeLeft];
    if (timeLeft->isHidden() == timeLimited) {
        timeLeft->setVisible(timeLimited);
        findChild<QLabel*>(QStringLiteral("lblTituloTiempoRestante"))->setVisible(timeLimited);
        anyChanged = true;
    }
    if (!m_gradeColor || *m_gradeColor != m_state.gradeColor()) {
        m_gradeColor = m_state.gradeColor();
        QPalette palette = m_values[MonitorState::Grade]->palette();
        // The monitor's own red or green, kept readable on a dark desktop's window colour too.
        palette.setColor(QPalette::WindowText,
                         readableOn(toQColor(*m_gradeColor), palette.color(QPalette::Window)));
        m_values[MonitorState::Grade]->setPalette(palette);
        // The colour judges the grade; a screen reader says what it means.
        m_values[MonitorState::Grade]->setAccessibleDescription(
            *m_gradeColor == Colors::red ? QStringLiteral("alerta: calificación baja")
                                         : QStringLiteral("sin alerta de calificación baja"));
    }
    if (anyChanged) {
        nameReadings();
    }
}

// A screen reader reads each value with its title, the clock as one time; the window's
// description holds them all, read as the window opens.
void MonitorWindow::nameReadings() {
    QStringList shown;
    for (const Reading& reading : m_readings) {
        QString value;
        for (const QLabel* part : reading.parts) {
            if (!part->isHidden()) {
                value += part->text();
            }
        }
        const QString name = reading.title->text() + QLatin1Char(' ') + value.simplified();
        setSpokenName(*reading.parts.first(), name);
        if (!reading.title->isHidden()) {
            shown.append(name);
        }
    }
    setSpokenDescription(*this, shown.join(QStringLiteral(". ")));
}

} // namespace talvoro

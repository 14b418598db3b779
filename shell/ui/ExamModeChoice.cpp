/*
 * Offers the ways of taking a new session and the time limit that belongs to one of them. A single
 * table fills the list, gives the spoken descriptions and translates the selected row back into a
 * mode, so a row of the list and a row of the table must stay the same thing.
 */
#include "shell/ui/ExamModeChoice.h"

#include "exam/ExamModeNames.h"
#include "platform/ui/SpokenNotice.h"
#include "progress/Countdown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace talvoro {

namespace {

// The order here is the order on screen, and the first row is the one selected at the start.
const struct {
    ExamMode mode;
    QString description;
} kChoices[] = {
    {ExamMode::Exam, QStringLiteral("Las respuestas se califican al terminar.")},
    {ExamMode::Study,
     QStringLiteral("Cada respuesta dice en el acto si es correcta, con su explicación.")},
    {ExamMode::MockExam,
     QStringLiteral("Un examen con límite de tiempo: al llegar a cero, termina.")},
};

} // namespace

ExamModeChoice::ExamModeChoice(QWidget* parent)
    : QWidget(parent), m_modes(new QComboBox(this)), m_minutes(new QSpinBox(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* modeLabel = new QLabel(QStringLiteral("&Forma de hacerlo :"), this);
    m_modes->setObjectName(QStringLiteral("cmbModo"));
    for (const auto& choice : kChoices) {
        m_modes->addItem(examModeName(choice.mode));
    }
    modeLabel->setBuddy(m_modes);
    auto* minutesLabel = new QLabel(QStringLiteral("&Límite de tiempo (minutos) :"), this);
    m_minutes->setObjectName(QStringLiteral("spnMinutos"));
    // The range comes before the value, because a spin box cuts a value to the range it has at
    // that moment.
    m_minutes->setRange(kShortestTimeLimitMinutes, kLongestTimeLimitMinutes);
    m_minutes->setValue(kDefaultTimeLimitMinutes);
    m_minutes->setAccessibleName(QStringLiteral("Límite de tiempo del simulacro, en minutos"));
    minutesLabel->setBuddy(m_minutes);
    layout->addWidget(modeLabel, 0, 0);
    layout->addWidget(m_modes, 0, 1);
    layout->addWidget(minutesLabel, 1, 0);
    layout->addWidget(m_minutes, 1, 1);
    layout->setColumnStretch(1, 1);
    describeCurrentChoice(*m_modes);

    const auto follow = [this, minutesLabel] {
        const bool timed = mode() == ExamMode::MockExam;
        m_minutes->setEnabled(timed);
        minutesLabel->setEnabled(timed);
    };
    // Run once by hand: the first row became current before the connection below existed.
    follow();
    connect(m_modes, qOverload<int>(&QComboBox::currentIndexChanged), this, follow);
    connect(m_modes, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        emit modeChosen(m_modes->itemText(index) + QStringLiteral(". ") +
                        kChoices[index].description);
    });
}

ExamMode ExamModeChoice::mode() const {
    // With nothing selected the index is -1 and is raised to 0, which gives Exam; with three rows
    // the upper bound is 2.
    return kChoices[qBound(0, m_modes->currentIndex(), int(std::size(kChoices)) - 1)].mode;
}

// Returns the number even while the field is disabled, so it means something only when mode() is
// MockExam.
int ExamModeChoice::minutes() const {
    return m_minutes->value();
}

} // namespace talvoro

/*
 * Holds the values the exam monitor displays and turns them into label texts. Setters store a
 * value and emit changed(); a listener then reads the texts back through caption(), with
 * objectName() tying each label to its widget name.
 */
#include "progress/MonitorState.h"

#include "progress/MonitorTexts.h"

namespace talvoro {

namespace {

const QString kDesignPercent = QStringLiteral("  0 %");

} // namespace

QString MonitorState::objectName(Label label) {
    // The label's value is the index, so the names must keep the order of the enum. LabelCount is
    // the table's size and not a valid label here.
    static const char* const names[LabelCount] = {
        "lblhoras",          "lblMinutos",          "lblSegundos",
        "lblTotalreactivos", "lblTotalContestadas", "lblPorcentaje",
        "lblCalificacion",   "lblHistorico",        "lblTotalPuntos",
        "lblTiempoRestante"};
    return QString::fromLatin1(names[label]);
}

QString MonitorState::caption(Label label) const {
    switch (label) {
    case Hours:
        return clockDigits(m_hours);
    case Minutes:
        return clockDigits(m_minutes);
    case Seconds:
        return clockDigits(m_seconds);
    case TotalQuestions:
        return QString::number(m_questionTotal);
    case TotalAnswered:
        // Until setStats() is called there are no statistics, and the captions show zero and the
        // design percentage.
        return QString::number(m_stats ? m_stats->answered : 0);
    case PercentAnswered:
        return m_stats ? percentCaption(m_stats->percentAnswered) : kDesignPercent;
    case Grade:
        return m_stats ? percentCaption(m_stats->grade) : kDesignPercent;
    case History:
        return m_history;
    case TotalPoints:
        return QString::number(m_totalPoints);
    case TimeLeft:
        // No value means no countdown and an empty caption; a countdown that has run out holds 0
        // and still shows digits.
        return m_timeLeft ? timeLeftDigits(*m_timeLeft) : QString();
    case LabelCount:
        break;
    }
    return QString();
}

void MonitorState::setClock(qint16 hours, qint16 minutes, qint16 seconds) {
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    emit changed();
}

void MonitorState::setQuestionTotal(qint16 total) {
    m_questionTotal = total;
    emit changed();
}

void MonitorState::setStats(const AnswerStats& stats) {
    m_stats = stats;
    emit changed();
}

void MonitorState::setHistory(const QString& history) {
    m_history = history;
    emit changed();
}

void MonitorState::setTotalPoints(qint16 points) {
    m_totalPoints = points;
    emit changed();
}

void MonitorState::setTimeLeft(std::optional<int> seconds) {
    // Unlike the other setters, this one stays silent when nothing changes, so ticks after the
    // time has run out do not cause repeated redraws.
    if (seconds != m_timeLeft) {
        m_timeLeft = seconds;
        emit changed();
    }
}

void MonitorState::resetToDesignTexts() {
    m_hours = m_minutes = m_seconds = 0;
    m_questionTotal = 0;
    m_stats.reset();
    m_history.clear();
    m_totalPoints = 0;
    m_timeLeft.reset();
    // Emitted once, after the last field is cleared, so listeners do not see a half-reset monitor.
    emit changed();
}

} // namespace talvoro

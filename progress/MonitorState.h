#pragma once

#include "exam/Color.h"

#include <QObject>
#include <QString>
#include <optional>

namespace talvoro {

// The statistics of the answers as the monitor shows them.
struct AnswerStats {
    qint16 answered = 0;
    double percentAnswered = 0; // of the questions in the question grid
    double grade = 0;           // the "% de aciertos"
    Color gradeColor = Colors::green;
};

// The figures of the monitor window, held as numbers: the clock, the questions placed in the
// question grid, the statistics of the answers, the history of the question on show and the
// guide's total points. caption() is the text each value label shows; nothing reads a caption
// back.
class MonitorState : public QObject {
    Q_OBJECT
public:
    enum Label {
        Hours,           // lblhoras
        Minutes,         // lblMinutos
        Seconds,         // lblSegundos
        TotalQuestions,  // lblTotalreactivos
        TotalAnswered,   // lblTotalContestadas
        PercentAnswered, // lblPorcentaje
        Grade,           // lblCalificacion
        History,         // lblHistorico
        TotalPoints,     // lblTotalPuntos
        TimeLeft,        // lblTiempoRestante: a mock exam's, empty in any other exam
        LabelCount
    };

    MonitorState() { resetToDesignTexts(); }

    // The label's objectName on the monitor window.
    static QString objectName(Label label);

    // The text the label shows for the figures held.
    QString caption(Label label) const;

    void setClock(qint16 hours, qint16 minutes, qint16 seconds);

    // The questions the last full fill placed in the question grid.
    qint16 questionTotal() const { return m_questionTotal; }
    void setQuestionTotal(qint16 total);

    // Nothing until the statistics are first shown: the labels keep their design text "  0 %".
    const std::optional<AnswerStats>& stats() const { return m_stats; }
    void setStats(const AnswerStats& stats);
    Color gradeColor() const { return m_stats ? m_stats->gradeColor : Colors::green; }

    void setHistory(const QString& history);

    // The seconds left of a mock exam; none in any other exam.
    const std::optional<int>& timeLeft() const { return m_timeLeft; }
    void setTimeLeft(std::optional<int> seconds);

    // The guide's total points as the hidden label shows them; the figure itself is the exam
    // model's totalPoints.
    void setTotalPoints(qint16 points);

    // The figures of a window created afresh.
    void resetToDesignTexts();

signals:
    void changed();

private:
    qint16 m_hours = 0;
    qint16 m_minutes = 0;
    qint16 m_seconds = 0;
    qint16 m_questionTotal = 0;
    std::optional<AnswerStats> m_stats;
    QString m_history;
    qint16 m_totalPoints = 0;
    std::optional<int> m_timeLeft;
};

} // namespace talvoro

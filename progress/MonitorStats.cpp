/*
 * Turns the answers table into the monitor's figures and the score sentence. A refresh tallies the
 * answers and a reset passes zeros; both go through one helper that works out percentages and
 * colour and hands them to the MonitorState in a single setStats call.
 */
#include "progress/MonitorStats.h"

#include "progress/Score.h"

namespace talvoro {

namespace {

// The grade turns red at or below half of this reference value.
constexpr double kGradeReference = 100.0;

void showStats(const ExamModel& model, MonitorState& monitor, qint16 answered, qint16 earned) {
    // The divisor comes from the monitor and not from the model, so setQuestionTotal has to run
    // before the statistics are worked out.
    const qint16 total = monitor.questionTotal();
    AnswerStats stats;
    stats.answered = answered;
    stats.percentAnswered = percentAnswered(answered, total);
    stats.grade = percentOfPossible(earned, model.totalPoints);
    // With 5 questions the grade can turn red from 3 answers on, since 2 is below 2.5. Dividing by
    // 2.0 keeps that half.
    const bool failing = answered >= total / 2.0 && stats.grade <= kGradeReference / 2.0;
    stats.gradeColor = failing ? Colors::red : Colors::green;
    monitor.setStats(stats);
}

} // namespace

void refreshMonitorStats(const ExamModel& model, MonitorState& monitor) {
    showStats(model, monitor, countAnswered(model.answers), sumPointsEarned(model.answers));
}

void resetMonitorStats(const ExamModel& model, MonitorState& monitor) {
    showStats(model, monitor, 0, 0);
}

QString scoreInMonitorWords(const ExamModel& model) {
    const qint16 earned = sumPointsEarned(model.answers);
    return QStringLiteral("% de aciertos : %1 % (%2 de %3 puntos)")
        .arg(formatPercent(percentOfPossible(earned, model.totalPoints)))
        .arg(earned)
        .arg(model.totalPoints);
}

qint16 countAnswered(const QVector<AnswerRecord>& answers) {
    qint16 count = 0;
    for (int i = 0; i < tableCount(answers); ++i) {
        if (answers[i].answered) {
            ++count;
        }
    }
    return count;
}

qint16 sumPointsEarned(const QVector<AnswerRecord>& answers) {
    qint16 sum = 0;
    for (int i = 0; i < tableCount(answers); ++i) {
        if (answers[i].answered) {
            sum = qint16(sum + answers[i].pointsEarned);
        }
    }
    return sum;
}

} // namespace talvoro

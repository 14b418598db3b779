#include "progress/MonitorStats.h"

#include "progress/SectionProgress.h"

#include <QLocale>

namespace talvoro {

namespace {

// The grade turns red at or below half of this reference value.
constexpr double kGradeReference = 100.0;

double percentOf(double part, double whole) {
    return whole == 0.0 ? 0.0 : part / whole * 100.0;
}

QString percentCaption(double x) {
    return QStringLiteral("  ") + formatPercent(x) + QStringLiteral(" %");
}

void showStats(const ExamModel& model, MonitorState& monitor, qint16 answered, qint16 earned) {
    const qint16 total = monitor.caption(MonitorState::TotalQuestions).trimmed().toShort();
    const double answeredPercent = percentOf(answered, total);
    const double grade = percentOfPossible(earned, model.totalPoints);
    const bool failing = answered >= total / 2.0 && grade <= kGradeReference / 2.0;
    monitor.setGradeColor(failing ? Colors::red : Colors::green);
    monitor.setCaption(MonitorState::TotalAnswered, QString::number(answered));
    monitor.setCaption(MonitorState::PercentAnswered, percentCaption(answeredPercent));
    monitor.setCaption(MonitorState::Grade, percentCaption(grade));
}

} // namespace

QString formatPercent(double x) {
    QString digits = QString::number(x, 'f', 2);
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    return digits.left(point) + QLocale().decimalPoint() + digits.mid(point + 1);
}

void refreshMonitorStats(const ExamModel& model, MonitorState& monitor) {
    showStats(model, monitor, countAnswered(model.answers), sumPointsEarned(model.answers));
}

void resetMonitorStats(const ExamModel& model, MonitorState& monitor) {
    showStats(model, monitor, 0, 0);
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

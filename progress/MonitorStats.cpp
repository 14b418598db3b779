#include "progress/MonitorStats.h"

#include "progress/AnswerRecording.h"

#include <QLocale>

namespace {

// The grade turns red at or below half of this reference value.
constexpr double kGradeReference = 100.0;

double percentOf(double part, double whole) {
    return whole == 0.0 ? 0.0 : part / whole * 100.0;
}

QString percentCaption(double x) {
    return QStringLiteral("  ") + formatPercent(x) + QStringLiteral(" %");
}

void showStats(ExamContext& context, qint16 answered, qint16 earned) {
    MonitorState& monitor = context.monitor;
    const qint16 total = monitor.caption(MonitorState::TotalQuestions).trimmed().toShort();
    const double answeredPercent = percentOf(answered, total);
    const double grade = percentOf(earned, context.model.totalPoints);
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

void refreshMonitorStats(ExamContext& context) {
    showStats(context, countAnswered(context.model.answers),
              sumPointsEarned(context.model.answers));
}

void resetMonitorStats(ExamContext& context) {
    showStats(context, 0, 0);
}

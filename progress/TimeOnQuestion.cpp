/*
 * Builds the text for the time spent on the current question from the seconds held in its answer
 * record, or an empty string when there is nothing to time.
 */
#include "progress/TimeOnQuestion.h"

namespace talvoro {

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString timeOnQuestionText(const ExamModel& model) {
    const qint16 onShow = model.currentQuestion;
    if (!model.guideLoaded || model.currentKind != kKindQuestion || onShow < 0 ||
        onShow >= tableCount(model.answers)) {
        return QString();
    }
    const int seconds = qMax(0, model.answers[onShow].secondsSpent);
    const int hours = seconds / 3600;
    const QString minutesAndSeconds =
        QString::number(seconds / 60 % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    // For 3665 seconds, hours is 1 and minutesAndSeconds is "1:05"; padding it to five characters
    // gives "1:01:05". Below an hour the minutes stay unpadded.
    return QStringLiteral("En esta pregunta: ") +
           (hours > 0 ? QString::number(hours) + QLatin1Char(':') +
                            minutesAndSeconds.rightJustified(5, QLatin1Char('0'))
                      : minutesAndSeconds);
}

} // namespace talvoro

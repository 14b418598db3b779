/*
 * Gathers the recorded answers into rows, points and percentages per section, then adds up the
 * exam's totals. Questions and answers are matched by position, so both tables must keep the same
 * line order. A question belongs to a section when its section text equals the section's name.
 */
#include "results/ReportFigures.h"

#include "assembly/ExamContext.h"

#include <QLocale>

namespace talvoro {

QString formatReportPercent(qint16 part, qint16 whole) {
    const double percent = whole == 0 ? 0.0 : double(part) / double(whole) * 100.0;
    return QLocale().toString(percent, 'f', 2);
}

ReportFigures collectReportFigures(const ExamContext& context) {
    const ExamModel& model = context.model;
    const int lineCount = qMin<int>(model.questionLineCount, model.questions.size());
    ReportFigures figures;
    for (int i = 0; i < tableCount(model.sections); ++i) {
        ReportSection section;
        section.name = model.sections[i].name;
        section.questionCount = model.sections[i].questionCount;
        qint16 number = 1;
        for (int j = 0; j < lineCount; ++j) {
            const QuestionRecord& question = model.questions[j];
            if (isParentKind(question.kind)) {
                continue;
            }
            if (question.section == section.name) {
                // The answers table may be shorter than the questions; a line beyond its end gets
                // a default record.
                const AnswerRecord answer =
                    j < model.answers.size() ? model.answers[j] : AnswerRecord{};
                section.rows.append({number, answer.answered, answer.pointsEarned,
                                     answer.lastAnswer, answer.history});
                section.points = qint16(section.points + answer.pointsEarned);
            }
            // Questions of other sections are counted too: with questions in sections A, B, A, the
            // rows of A are numbered 1 and 3.
            ++number;
        }
        section.percent = formatReportPercent(section.points, section.questionCount);
        figures.overallPoints = qint16(figures.overallPoints + section.points);
        figures.sections.append(section);
    }
    figures.totalPointsCaption = context.monitor.caption(MonitorState::TotalPoints);
    bool numeric = false;
    const qint16 totalPoints = figures.totalPointsCaption.trimmed().toShort(&numeric);
    // A caption that does not parse as a qint16 gives a whole of 0, and so a percentage of 0.
    figures.overallPercent = formatReportPercent(figures.overallPoints, numeric ? totalPoints : 0);
    return figures;
}

} // namespace talvoro

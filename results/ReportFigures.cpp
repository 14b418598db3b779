#include "results/ReportFigures.h"

#include "assembly/ExamContext.h"
#include "progress/Score.h"

#include <QLocale>

namespace talvoro {

QString reportPercentText(double percent) {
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
                const AnswerRecord answer =
                    j < model.answers.size() ? model.answers[j] : AnswerRecord{};
                section.rows.append({number, answer.answered, answer.pointsEarned,
                                     answer.lastAnswer, answer.history});
                section.points = qint16(section.points + answer.pointsEarned);
            }
            ++number;
        }
        section.percent = reportSectionPercent(section.points, section.questionCount);
        figures.overallPoints = qint16(figures.overallPoints + section.points);
        figures.sections.append(section);
    }
    figures.totalPoints = model.totalPoints;
    figures.overallPercent = reportExamPercent(figures.overallPoints, figures.totalPoints);
    return figures;
}

} // namespace talvoro

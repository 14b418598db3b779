/*
 * Turns the exam's question and answer tables into the numbers the reports print. One pass over
 * the sections builds an index by name, a second over the question lines hands each answerable
 * one's row and points to the sections of its name, and percentages and totals follow once the
 * points are complete.
 */
#include "results/ReportFigures.h"

#include "assembly/ExamContext.h"
#include "progress/Score.h"

#include <QHash>
#include <QLocale>

namespace talvoro {

// QLocale() is the application's default locale, so 66.666 gives "66,67" where the comma is the
// decimal sign.
QString reportPercentText(double percent) {
    return QLocale().toString(percent, 'f', 2);
}

ReportFigures collectReportFigures(const ExamContext& context) {
    const ExamModel& model = context.model;
    const int lineCount = qMin<int>(model.questionLineCount, model.questions.size());
    const int sectionCount = tableCount(model.sections);
    ReportFigures figures;
    figures.sections.resize(sectionCount);
    // A line's row goes to every section of its name (a guide may give two sections one name).
    QHash<QString, QVector<int>> sectionsByName;
    for (int i = 0; i < sectionCount; ++i) {
        ReportSection& section = figures.sections[i];
        section.name = model.sections[i].name;
        section.questionCount = model.sections[i].questionCount;
        // Only a capacity: a negative count reserves nothing and a huge one no more than there are
        // lines.
        section.rows.reserve(qBound(0, int(section.questionCount), lineCount));
        sectionsByName[section.name].append(i);
    }
    // The lines of one section mostly follow each other, so the last name found is tried first.
    static const QVector<int> noSections;
    const QString* lastName = nullptr;
    const QVector<int>* lastSections = &noSections;
    static const AnswerRecord noAnswer;
    qint16 number = 1;
    for (int j = 0; j < lineCount; ++j) {
        const QuestionRecord& question = model.questions[j];
        if (isParentKind(question.kind)) {
            continue;
        }
        if (!lastName ||
            (!sameCharacters(question.section, *lastName) && question.section != *lastName)) {
            // The pointer into the hash stays valid because nothing is inserted once this loop
            // runs. A name no section has leaves the empty list, so the question gets no row but
            // still uses up a number.
            const auto found = sectionsByName.constFind(question.section);
            lastSections = found == sectionsByName.constEnd() ? &noSections : &found.value();
            lastName = &question.section;
        }
        // The answers table may be shorter than the questions; lines past its end take a default
        // record.
        const AnswerRecord& answer = j < model.answers.size() ? model.answers[j] : noAnswer;
        for (const int i : *lastSections) {
            ReportSection& section = figures.sections[i];
            section.rows.append(
                {number, answer.answered, answer.pointsEarned, answer.lastAnswer, answer.history});
            section.points = qint16(section.points + answer.pointsEarned);
        }
        ++number;
    }
    for (ReportSection& section : figures.sections) {
        section.percent = reportSectionPercent(section.points, section.questionCount);
        figures.overallPoints = qint16(figures.overallPoints + section.points);
    }
    figures.totalPoints = model.totalPoints;
    figures.overallPercent = reportExamPercent(figures.overallPoints, figures.totalPoints);
    return figures;
}

} // namespace talvoro

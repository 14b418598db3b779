/*
 * Builds a synthetic guide in memory and an exam partly answered over it. The guide is laid out as
 * runs of one parent line followed by its questions, with sections assigned by group position. The
 * exam copies those tables and marks answers by line index, so repeated calls with one size give
 * the same data.
 */
#include "StudyExam.h"

namespace talvoro {

namespace {

// Integer division keeps sections in order and in equal runs when groups divide evenly: with 2,000
// groups, group 199 falls in section 0 and group 200 in section 1.
QString sectionName(int group, int groups) {
    return QStringLiteral("Sección %1").arg(group * kStudySections / groups);
}

} // namespace

GuideContents studyGuide(int questions) {
    const int groups = questions / kStudyQuestionsPerGroup;
    const int lines = groups * (kStudyQuestionsPerGroup + 1);
    GuideContents guide;
    sizeTable(guide.sections, kStudySections);
    for (int s = 0; s < kStudySections; ++s) {
        guide.sections[s] = {QStringLiteral("Sección %1").arg(s),
                             qint16(groups * kStudyQuestionsPerGroup / kStudySections), 0};
    }
    sizeTable(guide.groups, groups);
    sizeTable(guide.questions, lines);
    // Parent lines count too, so 30,000 questions take 32,000 lines, which still fits a qint16.
    guide.questionLineCount = qint16(lines);
    guide.hasParents = true;
    int line = 0;
    for (int g = 0; g < groups; ++g) {
        const qint16 head = qint16(line + 1);
        // Stored line numbers start at 1 while the table index starts at 0: group 1 has head 17
        // and questions 18 to 32.
        guide.groups[g] = {head, qint16(head + 1), qint16(head + kStudyQuestionsPerGroup)};
        QuestionRecord& parent = guide.questions[line++];
        parent.pageFile = QStringLiteral("texto%1.htm").arg(g);
        parent.kind = kKindParentText;
        parent.section = sectionName(g, groups);
        for (int q = 0; q < kStudyQuestionsPerGroup; ++q) {
            QuestionRecord& question = guide.questions[line];
            question.number = qint16(line + 1);
            question.pageFile = QStringLiteral("pregunta%1.htm").arg(line);
            question.kind = kKindQuestion;
            question.correctLetter = QString(QChar(u'A' + line % 5));
            question.points = 1;
            question.optionCount = 5;
            question.optionLetters = QStringLiteral("ABCDE");
            question.section = sectionName(g, groups);
            ++line;
        }
    }
    return guide;
}

ExamModel answeredStudyExam(int questions) {
    const GuideContents guide = studyGuide(questions);
    ExamModel model;
    model.sections = guide.sections;
    model.questions = guide.questions;
    model.questionLineCount = guide.questionLineCount;
    sizeTable(model.answers, guide.questionLineCount);
    for (int i = 0; i < guide.questionLineCount; ++i) {
        // By index modulo 3: 0 is unanswered, 1 earns the line's points, 2 is answered with none.
        // Parent lines follow the same pattern.
        model.answers[i].answered = i % 3 != 0;
        model.answers[i].pointsEarned = i % 3 == 1 ? model.questions[i].points : 0;
    }
    return model;
}

} // namespace talvoro

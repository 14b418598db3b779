/*
 * Puts answered lines straight into an exam's model and states the cells expected from one such
 * exam. The two cell tables are written out by hand for the state setTwoCorrectSections makes, so
 * a change to its sections, letters or points has to be carried into both. Positions missing from
 * a table stand for cells without a value.
 */
#include "tests/support/ResultsExamples.h"

namespace talvoro {

AnsweredLine correctLine(const QString& section, const QString& letter) {
    // The values follow the field order of AnsweredLine; the history is the letter with a comma
    // after it, so one answer "B" gives "B,".
    return {section, kKindQuestion, true, 1, letter, letter + QStringLiteral(",")};
}

AnsweredLine unansweredLine(const QString& section) {
    return {section, kKindQuestion, false, 0, QString(), QString()};
}

AnsweredLine parentItem(const QString& section, const QString& kind) {
    return {section, kind, false, 0, QString(), QString()};
}

// Nothing is checked or added up here: the caller has to make the section counts match the lines
// and totalPoints match the points meant. Points, letters and option counts of the questions are
// not set.
void setAnsweredExam(ExamContext& context, const QVector<QPair<QString, qint16>>& sections,
                     const QVector<AnsweredLine>& lines, qint16 totalPoints) {
    ExamModel& model = context.model;
    sizeTable(model.sections, int(sections.size()));
    for (int i = 0; i < sections.size(); ++i) {
        model.sections[i].name = sections[i].first;
        model.sections[i].questionCount = sections[i].second;
    }
    sizeTable(model.questions, int(lines.size()));
    sizeTable(model.answers, int(lines.size()));
    for (int j = 0; j < lines.size(); ++j) {
        const AnsweredLine& line = lines[j];
        model.questions[j].number = qint16(j + 1);
        model.questions[j].kind = line.kind;
        model.questions[j].section = line.section;
        // The answer record begins with the history, unlike AnsweredLine, which ends with it.
        model.answers[j] = {line.history, line.pointsEarned, line.answered, line.lastAnswer};
    }
    model.questionLineCount = qint16(lines.size());
    model.totalPoints = totalPoints;
}

void setTwoCorrectSections(ExamContext& context) {
    const QString s1 = QStringLiteral("Matemáticas");
    const QString s2 = QStringLiteral("Español");
    setAnsweredExam(context, {{s1, 3}, {s2, 3}},
                    {correctLine(s1, "A"), correctLine(s1, "B"), correctLine(s1, "C"),
                     correctLine(s2, "D"), correctLine(s2, "E"), correctLine(s2, "A")},
                    6);
}

namespace {

CellRecord text(const char* value, bool bold = false) {
    return {QString::fromUtf8(value), bold};
}
CellRecord number(int value, bool bold = false) {
    return {value, bold};
}

} // namespace

// Each section takes four rows and a blank one, so the second title stands in row 1 + 5 = 6. The
// total of the whole exam is expected as the text "6", the points earned as the int 6.
SheetCells twoSectionsSummaryCells() {
    return {
        {{1, 1}, text("Subárea: Matemáticas", true)},
        {{2, 1}, text("Subárea - Total de puntos: ", true)},
        {{2, 2}, number(3)},
        {{3, 1}, text("Subárea - Puntos obtenidos: ", true)},
        {{3, 2}, number(3)},
        {{4, 1}, text("Subárea - Porcentaje de aciertos: ", true)},
        {{4, 2}, text("100.00")},
        {{6, 1}, text("Subárea: Español", true)},
        {{7, 1}, text("Subárea - Total de puntos: ", true)},
        {{7, 2}, number(3)},
        {{8, 1}, text("Subárea - Puntos obtenidos: ", true)},
        {{8, 2}, number(3)},
        {{9, 1}, text("Subárea - Porcentaje de aciertos: ", true)},
        {{9, 2}, text("100.00")},
        {{13, 1}, text("Total de puntos de la prueba: ", true)},
        {{13, 2}, text("6")},
        {{14, 1}, text("Total de puntos obtenidos: ", true)},
        {{14, 2}, number(6)},
        {{15, 1}, text("Porcentaje de aciertos: ", true)},
        {{15, 2}, text("100.00")},
    };
}

SheetCells twoSectionsDetailCells() {
    SheetCells cells;
    const char* const titles[] = {"Subárea: Matemáticas", "Subárea: Español"};
    const char* const letters[] = {"A", "B", "C", "D", "E", "A"};
    for (int section = 0; section < 2; ++section) {
        // Section 0 has its title in row 1, headings in 2, questions in 3 to 5 and totals in 6 to
        // 8; row 9 stays empty and section 1 starts at 10.
        const int r = 1 + section * 9; // three questions: the next title 9 rows further on
        cells[{r, 1}] = text(titles[section], true);
        cells[{r + 1, 2}] = text("# Pregunta", true);
        cells[{r + 1, 3}] = text("Correcta(1)/Incorrecta(0)", true);
        cells[{r + 1, 4}] = text("Última respuesta", true);
        cells[{r + 1, 5}] = text("Histórico respuesta", true);
        for (int q = 0; q < 3; ++q) {
            // Question numbers run on across sections: the first of section 1 is 1 * 3 + 0 + 1 =
            // 4, with letter "D".
            const int number = section * 3 + q + 1;
            const QString letter = QString::fromLatin1(letters[number - 1]);
            cells[{r + 2 + q, 2}] = {number, false};
            cells[{r + 2 + q, 3}] = {1, false};
            cells[{r + 2 + q, 4}] = {letter, false};
            cells[{r + 2 + q, 5}] = {letter + QStringLiteral(","), false};
        }
        cells[{r + 5, 1}] = text("Subárea - Total de puntos: ", true);
        cells[{r + 5, 3}] = number(3, true);
        cells[{r + 6, 1}] = text("Subárea - Puntos obtenidos: ", true);
        cells[{r + 6, 3}] = number(3, true);
        cells[{r + 7, 1}] = text("Subárea - Porcentaje de aciertos: ", true);
        cells[{r + 7, 3}] = text("100.00", true);
    }
    // Section 1 ends in row 17, so three rows stay empty before the exam's totals.
    cells[{21, 1}] = text("Total de puntos de la prueba: ", true);
    cells[{21, 3}] = text("6", true);
    cells[{22, 1}] = text("Total de puntos obtenidos: ", true);
    cells[{22, 3}] = number(6, true);
    cells[{23, 1}] = text("Porcentaje de aciertos: ", true);
    cells[{23, 3}] = text("100.00", true);
    return cells;
}

} // namespace talvoro

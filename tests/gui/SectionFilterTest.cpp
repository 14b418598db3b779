// The section filter of the exam window narrows the grid to the chosen section and back.

#include "tests/gui/SampleProgram.h"

#include <QComboBox>
#include <QTableView>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Cells are counted by their text, because the grid can have blank cells after the last item.
int filledCells(const QAbstractItemModel& model) {
    int filled = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            filled += model.data(model.index(r, c)).toString().isEmpty() ? 0 : 1;
        }
    }
    return filled;
}

} // namespace

TEST(SectionFilter, ChoosingASectionNarrowsTheGridAndAllQuestionsRestoresIt) {
    SampleProgram program;
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo con textos.kgu")));
    AppFlow& flow = *program.flow;
    ExamModel& model = program.model();
    RecordingMessages* messages = program.messages;
    auto* sections = flow.examWindow()->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    auto* grid = flow.examWindow()->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    ASSERT_TRUE(sections && grid);
    // Entry 0 stands for all questions, so entry n of the list is section n - 1 of the model.
    ASSERT_EQ(sections->count(), tableCount(model.sections) + 1);
    EXPECT_EQ(sections->itemText(0), QStringLiteral("TODAS LAS PREGUNTAS"));
    EXPECT_EQ(sections->itemText(1), model.sections[0].name);
    // Each line of the guide, parent texts included, fills one cell.
    EXPECT_EQ(filledCells(*grid->model()), model.questionLineCount);

    sections->setCurrentIndex(2);
    // Qt sends activated when a person picks an entry, not when setCurrentIndex is called, so the
    // test sends it itself.
    emit sections->activated(2);
    EXPECT_EQ(sections->currentIndex(), 2);
    // Entry 2 is the section at index 1, and its line count is the number of cells left.
    EXPECT_EQ(filledCells(*grid->model()), model.sections[1].lineCount);

    // Going back to entry 0 must bring back every line, not just those of the last section.
    sections->setCurrentIndex(0);
    emit sections->activated(0);
    EXPECT_EQ(filledCells(*grid->model()), model.questionLineCount);
    EXPECT_TRUE(messages->shown.isEmpty()) << messages->texts().join('|').toStdString();
}

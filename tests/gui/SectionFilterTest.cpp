// The section filter of the exam window narrows the grid to the chosen section and back.

#include "shell/GuideCatalog.h"
#include "shell/ui/AppFlow.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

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
    ComponentSandbox sandbox;
    QTemporaryDir program;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"),
                         program.filePath(QStringLiteral("MisGuias"))));
    auto recorded = std::make_unique<RecordingMessages>();
    RecordingMessages* messages = recorded.get();
    AppFlow flow(program.path(), std::move(recorded), std::make_unique<ScriptedRandom>());
    ExamModel& model = flow.context().model;
    resetSessionState(model, program.path());
    selectGuide(
        model, int(findGuides(model, *messages).indexOf(QStringLiteral("Ejemplo con textos.kgu"))));
    model.newSession = 1;
    flow.showExamWindow();
    ASSERT_TRUE(flow.examWindow() && model.guideLoaded);
    auto* sections = flow.examWindow()->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    auto* grid = flow.examWindow()->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    ASSERT_TRUE(sections && grid);
    ASSERT_EQ(sections->count(), tableCount(model.sections) + 1);
    EXPECT_EQ(sections->itemText(0), QStringLiteral("TODAS LAS PREGUNTAS"));
    EXPECT_EQ(sections->itemText(1), model.sections[0].name);
    EXPECT_EQ(filledCells(*grid->model()), model.questionLineCount);

    sections->setCurrentIndex(2);
    emit sections->activated(2);
    EXPECT_EQ(sections->currentIndex(), 2);
    EXPECT_EQ(filledCells(*grid->model()), model.sections[1].lineCount);

    sections->setCurrentIndex(0);
    emit sections->activated(0);
    EXPECT_EQ(filledCells(*grid->model()), model.questionLineCount);
    EXPECT_TRUE(messages->shown.isEmpty()) << messages->texts().join('|').toStdString();
}

#include "assembly/Navigation.h"

#include "assembly/AnswerFileNumber.h"
#include "assembly/AnswerRecording.h"
#include "grid/CellLookup.h"
#include "grid/GridFill.h"
#include "grid/MarkedCells.h"
#include "pages/HtmlViewPort.h"
#include "pages/PageBuilder.h"
#include "pages/PageFiles.h"
#include "pages/ParentPage.h"

namespace talvoro {

namespace {

void showQuestionTotal(MonitorState& monitor, int total) {
    monitor.setQuestionTotal(qint16(total));
}

// True when index names an item of questions and its answer record.
bool isItem(const ExamModel& model, qint16 index) {
    return index >= 0 && index < model.questions.size() && index < model.answers.size();
}

void loadInto(HtmlViewPort* view, const QString& path) {
    if (view) {
        view->loadFile(path);
    }
}

// A move refused for a reason that needs no file or name to be told.
Failure<ExamFailure> failure(ExamFailure kind) {
    return Failure<ExamFailure>{kind, {}, {}};
}

// The problems met making a page join what the step tells, in their order.
void note(ExamNotices& notices, const PageProblems& problems) {
    for (const Failure<PageFailure>& problem : problems) {
        notices.append(problem);
    }
}

void clearView(HtmlViewPort* view) {
    if (view) {
        view->clear();
    }
}

// Writes the item's two pages and loads them into the stem and answer views. When they cannot
// be written the views are emptied: the files there belong to another question.
void showItem(ExamContext& context, qint16 index, qint16 row, qint16 column, ExamNotices& notices) {
    ExamModel& model = context.model;
    const QString pageFile = model.questions[index].pageFile;
    const QString kind = model.questions[index].kind;
    model.currentKind = kind;
    PageProblems problems;
    const Result<AnswerPageFacts, PageFailure> answerPage =
        buildQuestionPage(model, model.guideFolder + pageFile, kind, index,
                          answerFileNumber(model, row, column), problems);
    note(notices, problems);
    if (!answerPage) {
        notices.append(answerPage.failure());
        clearView(context.stemView);
        clearView(context.answerView);
        return;
    }
    loadInto(context.stemView, model.guideFolder + kStemPageFile);
    if (context.answerView) {
        context.answerView->loadAnswerPage(model.guideFolder + kAnswerPageFile, answerPage.value());
    }
}

// The caption of the "show parent" check box and of the parent window for a parent kind; empty
// for any other kind.
QString parentCaption(const QString& kind) {
    const QString trimmed = kind.trimmed();
    if (trimmed == kKindParentInstruction) {
        return QStringLiteral("Ver instrucción");
    }
    if (trimmed == kKindParentText) {
        return QStringLiteral("Ver texto");
    }
    return QString();
}

// Offers the parent of the item just shown through the "show parent" check box and puts its page
// into the parent window's view, so an open parent window follows at once. Without a parent only
// the check box is hidden: its value and an open window stay as they are.
void offerParent(ExamContext& context, ExamNotices& notices) {
    ExamModel& model = context.model;
    ParentControls& parent = context.parent;
    const qint16 parentIndex = model.currentParentIndex;
    if (parentIndex < 0 || parentIndex >= model.questions.size()) {
        parent.checkVisible = false;
        parent.notify();
        return;
    }
    const QuestionRecord& head = model.questions[parentIndex];
    const QString caption = parentCaption(head.kind);
    if (!caption.isEmpty()) {
        parent.checkCaption = caption;
        parent.windowCaption = caption;
    }
    parent.checkVisible = true;
    parent.notify();
    PageProblems problems;
    const Outcome<PageFailure> written =
        buildParentPage(model.guideFolder, model.guideFolder + head.pageFile, problems);
    note(notices, problems);
    if (!written) {
        notices.append(written.failure());
    }
    loadInto(context.parentView, model.guideFolder + kParentPageFile);
}

// Makes the cell current and paints it in its normal colours. A cell without an item is left
// as it is.
void paintNormal(ExamContext& context, qint16 index, qint16 row, qint16 column) {
    QuestionGrid& grid = context.grid;
    grid.setCurrentCell(row, column);
    const ExamModel& model = context.model;
    if (!isItem(model, index)) {
        return;
    }
    grid.setCellBackground(Colors::white);
    if (isParentKind(model.questions[index].kind)) {
        grid.setCellTextColor(Colors::grayText);
    } else {
        grid.setCellTextColor(model.answers[index].answered ? Colors::blue : Colors::black);
    }
}

// A cell holds an item when it lies before the cell after the last filled one.
bool holdsItem(const ExamModel& model, qint16 row, qint16 column) {
    if (row < 0 || column < 0 || column >= kGridColumns) {
        return false;
    }
    return row < model.gridEndRow || (row == model.gridEndRow && column < model.gridEndColumn);
}

// Selected look on the target, normal colours on the cell left, then the target's item.
ExamNotices moveSelection(ExamContext& context, qint16 row, qint16 column) {
    ExamModel& model = context.model;
    QuestionGrid& grid = context.grid;
    grid.setCurrentCell(row, column);
    grid.setCellBackground(Colors::black);
    grid.setCellTextColor(Colors::white);
    if (model.hasParents) {
        restoreCellWithParents(context, model.currentRow, model.currentColumn);
        return showQuestionWithParents(context, row, column);
    }
    restoreCellWithSons(context, model.currentRow, model.currentColumn);
    return showQuestionWithSons(context, row, column);
}

// The target becomes the cell on show and the monitor shows the history of the question on
// show (unchanged when the target's item could not be shown).
void settleOn(ExamContext& context, qint16 row, qint16 column) {
    ExamModel& model = context.model;
    model.currentRow = row;
    model.currentColumn = column;
    const qint16 question = model.currentQuestion;
    context.monitor.setHistory(isItem(model, question) ? model.answers[question].history
                                                       : QString());
}

// Forward and back: record, then move to the target unless it lies past either end.
ExamNotices stepTo(ExamContext& context, qint16 row, qint16 column) {
    recordAnswerOnShow(context);
    if (!holdsItem(context.model, row, column)) {
        return {failure(ExamFailure::NoMoreItems)};
    }
    ExamNotices notices = moveSelection(context, row, column);
    context.grid.setCurrentCell(row, column);
    settleOn(context, row, column);
    return notices;
}

// The cell of the grid as filled now that shows the question, or -1.
int cellOfQuestion(const ExamContext& context, qint16 index) {
    const QVector<int> questions =
        questionsByCell(context.model, context.grid.rowCount(), kGridColumns);
    const int cell = int(questions.indexOf(index));
    if (cell < 0 || itemAtCell(context.model, qint16(cell / kGridColumns),
                               qint16(cell % kGridColumns)) != index) {
        return -1;
    }
    return cell;
}

} // namespace

ExamNotices showQuestionWithParents(ExamContext& context, qint16 row, qint16 column) {
    const CellItem item = findCellWithParents(context.model, row, column);
    if (item.line >= 0) {
        context.model.currentParentIndex = item.parentIndex;
    }
    const qint16 index = qint16(item.line - 1);
    if (!isItem(context.model, index)) {
        return {failure(ExamFailure::ItemNotFound)};
    }
    ExamNotices notices;
    showItem(context, index, row, column, notices);
    offerParent(context, notices);
    return notices;
}

ExamNotices showQuestionWithSons(ExamContext& context, qint16 row, qint16 column) {
    const qint16 index = findCellWithSons(context.model, row, column);
    if (!isItem(context.model, index)) {
        return {failure(ExamFailure::ItemNotFound)};
    }
    ExamNotices notices;
    showItem(context, index, row, column, notices);
    return notices;
}

void restoreCellWithParents(ExamContext& context, qint16 row, qint16 column) {
    paintNormal(context, qint16(findCellWithParents(context.model, row, column).line - 1), row,
                column);
}

void restoreCellWithSons(ExamContext& context, qint16 row, qint16 column) {
    paintNormal(context, findCellWithSons(context.model, row, column), row, column);
}

ExamNotices stepForward(ExamContext& context) {
    const ExamModel& model = context.model;
    qint16 row = model.currentRow;
    qint16 column = qint16(model.currentColumn + 1);
    if (column % kGridColumns == 0) {
        row = qint16(row + 1);
        column = 0;
    }
    return stepTo(context, row, column);
}

ExamNotices stepBack(ExamContext& context) {
    const ExamModel& model = context.model;
    qint16 row = model.currentRow;
    qint16 column = qint16(model.currentColumn - 1);
    if (column < 0) {
        row = qint16(row - 1);
        column = kGridColumns - 1;
    }
    return stepTo(context, row, column);
}

ExamNotices clickCell(ExamContext& context, qint16 row, qint16 column) {
    // The clicked cell becomes the grid's current cell, as a click on the grid does.
    context.grid.setCurrentCell(row, column);
    if (context.grid.currentCellText().trimmed().isEmpty()) {
        return {failure(ExamFailure::NotAQuestion)};
    }
    recordAnswerOnShow(context);
    // The restore leaves the grid's current cell on the cell left; the click does not move it
    // back, so clicking the cell on show leaves it in its normal colours.
    ExamNotices notices = moveSelection(context, row, column);
    settleOn(context, row, column);
    return notices;
}

void setParentChecked(ExamContext& context, bool checked) {
    ParentControls& parent = context.parent;
    parent.checked = checked;
    parent.windowVisible = checked;
    parent.notify();
}

void closeParentWindow(ExamContext& context) {
    // Unchecking the box runs its click handling, which hides the window.
    setParentChecked(context, false);
}

void fillWholeGrid(ExamContext& context) {
    ExamModel& model = context.model;
    showQuestionTotal(context.monitor, model.hasParents ? fillGridWithParents(model, context.grid)
                                                        : fillGridWithSons(model, context.grid));
}

ExamNotices chooseSection(ExamContext& context, int item) {
    ExamModel& model = context.model;
    const bool refills = model.guideLoaded && item >= 0;
    if (refills) {
        recordAnswerOnShow(context);
    }
    if (const std::optional<int> total =
            selectSection(model, context.grid, context.sectionList, item)) {
        showQuestionTotal(context.monitor, *total);
    }
    if (!refills || !holdsItem(model, 0, 0)) {
        return {};
    }
    ExamNotices notices = model.hasParents ? showQuestionWithParents(context, 0, 0)
                                           : showQuestionWithSons(context, 0, 0);
    settleOn(context, 0, 0);
    return notices;
}

Result<ExamNotices, ExamFailure> goToQuestion(ExamContext& context, qint16 index) {
    ExamNotices notices;
    int cell = cellOfQuestion(context, index);
    if (cell < 0 && context.sectionList.selectedIndex() != 0) {
        notices = chooseSection(context, 0);
        cell = cellOfQuestion(context, index);
    }
    if (cell < 0) {
        return failure(ExamFailure::ItemNotFound);
    }
    notices += clickCell(context, qint16(cell / kGridColumns), qint16(cell % kGridColumns));
    return notices;
}

} // namespace talvoro

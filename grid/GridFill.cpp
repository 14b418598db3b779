#include "grid/GridFill.h"

#include "grid/SectionBuckets.h"

#include <cmath>
#include <numeric>

namespace talvoro {

namespace {

// Places cells one after another, four to a row, from cell (0, 0), and stores each cell in its
// order entry.
class CellPlacer {
public:
    explicit CellPlacer(QuestionGrid& grid) : m_grid(grid) {}

    void place(const PendingCell& cell) {
        // A guide whose section counts disagree with its lines could place more items than
        // the grid was sized for: grow it rather than lose them.
        if (m_row >= m_grid.rowCount()) {
            m_grid.setRowCount(m_row + 2);
        }
        GridCell placed;
        if (cell.parent) {
            placed.item = GridCell::kParentItem;
            placed.textColor = Colors::grayText;
        } else {
            placed.item = cell.number;
            placed.textColor = cell.answered ? Colors::blue : Colors::black;
        }
        m_grid.setCell(m_row, m_column, placed);
        *cell.gridRow = qint16(m_row);
        *cell.gridColumn = qint16(m_column);
        if (++m_column == kGridColumns) {
            m_column = 0;
            ++m_row;
        }
    }

    // The cell after the last placed one.
    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    QuestionGrid& m_grid;
    int m_row = 0;
    int m_column = 0;
};

template <class Entry> void markUnplaced(Entry& entry) {
    entry.gridRow = -1;
    entry.gridColumn = -1;
}

// Entries a fill does not place, the tables' spare entries included, map to no cell.
void markAllUnplaced(QVector<GroupSlot>& order) {
    for (GroupSlot& slot : order) {
        markUnplaced(slot);
        for (QuestionSlot& child : slot.children) {
            markUnplaced(child);
        }
    }
}

void markAllUnplaced(QVector<QuestionSlot>& order) {
    for (QuestionSlot& slot : order) {
        markUnplaced(slot);
    }
}

void finishFill(ExamModel& model, QuestionGrid& grid, const CellPlacer& placer) {
    model.gridEndRow = qint16(placer.row());
    model.gridEndColumn = qint16(placer.column());
    model.currentRow = 0;
    model.currentColumn = 0;
    grid.setCurrentCell(0, 0);
    grid.setCellBackground(Colors::black);
    grid.setCellTextColor(Colors::white);
}

using Collect = SectionBuckets (*)(ExamModel&, const QVector<int>&);

// Refills the grid, sized for itemCount items, with the given sections in turn; cell (0, 0)
// ends up current and selected. The view is told once, when the fill is done. Returns the
// number of questions in the order.
template <class Order>
int fillSections(ExamModel& model, QuestionGrid& grid, Order& order, int itemCount,
                 const QVector<int>& sectionIndexes, Collect collect) {
    GridBatch batch(grid);
    grid.clear();
    sizeQuestionGrid(grid, itemCount);
    markAllUnplaced(order);
    const SectionBuckets buckets = collect(model, sectionIndexes);
    CellPlacer placer(grid);
    for (const std::vector<PendingCell>& bucket : buckets.buckets()) {
        for (const PendingCell& cell : bucket) {
            placer.place(cell);
        }
    }
    finishFill(model, grid, placer);
    return buckets.questionsInOrder();
}

QVector<int> allSections(const ExamModel& model) {
    QVector<int> indexes(tableCount(model.sections));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

void showQuestionTotal(MonitorState& monitor, int total) {
    monitor.setCaption(MonitorState::TotalQuestions, QString::number(total));
}

bool isSection(const ExamModel& model, int sectionIndex) {
    return sectionIndex >= 0 && sectionIndex < tableCount(model.sections);
}

} // namespace

void sizeQuestionGrid(QuestionGrid& grid, int itemCount) {
    grid.setColumnCount(kGridColumns);
    // The default rounding mode rounds exact halves to the even neighbour.
    int rows = int(std::nearbyint(itemCount / double(kGridColumns) + 1));
    if (itemCount % kGridColumns > 0) {
        ++rows;
    }
    grid.setRowCount(rows);
}

void fillGridWithParents(ExamModel& model, QuestionGrid& grid, MonitorState& monitor) {
    const int questions = fillSections(model, grid, model.orderWithParents, model.questionLineCount,
                                       allSections(model), collectWithParents);
    showQuestionTotal(monitor, questions);
}

void fillGridWithSons(ExamModel& model, QuestionGrid& grid, MonitorState& monitor) {
    fillSections(model, grid, model.orderWithSons, model.questionLineCount, allSections(model),
                 collectWithSons);
    showQuestionTotal(monitor, model.questionLineCount);
}

void fillSectionWithParents(ExamModel& model, QuestionGrid& grid, int sectionIndex) {
    if (isSection(model, sectionIndex)) {
        fillSections(model, grid, model.orderWithParents, model.sections[sectionIndex].lineCount,
                     {sectionIndex}, collectWithParents);
    }
}

void fillSectionWithSons(ExamModel& model, QuestionGrid& grid, int sectionIndex) {
    if (isSection(model, sectionIndex)) {
        fillSections(model, grid, model.orderWithSons, model.sections[sectionIndex].lineCount,
                     {sectionIndex}, collectWithSons);
    }
}

void selectSection(ExamModel& model, QuestionGrid& grid, SectionList& sectionList,
                   MonitorState& monitor, int item) {
    sectionList.select(item);
    if (!model.guideLoaded || item < 0) {
        return;
    }
    if (item == 0) {
        model.hasParents ? fillGridWithParents(model, grid, monitor)
                         : fillGridWithSons(model, grid, monitor);
    } else if (model.hasParents) {
        fillSectionWithParents(model, grid, item - 1);
    } else {
        fillSectionWithSons(model, grid, item - 1);
    }
}

} // namespace talvoro

#include "grid/GridFill.h"

#include "grid/OrderItems.h"
#include "grid/SectionBuckets.h"

#include <cmath>
#include <numeric>

namespace talvoro {

namespace {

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

// Grows the grid to hold `cells` cells placed four to a row from cell (0, 0). A guide whose
// section counts disagree with its lines could place more items than the grid was sized for:
// rather than lose them, it gets two more rows each time a row does not fit.
void growToHold(QuestionGrid& grid, int cells) {
    if (cells == 0) {
        return;
    }
    const int lastRow = (cells - 1) / kGridColumns;
    int rows = grid.rowCount();
    while (lastRow >= rows) {
        rows += 2;
    }
    if (rows != grid.rowCount()) {
        grid.setRowCount(rows);
    }
}

void finishFill(ExamModel& model, QuestionGrid& grid, int cells) {
    // The cell after the last placed one.
    model.gridEndRow = qint16(cells / kGridColumns);
    model.gridEndColumn = qint16(cells % kGridColumns);
    model.currentRow = 0;
    model.currentColumn = 0;
    grid.setCurrentCell(0, 0);
    grid.setCellBackground(Colors::black);
    grid.setCellTextColor(Colors::white);
}

// Refills the grid, sized for itemCount items, with the items `walk` gives (forEachItemWith...)
// section by section, in the order of sectionIndexes, four to a row from cell (0, 0), and
// stores each item's cell in its order entry; cell (0, 0) ends up current and selected. The
// view is told once, when the fill is done. Returns the number of questions in the order.
// A first walk counts each section's items, so the second puts each straight into its cell.
template <class Order, class Walk>
int fillSections(ExamModel& model, QuestionGrid& grid, Order& order, int itemCount,
                 const QVector<int>& sectionIndexes, Walk walk) {
    GridBatch batch(grid);
    sizeQuestionGrid(grid, itemCount);
    markAllUnplaced(order);
    const SectionBuckets buckets(model, sectionIndexes);

    std::vector<int> nextCell(size_t(buckets.bucketCount()), 0); // by bucket
    walk(model, [&](int index, auto&, bool, int) {
        for (int b = buckets.firstBucket(index); b >= 0; b = buckets.nextBucket(b)) {
            ++nextCell[b];
        }
    });
    int cells = 0;
    for (int& next : nextCell) {
        const int bucketCells = next;
        next = cells;
        cells += bucketCells;
    }
    growToHold(grid, cells);

    const int questions = walk(model, [&](int index, auto& entry, bool parent, int number) {
        GridCell placed;
        if (parent) {
            placed.item = GridCell::kParentItem;
            placed.textColor = Colors::grayText;
        } else {
            placed.item = number;
            placed.textColor = buckets.answered(index) ? Colors::blue : Colors::black;
        }
        // An item in the buckets of several sections keeps the cell of the last one.
        for (int b = buckets.firstBucket(index); b >= 0; b = buckets.nextBucket(b)) {
            const int cell = nextCell[b]++;
            grid.setCell(cell / kGridColumns, cell % kGridColumns, placed);
            entry.gridRow = qint16(cell / kGridColumns);
            entry.gridColumn = qint16(cell % kGridColumns);
        }
    });
    // Every cell before `cells` was just set: only those after it keep an earlier fill's items.
    grid.clearFrom(cells);
    finishFill(model, grid, cells);
    return questions;
}

// The walks as arguments of fillSections.
const auto withParents = [](ExamModel& model, auto&& visit) {
    return forEachItemWithParents(model, visit);
};
const auto withSons = [](ExamModel& model, auto&& visit) {
    return forEachItemWithSons(model, visit);
};

QVector<int> allSections(const ExamModel& model) {
    QVector<int> indexes(tableCount(model.sections));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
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

int fillGridWithParents(ExamModel& model, QuestionGrid& grid) {
    return fillSections(model, grid, model.orderWithParents, model.questionLineCount,
                        allSections(model), withParents);
}

int fillGridWithSons(ExamModel& model, QuestionGrid& grid) {
    fillSections(model, grid, model.orderWithSons, model.questionLineCount, allSections(model),
                 withSons);
    return model.questionLineCount;
}

void fillSectionWithParents(ExamModel& model, QuestionGrid& grid, int sectionIndex) {
    if (isSection(model, sectionIndex)) {
        fillSections(model, grid, model.orderWithParents, model.sections[sectionIndex].lineCount,
                     {sectionIndex}, withParents);
    }
}

void fillSectionWithSons(ExamModel& model, QuestionGrid& grid, int sectionIndex) {
    if (isSection(model, sectionIndex)) {
        fillSections(model, grid, model.orderWithSons, model.sections[sectionIndex].lineCount,
                     {sectionIndex}, withSons);
    }
}

std::optional<int> selectSection(ExamModel& model, QuestionGrid& grid, SectionList& sectionList,
                                 int item) {
    sectionList.select(item);
    if (!model.guideLoaded || item < 0) {
        return std::nullopt;
    }
    if (item == 0) {
        return model.hasParents ? fillGridWithParents(model, grid) : fillGridWithSons(model, grid);
    }
    model.hasParents ? fillSectionWithParents(model, grid, item - 1)
                     : fillSectionWithSons(model, grid, item - 1);
    return std::nullopt;
}

} // namespace talvoro

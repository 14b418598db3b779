#include "grid/GridFill.h"

#include <cmath>

namespace {

constexpr int kGridColumns = 4;

const QString kParentCellText = QStringLiteral("P");

// True when index names a used entry of questions and of answers.
bool isItem(const ExamModel& model, int index) {
    return index >= 0 && index < tableCount(model.questions) && index < tableCount(model.answers);
}

// Places cells one after another, four to a row, from cell (0, 0).
class CellPlacer {
public:
    explicit CellPlacer(QuestionGrid& grid) : m_grid(grid) {}

    template <class Entry> void placeQuestion(Entry& entry, int number, bool answered) {
        place(entry, QString::number(number), answered ? Colors::blue : Colors::black);
    }
    template <class Entry> void placeParent(Entry& entry) {
        place(entry, kParentCellText, Colors::grayText);
    }

    // The cell after the last placed one.
    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    template <class Entry> void place(Entry& entry, const QString& text, Color textColor) {
        // A guide whose section counts disagree with its lines could place more items than
        // the grid was sized for: grow it rather than lose them.
        if (m_row >= m_grid.rowCount()) {
            m_grid.setRowCount(m_row + 2);
        }
        m_grid.setCurrentCell(m_row, m_column);
        m_grid.setCellTextColor(textColor);
        m_grid.setCellText(text);
        entry.gridRow = qint16(m_row);
        entry.gridColumn = qint16(m_column);
        if (++m_column == kGridColumns) {
            m_column = 0;
            ++m_row;
        }
    }

    QuestionGrid& m_grid;
    int m_row = 0;
    int m_column = 0;
};

template <class Entry> void markUnplaced(Entry& entry) {
    entry.gridRow = -1;
    entry.gridColumn = -1;
}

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

// The children a slot really holds: its first childCount ones.
int childrenOf(const GroupSlot& slot) {
    return qBound(0, int(slot.childCount), int(slot.children.size()));
}

bool headIsQuestion(const GroupSlot& slot) {
    return slot.firstQuestionLine == slot.headLine;
}

// One pass over orderWithParents: places the items of the named section in navigation order.
// Questions are numbered over the whole order, whatever their section.
void placeSectionWithParents(ExamContext& context, CellPlacer& placer, const QString& section) {
    ExamModel& model = context.model;
    int counter = 1;
    for (GroupSlot& slot : model.orderWithParents) {
        if (slot.headLine <= 0) {
            continue;
        }
        const int head = slot.headLine - 1;
        const bool question = headIsQuestion(slot);
        if (isItem(model, head) && model.questions[head].section == section) {
            if (question) {
                placer.placeQuestion(slot, counter, model.answers[head].answered);
            } else {
                placer.placeParent(slot);
            }
        }
        if (question) {
            ++counter;
        }
        for (int j = 0; j < childrenOf(slot); ++j) {
            QuestionSlot& child = slot.children[j];
            const int index = child.line - 1;
            if (isItem(model, index) && model.questions[index].section == section) {
                placer.placeQuestion(child, counter, model.answers[index].answered);
            }
            ++counter;
        }
    }
}

// One pass over orderWithSons: places the questions of the named section, each numbered by its
// 1-based position in the order.
void placeSectionWithSons(ExamContext& context, CellPlacer& placer, const QString& section) {
    ExamModel& model = context.model;
    const int count = qMin(int(model.questionLineCount), int(tableCount(model.orderWithSons)));
    for (int p = 0; p < count; ++p) {
        QuestionSlot& entry = model.orderWithSons[p];
        if (isItem(model, entry.index) && model.questions[entry.index].section == section) {
            placer.placeQuestion(entry, p + 1, model.answers[entry.index].answered);
        }
    }
}

// The questions of orderWithParents, parent items not counted.
int questionsInOrder(const QVector<GroupSlot>& order) {
    int total = 0;
    for (const GroupSlot& slot : order) {
        if (slot.headLine > 0) {
            total += (headIsQuestion(slot) ? 1 : 0) + childrenOf(slot);
        }
    }
    return total;
}

void finishFill(ExamContext& context, const CellPlacer& placer) {
    ExamModel& model = context.model;
    model.gridEndRow = qint16(placer.row());
    model.gridEndColumn = qint16(placer.column());
    model.currentRow = 0;
    model.currentColumn = 0;
    context.grid.setCurrentCell(0, 0);
    context.grid.setCellBackground(Colors::black);
    context.grid.setCellTextColor(Colors::white);
}

using SectionPass = void (*)(ExamContext&, CellPlacer&, const QString&);

// Refills the grid, sized for itemCount items, with the named sections in turn; cell (0, 0)
// ends up current and selected. The view is told once, when the fill is done.
template <class Order>
void fillSections(ExamContext& context, Order& order, int itemCount, const QStringList& sections,
                  SectionPass pass) {
    GridBatch batch(context.grid);
    context.grid.clear();
    sizeQuestionGrid(context.grid, itemCount);
    markAllUnplaced(order);
    CellPlacer placer(context.grid);
    for (const QString& section : sections) {
        pass(context, placer, section);
    }
    finishFill(context, placer);
}

QStringList allSectionNames(const ExamModel& model) {
    QStringList names;
    for (int s = 0; s < tableCount(model.sections); ++s) {
        names.append(model.sections[s].name);
    }
    return names;
}

void showQuestionTotal(ExamContext& context, int total) {
    context.monitor.setCaption(MonitorState::TotalQuestions, QString::number(total));
}

const SectionRecord* sectionAt(const ExamModel& model, int sectionIndex) {
    const bool inRange = sectionIndex >= 0 && sectionIndex < tableCount(model.sections);
    return inRange ? &model.sections[sectionIndex] : nullptr;
}

} // namespace

void sizeQuestionGrid(QuestionGrid& grid, int itemCount) {
    grid.setColumnCount(kGridColumns);
    // The default rounding mode rounds exact halves to the even neighbour.
    int rows = int(std::nearbyint(itemCount / 4.0 + 1));
    if (itemCount % 4 > 0) {
        ++rows;
    }
    grid.setRowCount(rows);
}

void fillGridWithParents(ExamContext& context) {
    ExamModel& model = context.model;
    fillSections(context, model.orderWithParents, model.questionLineCount, allSectionNames(model),
                 placeSectionWithParents);
    showQuestionTotal(context, questionsInOrder(model.orderWithParents));
}

void fillGridWithSons(ExamContext& context) {
    ExamModel& model = context.model;
    fillSections(context, model.orderWithSons, model.questionLineCount, allSectionNames(model),
                 placeSectionWithSons);
    showQuestionTotal(context, model.questionLineCount);
}

void fillSectionWithParents(ExamContext& context, int sectionIndex) {
    ExamModel& model = context.model;
    if (const SectionRecord* section = sectionAt(model, sectionIndex)) {
        fillSections(context, model.orderWithParents, section->lineCount, {section->name},
                     placeSectionWithParents);
    }
}

void fillSectionWithSons(ExamContext& context, int sectionIndex) {
    ExamModel& model = context.model;
    if (const SectionRecord* section = sectionAt(model, sectionIndex)) {
        fillSections(context, model.orderWithSons, section->lineCount, {section->name},
                     placeSectionWithSons);
    }
}

void selectSection(ExamContext& context, int item) {
    context.sectionList.select(item);
    const ExamModel& model = context.model;
    if (!model.guideLoaded || item < 0) {
        return;
    }
    if (item == 0) {
        model.hasParents ? fillGridWithParents(context) : fillGridWithSons(context);
    } else if (model.hasParents) {
        fillSectionWithParents(context, item - 1);
    } else {
        fillSectionWithSons(context, item - 1);
    }
}

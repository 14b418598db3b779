/*
 * Collects exam lines one by one and then turns them into a filled model, order table and grid.
 * addQuestion and addParent append to m_items and m_groups and write each page file at once; build
 * copies the collected items into the context and lays them out through one cursor, m_cursor.
 * Items therefore have to be added before build or start, which size the tables from them. The
 * answer file paths depend on the hasParents flag that build stores, so they are to be asked for
 * afterwards.
 */
#include "tests/support/NavigationExam.h"

#include "assembly/Navigation.h"
#include "tests/support/TestFiles.h"

namespace talvoro {

namespace {
constexpr qint16 kColumns = 4;
}

NavigationExam::NavigationExam() {
    ExamModel& model = context.model;
    // Keeps its trailing slash because folder() is joined to file names by plain concatenation.
    model.guideFolder = m_dir.path() + QLatin1Char('/');
    // No packaging file in this program folder: pages are written without a copy.
    model.appFolder = m_dir.path() + QStringLiteral("/programa");
    model.guideFileName = QStringLiteral("guia.kgu");
}

qint16 NavigationExam::addItem(const QString& kind, const QString& correctLetter, qint16 points,
                               qint16 optionCount) {
    const qint16 index = qint16(m_items.size());
    QuestionRecord item;
    item.number = qint16(index + 1);
    item.pageFile = QStringLiteral("item%1.htm").arg(index);
    item.kind = kind;
    item.correctLetter = correctLetter;
    item.points = points;
    item.optionCount = optionCount;
    // Four options give "ABCD" and a parent's 0 gives an empty text; a count above 5 still yields
    // only five letters.
    item.optionLetters = QStringLiteral("ABCDE").left(optionCount);
    m_items.append(item);
    writeLines(folder() + item.pageFile,
               {QStringLiteral("<html><body>"), QStringLiteral("<!seccion-uno-inicio>"),
                QStringLiteral("<p>Texto del elemento %1</p>").arg(index),
                QStringLiteral("<!seccion-uno-final>"), QStringLiteral("</body></html>")});
    return index;
}

qint16 NavigationExam::addQuestion(const QString& correctLetter, qint16 points,
                                   qint16 optionCount) {
    const qint16 index = addItem(kKindQuestion, correctLetter, points, optionCount);
    m_groups.append({index, 0});
    return index;
}

// The questions go through addItem rather than addQuestion, so they get no group of their own.
// They must follow the head without a gap, as buildOrderWithParents finds child j at head + 1 + j.
qint16 NavigationExam::addParent(const QString& kind, int questionCount) {
    const qint16 head = addItem(kind, QString(), 0, 0);
    for (int i = 0; i < questionCount; ++i) {
        addItem(kKindQuestion, QStringLiteral("A"), 1, 4);
    }
    m_groups.append({head, qint16(questionCount)});
    return head;
}

void NavigationExam::placeItem(qint16 index, int item, Color textColor) {
    GridCell cell;
    cell.item = item;
    cell.textColor = textColor;
    context.grid.setCell(m_cursor.row, m_cursor.column, cell);
    m_places[index] = m_cursor;
    m_cursor.column = qint16(m_cursor.column + 1);
    if (m_cursor.column == kColumns) {
        m_cursor = {qint16(m_cursor.row + 1), 0};
    }
}

void NavigationExam::buildOrderWithParents(int& number) {
    QVector<GroupSlot>& order = context.model.orderWithParents;
    sizeTable(order, m_groups.size());
    for (int g = 0; g < m_groups.size(); ++g) {
        const Group& group = m_groups[g];
        const bool parentHead = isParentKind(m_items[group.head].kind);
        GroupSlot& slot = order[g];
        slot.headLine = qint16(group.head + 1);
        slot.firstQuestionLine = qint16(parentHead ? group.head + 2 : group.head + 1);
        slot.lastLine = qint16(group.head + 1 + group.childCount);
        slot.childCount = group.childCount;
        slot.used = true;
        slot.groupIndex = qint16(g);
        // Only the chosen branch is evaluated, so a parent uses up no question number.
        placeItem(group.head, parentHead ? GridCell::kParentItem : number++,
                  parentHead ? Colors::grayText : Colors::black);
        slot.gridRow = m_places[group.head].row;
        slot.gridColumn = m_places[group.head].column;
        sizeTable(slot.children, group.childCount);
        for (qint16 j = 0; j < group.childCount; ++j) {
            const qint16 child = qint16(group.head + 1 + j);
            // Placed before its slot is filled, because the slot copies the place recorded here.
            placeItem(child, number++, Colors::black);
            slot.children[j] = {qint16(child + 1),     0, 0, false, m_places[child].row,
                                m_places[child].column};
        }
    }
    // The spare last slot holds no cell.
    order.last().gridRow = -1;
    order.last().gridColumn = -1;
}

// Takes the items one by one and ignores m_groups, so a parent item would be numbered like a
// question.
void NavigationExam::buildOrderWithSons(int& number) {
    QVector<QuestionSlot>& order = context.model.orderWithSons;
    sizeTable(order, m_items.size());
    for (qint16 i = 0; i < m_items.size(); ++i) {
        placeItem(i, number++, Colors::black);
        order[i] = {qint16(i + 1), qint16(i + 1), i, true, m_places[i].row, m_places[i].column};
    }
    order.last().gridRow = -1;
    order.last().gridColumn = -1;
}

void NavigationExam::build(bool hasParents) {
    ExamModel& model = context.model;
    const int count = m_items.size();
    model.hasParents = hasParents;
    model.questionLineCount = qint16(count);
    sizeTable(model.questions, count);
    sizeTable(model.answers, count);
    sizeTable(model.questionPages, count);
    model.totalPoints = 0;
    for (int i = 0; i < count; ++i) {
        model.questions[i] = m_items[i];
        model.totalPoints = qint16(model.totalPoints + m_items[i].points);
        QuestionPageRecord& page = model.questionPages[i];
        page.optionCount = m_items[i].optionCount;
        for (qint16 j = 0; j < page.optionCount; ++j) {
            page.options[j] = {j, j};
        }
    }

    QuestionGrid& grid = context.grid;
    grid.setColumnCount(kColumns);
    // The cursor ends in row count / 4, so that row must exist even when the one before it is
    // full: 8 items end at (2, 0) of 4 rows.
    grid.setRowCount(count / kColumns + 2);
    grid.clear();
    m_places = QVector<GridPlace>(count, GridPlace{-1, -1});
    m_cursor = {0, 0};
    int number = 1;
    hasParents ? buildOrderWithParents(number) : buildOrderWithSons(number);
    model.gridEndRow = m_cursor.row;
    model.gridEndColumn = m_cursor.column;
    model.currentRow = 0;
    model.currentColumn = 0;
    grid.setCurrentCell(0, 0);
    grid.setCellBackground(Colors::black);
    grid.setCellTextColor(Colors::white);
    // number is the next free one, so one less is the count of numbered items; with hasParents
    // set, the parents are left out.
    context.monitor.setQuestionTotal(qint16(number - 1));
    context.monitor.setTotalPoints(model.totalPoints);
}

void NavigationExam::start(bool hasParents) {
    build(hasParents);
    if (hasParents) {
        tell(showQuestionWithParents(context, 0, 0));
    } else {
        tell(showQuestionWithSons(context, 0, 0));
    }
}

// Item 2 gives answer2.dat with parent items and answer1.dat without.
QString NavigationExam::answerFilePath(qint16 index) const {
    // The line minus one with parent items, the index minus one without.
    const int number = context.model.hasParents ? index : index - 1;
    return folder() + QStringLiteral("answer%1.dat").arg(number);
}

void NavigationExam::writeAnswer(qint16 index, const QStringList& lines) const {
    writeLines(answerFilePath(index), lines);
}

} // namespace talvoro

#pragma once

// A small exam put together by hand in a temporary guide folder for navigation and scoring
// tests: questions and parent items with page files, the navigation order, and the grid filled
// row by row as a full fill does. No guide file and no loader are involved.

#include "tests/support/Fakes.h"

#include <QTemporaryDir>
#include <QVector>

namespace talvoro {

struct GridPlace {
    qint16 row = 0;
    qint16 column = 0;
};

class NavigationExam : public FakeExam {
public:
    NavigationExam();

    // A question ("Hijo") standing alone; in a guide with parent items it is a group of its own.
    qint16 addQuestion(const QString& correctLetter = QStringLiteral("B"), qint16 points = 1,
                       qint16 optionCount = 4);
    // A parent item of the kind ("PadreT", "PadreI") followed by its questions (correct "A",
    // one point each). Returns the parent's index.
    qint16 addParent(const QString& kind, int questionCount);

    // Sizes the tables, builds the order and fills the grid; the first cell is selected and the
    // monitor holds the question count and the guide's points, as after a load.
    void build(bool hasParents);
    // build, then shows the item of cell (0, 0) as the loader does.
    void start(bool hasParents);

    // The grid cell of the item at a questions index.
    GridPlace cellOf(qint16 index) const { return m_places.at(index); }
    // The answer file the page of the item at index writes, by the file-number rule.
    QString answerFilePath(qint16 index) const;
    // Writes the lines into the item's answer file, as clicks on its page would.
    void writeAnswer(qint16 index, const QStringList& lines) const;
    void writeAnswer(qint16 index, const QString& line) const {
        writeAnswer(index, QStringList{line});
    }

    QString folder() const { return context.model.guideFolder; }

private:
    struct Group {
        qint16 head = 0;
        qint16 childCount = 0;
    };
    qint16 addItem(const QString& kind, const QString& correctLetter, qint16 points,
                   qint16 optionCount);
    void placeItem(qint16 index, int item, Color textColor);
    void buildOrderWithParents(int& number);
    void buildOrderWithSons(int& number);

    QTemporaryDir m_dir;
    QVector<QuestionRecord> m_items;
    QVector<Group> m_groups;
    QVector<GridPlace> m_places;
    GridPlace m_cursor;
};

} // namespace talvoro

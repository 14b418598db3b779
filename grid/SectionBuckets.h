#pragma once

#include "exam/ExamModel.h"

#include <QVector>
#include <vector>

namespace talvoro {

// One grid cell a fill is to place: the order entry that stores the cell and what it shows.
struct PendingCell {
    qint16* gridRow = nullptr;
    qint16* gridColumn = nullptr;
    bool parent = false; // a parent item shows "P"
    int number = 0;      // what a question shows
    bool answered = false;
};

// The cells of a fill grouped by section: one bucket per section to show, in the order given,
// each holding its section's items in navigation order. An item goes into the bucket of every
// shown section whose name equals its section (exact, case-sensitive); an item of no shown
// section goes nowhere. Each question's section and answer are read once, in file order, so the
// walk over the order (in random order for a new session) touches only small tables.
class SectionBuckets {
public:
    SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes);

    // Puts the item of questions[index], when the tables hold one there, into its buckets.
    template <class Entry> void add(int index, Entry& entry, bool parent, int number) {
        if (index < 0 || index >= int(m_nameOf.size()) || m_nameOf[index] < 0) {
            return;
        }
        for (int bucket : m_bucketsOfName[m_nameOf[index]]) {
            m_buckets[bucket].push_back(
                {&entry.gridRow, &entry.gridColumn, parent, number, m_answered[index]});
        }
    }

    const std::vector<std::vector<PendingCell>>& buckets() const { return m_buckets; }

    // Every question of the order walked, shown or not; parent items not counted.
    int questionsInOrder() const { return m_questionsInOrder; }
    void setQuestionsInOrder(int count) { m_questionsInOrder = count; }

private:
    // Standard vectors: add runs once per item of the fill, and a shared list would check for
    // sharing on every access.
    std::vector<std::vector<PendingCell>> m_buckets;
    std::vector<std::vector<int>> m_bucketsOfName; // by shown name: the buckets it fills
    std::vector<int> m_nameOf;                     // by question: its shown name, or -1
    std::vector<bool> m_answered;                  // by question
    int m_questionsInOrder = 0;
};

// The items of orderWithParents: questions numbered 1, 2, 3 ... over the whole order (parent
// items take no number), whatever section they are shown in.
SectionBuckets collectWithParents(ExamModel& model, const QVector<int>& sectionIndexes);
// The questions of orderWithSons, each numbered by its 1-based position in the order.
SectionBuckets collectWithSons(ExamModel& model, const QVector<int>& sectionIndexes);

} // namespace talvoro

#pragma once

#include "exam/ExamModel.h"

#include <QHash>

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
// section goes nowhere. One walk over the order fills every bucket.
class SectionBuckets {
public:
    SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes);

    template <class Entry>
    void add(const QString& section, Entry& entry, bool parent, int number, bool answered) {
        const auto found = m_bucketsByName.constFind(section);
        if (found == m_bucketsByName.constEnd()) {
            return;
        }
        for (int bucket : *found) {
            m_buckets[bucket].append({&entry.gridRow, &entry.gridColumn, parent, number, answered});
        }
    }

    const QVector<QVector<PendingCell>>& buckets() const { return m_buckets; }

    // Every question of the order walked, shown or not; parent items not counted.
    int questionsInOrder() const { return m_questionsInOrder; }
    void setQuestionsInOrder(int count) { m_questionsInOrder = count; }

private:
    QVector<QVector<PendingCell>> m_buckets;
    QHash<QString, QVector<int>> m_bucketsByName;
    int m_questionsInOrder = 0;
};

// The items of orderWithParents: questions numbered 1, 2, 3 ... over the whole order (parent
// items take no number), whatever section they are shown in.
SectionBuckets collectWithParents(ExamModel& model, const QVector<int>& sectionIndexes);
// The questions of orderWithSons, each numbered by its 1-based position in the order.
SectionBuckets collectWithSons(ExamModel& model, const QVector<int>& sectionIndexes);

} // namespace talvoro

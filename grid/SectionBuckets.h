#pragma once

#include "exam/ExamModel.h"

#include <QVector>
#include <vector>

namespace talvoro {

// The buckets of a fill, one per section to show in the order given, and the buckets each
// question goes into: every shown section whose name equals its section (exact,
// case-sensitive); a question of no shown section goes into none. Each question's section and
// answer are read once, in file order, so that the walk over the order (in random order for a
// new session) touches only one small table.
class SectionBuckets {
public:
    SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes);

    int bucketCount() const { return int(m_nextBucket.size()); }
    // The first bucket of questions[index]; -1 when it goes into none or the tables hold no
    // question there.
    int firstBucket(int index) const {
        return index >= 0 && index < int(m_items.size()) ? m_items[index] / 2 - 1 : -1;
    }
    // The next bucket of the same section name after `bucket`, or -1.
    int nextBucket(int bucket) const { return m_nextBucket[bucket]; }
    // Whether questions[index], one with a bucket, is answered.
    bool answered(int index) const { return m_items[index] % 2 != 0; }

private:
    // Standard vectors: they are read once per item of the fill, and a shared list would check
    // for sharing on every access.
    std::vector<int> m_items;      // by question: (first bucket + 1) * 2, plus 1 when answered
    std::vector<int> m_nextBucket; // by bucket
};

} // namespace talvoro

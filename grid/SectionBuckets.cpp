#include "grid/SectionBuckets.h"

#include <QHash>

namespace talvoro {

namespace {

// Whether two section names are equal. The parser gives the lines of one section one shared
// text, which the address shows without comparing the characters.
bool sameName(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

SectionBuckets::SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes)
    : m_nextBucket(size_t(sectionIndexes.size()), -1) {
    QHash<QString, int> firstBucketOfName;
    std::vector<int> lastBucketOfName(m_nextBucket.size()); // by a name's first bucket
    for (int bucket = 0; bucket < sectionIndexes.size(); ++bucket) {
        const QString& name = model.sections[sectionIndexes[bucket]].name;
        const auto found = firstBucketOfName.constFind(name);
        if (found == firstBucketOfName.constEnd()) {
            firstBucketOfName.insert(name, bucket);
            lastBucketOfName[bucket] = bucket;
        } else {
            m_nextBucket[lastBucketOfName[*found]] = bucket;
            lastBucketOfName[*found] = bucket;
        }
    }
    // Items: the used entries of both questions and answers.
    const int count = qMax(0, int(qMin(tableCount(model.questions), tableCount(model.answers))));
    m_firstBucketOf.resize(count);
    m_answered.resize(count);
    const QString* previous = nullptr; // lines of one section mostly follow one another
    int first = -1;
    for (int i = 0; i < count; ++i) {
        const QString& section = model.questions[i].section;
        if (!previous || !sameName(section, *previous)) {
            first = firstBucketOfName.value(section, -1);
            previous = &section;
        }
        m_firstBucketOf[i] = first;
        m_answered[i] = model.answers[i].answered;
    }
}

} // namespace talvoro

#include "grid/SectionBuckets.h"

#include <QHash>

namespace talvoro {

namespace {

// The first bucket of each shown section name. The parser gives every line of a section the
// section table's own text, whose characters' address finds it without hashing or comparing
// them: a resumed session lists its lines in the saved order, where the sections of
// neighbouring lines mostly differ.
class FirstBuckets {
public:
    // Adds the name's first bucket; false when the name has one already.
    bool add(const QString& name, int bucket) {
        if (m_byName.contains(name)) {
            return false;
        }
        m_byName.insert(name, bucket);
        m_byAddress.insert(name.constData(), {name.size(), bucket});
        return true;
    }
    int bucketOf(const QString& name) const { return m_byName.value(name, -1); }

    // The first bucket of a line's section, -1 for none.
    int find(const QString& section) const {
        const auto shared = m_byAddress.constFind(section.constData());
        if (shared != m_byAddress.constEnd() && shared->size == section.size()) { // same text
            return shared->bucket;
        }
        return m_byName.value(section, -1);
    }

private:
    struct SharedName {
        qsizetype size;
        int bucket;
    };
    QHash<QString, int> m_byName;
    QHash<const QChar*, SharedName> m_byAddress;
};

} // namespace

SectionBuckets::SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes)
    : m_nextBucket(size_t(sectionIndexes.size()), -1) {
    FirstBuckets firstBuckets;
    std::vector<int> lastBucketOfName(m_nextBucket.size()); // by a name's first bucket
    for (int bucket = 0; bucket < sectionIndexes.size(); ++bucket) {
        const QString& name = model.sections[sectionIndexes[bucket]].name;
        if (firstBuckets.add(name, bucket)) {
            lastBucketOfName[bucket] = bucket;
        } else {
            const int first = firstBuckets.bucketOf(name);
            m_nextBucket[lastBucketOfName[first]] = bucket;
            lastBucketOfName[first] = bucket;
        }
    }
    // Items: the used entries of both questions and answers.
    const int count = qMax(0, int(qMin(tableCount(model.questions), tableCount(model.answers))));
    m_items.resize(size_t(count));
    const QuestionRecord* questions = model.questions.constData();
    const AnswerRecord* answers = model.answers.constData();
    const QString* previous = nullptr; // lines of one section mostly follow one another
    int first = -1;
    for (int i = 0; i < count; ++i) {
        const QString& section = questions[i].section;
        // The characters of the line before's, which the parser shares, need no search.
        if (!previous || !sameCharacters(section, *previous)) {
            first = firstBuckets.find(section);
            previous = &section;
        }
        m_items[size_t(i)] = (first + 1) * 2 + int(answers[i].answered);
    }
}

} // namespace talvoro

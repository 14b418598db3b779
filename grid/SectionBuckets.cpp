#include "grid/SectionBuckets.h"

#include <QHash>

namespace talvoro {

namespace {

// The children a slot really holds: its first childCount ones.
int childrenOf(const GroupSlot& slot) {
    return qBound(0, int(slot.childCount), int(slot.children.size()));
}

} // namespace

SectionBuckets::SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes)
    : m_buckets(size_t(sectionIndexes.size())) {
    QHash<QString, int> names;
    for (int bucket = 0; bucket < sectionIndexes.size(); ++bucket) {
        const QString& name = model.sections[sectionIndexes[bucket]].name;
        const auto found = names.constFind(name);
        const int id = found != names.constEnd() ? *found : int(m_bucketsOfName.size());
        if (id == int(m_bucketsOfName.size())) {
            names.insert(name, id);
            m_bucketsOfName.emplace_back();
        }
        m_bucketsOfName[id].push_back(bucket);
    }
    // Items: the used entries of both questions and answers.
    const int count = qMax(0, int(qMin(tableCount(model.questions), tableCount(model.answers))));
    m_nameOf.resize(count);
    m_answered.resize(count);
    std::vector<int> itemsOfName(m_bucketsOfName.size(), 0);
    const QString* previous = nullptr; // lines of one section mostly follow one another
    int name = -1;
    for (int i = 0; i < count; ++i) {
        const QString& section = model.questions[i].section;
        if (!previous || section != *previous) {
            name = names.value(section, -1);
            previous = &section;
        }
        m_nameOf[i] = name;
        m_answered[i] = model.answers[i].answered;
        if (name >= 0) {
            ++itemsOfName[name];
        }
    }
    for (int id = 0; id < int(m_bucketsOfName.size()); ++id) {
        for (int bucket : m_bucketsOfName[id]) {
            m_buckets[bucket].reserve(itemsOfName[id]);
        }
    }
}

SectionBuckets collectWithParents(ExamModel& model, const QVector<int>& sectionIndexes) {
    SectionBuckets buckets(model, sectionIndexes);
    int counter = 1;
    for (GroupSlot& slot : model.orderWithParents) {
        if (slot.headLine <= 0) { // an empty slot
            continue;
        }
        const int head = slot.headLine - 1;
        const bool headIsQuestion = slot.firstQuestionLine == slot.headLine;
        buckets.add(head, slot, !headIsQuestion, counter);
        if (headIsQuestion) {
            ++counter;
        }
        for (int j = 0; j < childrenOf(slot); ++j) {
            QuestionSlot& child = slot.children[j];
            buckets.add(child.line - 1, child, false, counter);
            ++counter;
        }
    }
    buckets.setQuestionsInOrder(counter - 1);
    return buckets;
}

SectionBuckets collectWithSons(ExamModel& model, const QVector<int>& sectionIndexes) {
    SectionBuckets buckets(model, sectionIndexes);
    const int count = qMin(int(model.questionLineCount), int(tableCount(model.orderWithSons)));
    for (int p = 0; p < count; ++p) {
        QuestionSlot& entry = model.orderWithSons[p];
        buckets.add(entry.index, entry, false, p + 1);
    }
    buckets.setQuestionsInOrder(count);
    return buckets;
}

} // namespace talvoro

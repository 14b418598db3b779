#include "grid/SectionBuckets.h"

namespace talvoro {

namespace {

// True when index names a used entry of questions and of answers.
bool isItem(const ExamModel& model, int index) {
    return index >= 0 && index < tableCount(model.questions) && index < tableCount(model.answers);
}

// The children a slot really holds: its first childCount ones.
int childrenOf(const GroupSlot& slot) {
    return qBound(0, int(slot.childCount), int(slot.children.size()));
}

} // namespace

SectionBuckets::SectionBuckets(const ExamModel& model, const QVector<int>& sectionIndexes)
    : m_buckets(sectionIndexes.size()) {
    for (int bucket = 0; bucket < sectionIndexes.size(); ++bucket) {
        m_bucketsByName[model.sections[sectionIndexes[bucket]].name].append(bucket);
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
        if (isItem(model, head)) {
            buckets.add(model.questions[head].section, slot, !headIsQuestion, counter,
                        model.answers[head].answered);
        }
        if (headIsQuestion) {
            ++counter;
        }
        for (int j = 0; j < childrenOf(slot); ++j) {
            QuestionSlot& child = slot.children[j];
            const int index = child.line - 1;
            if (isItem(model, index)) {
                buckets.add(model.questions[index].section, child, false, counter,
                            model.answers[index].answered);
            }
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
        if (isItem(model, entry.index)) {
            buckets.add(model.questions[entry.index].section, entry, false, p + 1,
                        model.answers[entry.index].answered);
        }
    }
    buckets.setQuestionsInOrder(count);
    return buckets;
}

} // namespace talvoro

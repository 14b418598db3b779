#pragma once

#include "exam/ExamModel.h"

namespace talvoro {

// The items of a navigation order in order, each as visit(index, entry, parent, number): the
// item's index into questions, the order entry that stores its grid cell, whether it is a
// parent item, and the number a question shows. Each returns the number of questions walked.

// The items of orderWithParents: questions numbered 1, 2, 3 ... over the whole order (parent
// items take no number).
template <class Visit> int forEachItemWithParents(ExamModel& model, Visit&& visit) {
    int counter = 1;
    for (GroupSlot& slot : model.orderWithParents) {
        if (slot.headLine <= 0) { // an empty slot
            continue;
        }
        const bool headIsQuestion = slot.firstQuestionLine == slot.headLine;
        visit(slot.headLine - 1, slot, !headIsQuestion, counter);
        if (headIsQuestion) {
            ++counter;
        }
        // The children a slot really holds: its first childCount ones.
        const int children = qBound(0, int(slot.childCount), int(slot.children.size()));
        QuestionSlot* child = slot.children.data();
        for (int j = 0; j < children; ++j, ++child) {
            visit(child->line - 1, *child, false, counter);
            ++counter;
        }
    }
    return counter - 1;
}

// The questions of orderWithSons, each numbered by its 1-based position in the order.
template <class Visit> int forEachItemWithSons(ExamModel& model, Visit&& visit) {
    const int count = qMin(int(model.questionLineCount), int(tableCount(model.orderWithSons)));
    QuestionSlot* entry = model.orderWithSons.data();
    for (int p = 0; p < count; ++p, ++entry) {
        visit(entry->index, *entry, false, p + 1);
    }
    return count;
}

} // namespace talvoro

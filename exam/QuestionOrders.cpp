#include "exam/QuestionOrders.h"

#include "exam/RandomBetween.h"

namespace talvoro {

namespace {

// The lowest slot from `from` on whose used is false; the order's count if there is none.
template <class Slot> int lowestFreeSlotFrom(const QVector<Slot>& order, int from) {
    const int count = tableCount(order);
    int k = from;
    while (k < count && order[k].used) {
        ++k;
    }
    return k;
}

template <class Slot> qint16 firstFreeSlotOf(const QVector<Slot>& order) {
    const int slot = lowestFreeSlotFrom(order, 0);
    return slot < tableCount(order) ? qint16(slot) : qint16(0);
}

// Chooses the slot of each item of a build. With shuffle the slot is drawn at random, and an
// item whose slot is taken (or out of range) goes to the lowest free slot. Slots are only ever
// filled during a build, so the lowest free slot never moves back: a cursor that skips used
// slots gives the same answer as a scan from slot 0, at linear cost over the whole build.
template <class Slot, class Source> class SlotChooser {
public:
    SlotChooser(const QVector<Slot>& order, bool shuffle, Source& random)
        : m_order(order), m_count(tableCount(order)), m_shuffle(shuffle), m_random(random) {
        if (m_shuffle) {
            m_random.startDraws();
        }
    }

    int slotFor(int item) {
        if (!m_shuffle) {
            return item;
        }
        const int drawn = randomBetween(m_random, 0, qint16(m_count - 1));
        if (drawn >= 0 && drawn < m_count && !m_order[drawn].used) {
            return drawn;
        }
        m_lowestFree = lowestFreeSlotFrom(m_order, m_lowestFree);
        return m_lowestFree < m_count ? m_lowestFree : 0;
    }

private:
    const QVector<Slot>& m_order;
    const int m_count;
    const bool m_shuffle;
    Source& m_random;
    int m_lowestFree = 0;
};

template <class Source>
void orderGroups(const QVector<GroupRecord>& groups, QVector<GroupSlot>& order, bool shuffle,
                 Source& random) {
    const int groupCount = tableCount(groups);
    sizeTable(order, groupCount);
    SlotChooser<GroupSlot, Source> chooser(order, shuffle, random);
    GroupSlot* entries = order.data(); // an indexed write to a list checks for sharing each time
    for (int i = 0; i < groupCount; ++i) {
        const GroupRecord& group = groups[i];
        GroupSlot& slot = entries[chooser.slotFor(i)];
        slot.headLine = group.headLine;
        slot.childCount = qint16(group.lastLine - group.headLine);
        slot.groupIndex = qint16(i);
        slot.firstQuestionLine = group.firstQuestionLine;
        slot.lastLine = group.lastLine;
        slot.used = true;
    }

    qint16 counter = 1;
    for (int k = 0; k < groupCount; ++k) {
        GroupSlot& slot = entries[k];
        slot.headSeq = counter;
        slot.firstChildSeq = qint16(slot.headSeq + 1);
        slot.lastChildSeq = qint16(slot.headSeq + slot.childCount);
        ++counter;
        sizeTable(slot.children, slot.childCount);
        QuestionSlot* children = slot.children.data();
        for (int j = 0; j < slot.childCount; ++j) {
            QuestionSlot& child = children[j];
            child.line = qint16(slot.headLine + 1 + j);
            child.seq = counter;
            ++counter;
        }
    }
}

template <class Source>
void orderQuestions(const QVector<QuestionRecord>& questions, QVector<QuestionSlot>& order,
                    bool shuffle, Source& random) {
    const int questionCount = tableCount(questions);
    sizeTable(order, questionCount);
    SlotChooser<QuestionSlot, Source> chooser(order, shuffle, random);
    QuestionSlot* entries = order.data(); // an indexed write to a list checks for sharing each time
    for (int i = 0; i < questionCount; ++i) {
        QuestionSlot& slot = entries[chooser.slotFor(i)];
        slot.line = questions[i].number;
        slot.index = qint16(i);
        slot.used = true;
    }

    for (int k = 0; k < questionCount; ++k) {
        entries[k].seq = qint16(k + 1);
    }
}

} // namespace

void buildOrderWithParents(const QVector<GroupRecord>& groups, QVector<GroupSlot>& order,
                           bool shuffle, RandomSource& random) {
    withDrawSource(random, [&](auto& source) { orderGroups(groups, order, shuffle, source); });
}

void buildOrderWithSons(const QVector<QuestionRecord>& questions, QVector<QuestionSlot>& order,
                        bool shuffle, RandomSource& random) {
    withDrawSource(random,
                   [&](auto& source) { orderQuestions(questions, order, shuffle, source); });
}

qint16 firstFreeSlot(const QVector<GroupSlot>& order) {
    return firstFreeSlotOf(order);
}

qint16 firstFreeSlot(const QVector<QuestionSlot>& order) {
    return firstFreeSlotOf(order);
}

} // namespace talvoro

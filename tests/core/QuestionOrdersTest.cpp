/*
 * Checks how questions and groups of questions are put in order, in file order or shuffled.
 * ScriptedRandom replaces chance with a fixed list of draws and counts the draws and runs, so each
 * shuffled order can be worked out by hand. The shared rule is that an item takes the slot it
 * draws, or the lowest free one if that slot is taken or out of range. Order tables have one
 * unused slot at the end, which the tests check as well.
 */
#include "exam/QuestionOrders.h"

#include "exam/OptionPlacement.h"
#include "exam/RandomBetween.h"

#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace talvoro;

namespace {

// Draws that make randomBetween(0, 3) return the given values.
std::deque<double> drawsForFour(std::initializer_list<int> values) {
    std::deque<double> draws;
    for (int v : values) {
        // randomBetween(0, 3) can return 4, one past its upper bound. The value 2 becomes the draw
        // 0.5, but 4 / 4.0 would be 1.0, which is no valid draw, so 0.99 is used and rounds up to
        // 4.
        draws.push_back(v == 4 ? 0.99 : v / 4.0);
    }
    return draws;
}

QVector<QuestionRecord> fiveLines() {
    return {questionLine("S"), questionLine("S"), questionLine("S"), questionLine("S"),
            questionLine("S")};
}

TEST(BuildOrderWithSons, WithoutShuffleFollowsFileOrder) {
    ExamModel model;
    setQuestionLines(model, fiveLines());
    ScriptedRandom random;
    buildOrderWithSons(model.questions, model.orderWithSons, false, random);

    // Five questions and the unused slot at the end. index counts from 0, while line and seq count
    // from 1.
    ASSERT_EQ(model.orderWithSons.size(), 6);
    for (int k = 0; k < 5; ++k) {
        const QuestionSlot& slot = model.orderWithSons[k];
        EXPECT_EQ(slot.index, k);
        EXPECT_EQ(slot.line, k + 1);
        EXPECT_EQ(slot.seq, k + 1);
        EXPECT_TRUE(slot.used);
    }
    EXPECT_FALSE(model.orderWithSons[5].used);
    EXPECT_EQ(random.draws, 0);
}

// The program's source reads the clock once per run, so each shuffle must start exactly one.
TEST(RandomRuns, EveryShuffleStartsOneRunOfDrawsAndNoShuffleNone) {
    ExamModel model;
    setQuestionLines(model, fiveLines());
    // Each triple is the head line, the first question line and the last line of a group. In {1,
    // 1, 2} the head is itself a question.
    setGroups(model, {{1, 1, 2}, {3, 3, 5}});
    for (const bool shuffle : {false, true}) {
        // One source serves all three calls, so runs adds up: 1, 2 and 3 with shuffling, and 0
        // throughout without.
        ScriptedRandom random;
        shuffleOptionOrders(model, shuffle, random);
        EXPECT_EQ(random.runs, shuffle ? 1 : 0);
        buildOrderWithSons(model.questions, model.orderWithSons, shuffle, random);
        EXPECT_EQ(random.runs, shuffle ? 2 : 0);
        buildOrderWithParents(model.groups, model.orderWithParents, shuffle, random);
        EXPECT_EQ(random.runs, shuffle ? 3 : 0);
    }
}

TEST(BuildOrderWithSons, CollisionsAndOutOfRangeDrawsTakeTheLowestFreeSlot) {
    ExamModel model;
    setQuestionLines(model,
                     {questionLine("S"), questionLine("S"), questionLine("S"), questionLine("S")});
    // Question 0 draws 2; 1 draws 2 again (taken); 2 draws 4 (out of range); 3 draws 0 (taken).
    ScriptedRandom random(drawsForFour({2, 2, 4, 0}));
    buildOrderWithSons(model.questions, model.orderWithSons, true, random);

    // Question 0 takes slot 2. Question 1 finds it taken and gets slot 0, question 2 draws past
    // the end and gets slot 1, and question 3 finds slot 0 taken and gets slot 3.
    const QVector<int> expectedIndexes = {1, 2, 0, 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(model.orderWithSons[k].index, expectedIndexes[k]) << "slot " << k;
        EXPECT_EQ(model.orderWithSons[k].seq, k + 1);
    }
}

TEST(BuildOrderWithSons, OneQuestionLandsInSlotZeroWhateverTheDraw) {
    // The draws lie on both sides of one half, where rounding changes. None may put the question
    // into slot 1, which is the unused slot at the end.
    for (double r : {0.0, 0.49, 0.5, 0.51, 0.99}) {
        ExamModel model;
        setQuestionLines(model, {questionLine("S")});
        ScriptedRandom random({r});
        buildOrderWithSons(model.questions, model.orderWithSons, true, random);
        EXPECT_TRUE(model.orderWithSons[0].used) << "r " << r;
        EXPECT_EQ(model.orderWithSons[0].index, 0);
        EXPECT_FALSE(model.orderWithSons[1].used);
    }
}

// The items' slots when every collision scans for the lowest free slot from slot 0.
QVector<int> itemsByRescanning(int count, std::deque<double> draws) {
    // -1 marks a free slot, and the search below relies on it.
    QVector<int> itemInSlot(count, -1);
    ScriptedRandom random(std::move(draws));
    for (int i = 0; i < count; ++i) {
        int t = randomBetween(random, 0, qint16(count - 1));
        // The range test must come first, because itemInSlot[count] does not exist. A draw is at
        // most one past the last slot.
        if (t == count || itemInSlot[t] >= 0) {
            t = int(std::find(itemInSlot.begin(), itemInSlot.end(), -1) - itemInSlot.begin());
        }
        itemInSlot[t] = i;
    }
    return itemInSlot;
}

TEST(BuildOrderWithSons, LargeShuffleMatchesRescanningForTheLowestFreeSlot) {
    // The slot numbers are qint16, so a larger count here has to stay within 32767.
    const int count = 3000;
    ExamModel model;
    setQuestionLines(model, QVector<QuestionRecord>(count, questionLine("S")));
    ScriptedRandom random(spreadDraws(count));
    buildOrderWithSons(model.questions, model.orderWithSons, true, random);

    // The reference gets a second, equal list of draws, since the first was handed to the shuffle
    // under test.
    const QVector<int> expected = itemsByRescanning(count, spreadDraws(count));
    // A remaining -1 would mean that the reference itself had left a slot empty.
    ASSERT_EQ(expected.count(-1), 0);
    for (int k = 0; k < count; ++k) {
        ASSERT_EQ(model.orderWithSons[k].index, expected[k]) << "slot " << k;
    }
}

struct ExpectedGroupSlot {
    qint16 headLine;
    qint16 groupIndex;
    qint16 headSeq;
    QVector<qint16> childLines;
    QVector<qint16> childSeqs;
};

// The child range follows from the head number and the child count. A group at 2 with three
// children spans 3 to 5; a group without children at 7 gives first 8 and last 7, an empty range.
void expectSlots(const QVector<GroupSlot>& order, const QVector<ExpectedGroupSlot>& expected) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(order.size(), expected.size() + 1);
    for (int k = 0; k < expected.size(); ++k) {
        const GroupSlot& slot = order[k];
        const ExpectedGroupSlot& want = expected[k];
        SCOPED_TRACE(testing::Message() << "slot " << k);
        EXPECT_TRUE(slot.used);
        EXPECT_EQ(slot.headLine, want.headLine);
        EXPECT_EQ(slot.groupIndex, want.groupIndex);
        EXPECT_EQ(slot.headSeq, want.headSeq);
        EXPECT_EQ(slot.childCount, want.childLines.size());
        EXPECT_EQ(slot.firstChildSeq, want.headSeq + 1);
        EXPECT_EQ(slot.lastChildSeq, want.headSeq + want.childLines.size());
        // The list of children also ends in one extra entry.
        ASSERT_EQ(slot.children.size(), want.childLines.size() + 1);
        for (int j = 0; j < want.childLines.size(); ++j) {
            EXPECT_EQ(slot.children[j].line, want.childLines[j]);
            EXPECT_EQ(slot.children[j].seq, want.childSeqs[j]);
        }
    }
    EXPECT_FALSE(order.last().used);
    EXPECT_EQ(order.last().headLine, 0);
}

// A lone question, a parent text with three questions, a question heading one more question.
ExamModel threeGroups() {
    ExamModel model;
    setQuestionLines(model,
                     {questionLine("S"), parentLine("S"), questionLine("S"), questionLine("S"),
                      questionLine("S"), questionLine("S"), questionLine("S")});
    setGroups(model, {{1, 1, 1}, {2, 3, 5}, {6, 6, 7}});
    return model;
}

TEST(BuildOrderWithParents, WithoutShuffleKeepsFileOrderAndNumbersHeadsThenChildren) {
    ExamModel model = threeGroups();
    ScriptedRandom random;
    buildOrderWithParents(model.groups, model.orderWithParents, false, random);

    // The parent text takes a number of its own, here 2, so its questions carry 3 to 5.
    expectSlots(model.orderWithParents,
                {{1, 0, 1, {}, {}}, {2, 1, 2, {3, 4, 5}, {3, 4, 5}}, {6, 2, 6, {7}, {7}}});
    EXPECT_EQ(model.orderWithParents[1].firstQuestionLine, 3);
    EXPECT_EQ(model.orderWithParents[1].lastLine, 5);
    EXPECT_EQ(random.draws, 0);
}

TEST(BuildOrderWithParents, ShuffledGroupsStayWholeAndNumbersRunWithoutGaps) {
    ExamModel model = threeGroups();
    // randomBetween(0, 2): group 0 draws 2, group 1 draws 2 (taken), group 2 draws 3 (out of
    // range).
    ScriptedRandom random({0.67, 0.67, 0.99});
    buildOrderWithParents(model.groups, model.orderWithParents, true, random);

    // Group 0 takes slot 2, group 1 finds it taken and gets slot 0, and group 2 draws past the end
    // and gets slot 1. Numbers are then given in slot order: 1 to 4 for group 1, 5 and 6 for group
    // 2, and 7 for group 0.
    expectSlots(model.orderWithParents,
                {{2, 1, 1, {3, 4, 5}, {2, 3, 4}}, {6, 2, 5, {7}, {6}}, {1, 0, 7, {}, {}}});
}

// An empty or full table also gives 0, so the result alone does not tell whether slot 0 is free.
TEST(FirstFreeSlot, FindsTheLowestUnusedSlotOrZero) {
    const struct {
        QVector<bool> used;
        qint16 expected;
    } cases[] = {
        {{}, 0},
        {{true, true, true}, 0},
        {{false, true}, 0},
        {{true, false, true}, 1},
        {{true, true, false}, 2},
    };
    for (const auto& c : cases) {
        // Both kinds of slot get the same flags, so the search must behave alike for either table.
        QVector<QuestionSlot> sons;
        QVector<GroupSlot> groups;
        sizeTable(sons, c.used.size());
        sizeTable(groups, c.used.size());
        for (int k = 0; k < c.used.size(); ++k) {
            sons[k].used = c.used[k];
            groups[k].used = c.used[k];
        }
        EXPECT_EQ(firstFreeSlot(sons), c.expected);
        EXPECT_EQ(firstFreeSlot(groups), c.expected);
    }
}

} // namespace

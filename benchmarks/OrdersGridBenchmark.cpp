// What a new session of a large guide costs after reading the file: placing the options,
// building the navigation order and filling the question grid, at three doublings of the guide's
// size to show how each grows.

#include "Sizes.h"
#include "assembly/ExamContext.h"
#include "exam/OptionPlacement.h"
#include "exam/QuestionOrders.h"
#include "exam/RandomBetween.h"
#include "grid/GridFill.h"

#include <benchmark/benchmark.h>

using namespace talvoro;

namespace {

constexpr int kSections = 8;
constexpr int kGroupLines = 4; // a parent item and its three questions

// The lines as the parser gives them: the lines of one section share one text, and so do equal
// letters.
void generateGuide(ExamModel& model, int lines, bool withParents) {
    QStringList sectionNames;
    for (int s = 0; s < kSections; ++s) {
        sectionNames.append(QStringLiteral("Sección %1").arg(s));
    }
    const QString parentLetter = QStringLiteral("(PadreT)");
    const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E")};
    // Line counts and numbers are kept in 16 bits, so a guide can have at most 32,767 lines:
    // 32,000 fits, a further doubling does not.
    model.questionLineCount = qint16(lines);
    sizeTable(model.questions, lines);
    sizeTable(model.answers, lines);
    sizeTable(model.questionPages, lines);
    for (int i = 0; i < lines; ++i) {
        const int line = i + 1;
        const bool parent = withParents && i % kGroupLines == 0;
        QuestionRecord& question = model.questions[i];
        question.number = qint16(line);
        question.section = sectionNames[line * kSections / (lines + 1)];
        question.kind = parent ? kKindParentText : kKindQuestion;
        question.correctLetter = parent ? parentLetter : letters[line % 5];
        question.optionCount = parent ? 0 : 5;
        question.points = parent ? 0 : 1;
    }
    sizeTable(model.sections, kSections);
    for (int s = 0; s < kSections; ++s) {
        model.sections[s].name = sectionNames[s];
        // Agrees with the sections given to the lines above when the line count is a multiple of
        // eight.
        model.sections[s].lineCount = lines / kSections;
    }
    model.hasParents = withParents;
    const int groupCount = withParents ? lines / kGroupLines : 0;
    sizeTable(model.groups, groupCount);
    for (int g = 0; g < groupCount; ++g) {
        const qint16 head = qint16(g * kGroupLines + 1);
        model.groups[g] = {head, qint16(head + 1), qint16(head + kGroupLines - 1)};
    }
}

void newSession(benchmark::State& state, bool withParents) {
    ExamContext context;
    ClockSeededRandom random;
    generateGuide(context.model, int(state.range(0)), withParents);
    ExamModel& model = context.model;
    for (auto _ : state) {
        shuffleOptionOrders(model, true, random);
        if (withParents) {
            buildOrderWithParents(model.groups, model.orderWithParents, true, random);
            fillGridWithParents(context.model, context.grid);
        } else {
            buildOrderWithSons(model.questions, model.orderWithSons, true, random);
            fillGridWithSons(context.model, context.grid);
        }
        benchmark::DoNotOptimize(context.grid.cell(0, 0));
    }
}

void BM_NewSessionWithoutParents(benchmark::State& state) {
    newSession(state, false);
}
// The growth table looks this benchmark up by its bare name and size, as in
// BM_NewSessionWithoutParents/8000. Fixing the iterations or choosing real time here would
// lengthen the name, and its growth lines would no longer be printed.
BENCHMARK(BM_NewSessionWithoutParents)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

void BM_NewSessionWithParents(benchmark::State& state) {
    newSession(state, true);
}
BENCHMARK(BM_NewSessionWithParents)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// Option placement alone, and the order alone, of a guide without parents: the two runs of draws
// of a new session.
void BM_PlaceOptions(benchmark::State& state) {
    ExamContext context;
    ClockSeededRandom random;
    // Without parents every line has five options to place, so this is the largest number of draws
    // for the size.
    generateGuide(context.model, int(state.range(0)), false);
    for (auto _ : state) {
        shuffleOptionOrders(context.model, true, random);
        benchmark::DoNotOptimize(context.model.questionPages[0].options[0].position);
    }
}
BENCHMARK(BM_PlaceOptions)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

void BM_BuildOrder(benchmark::State& state) {
    ExamContext context;
    ClockSeededRandom random;
    generateGuide(context.model, int(state.range(0)), false);
    ExamModel& model = context.model;
    for (auto _ : state) {
        // Draws a new random order in each iteration, from questions that were generated before
        // the loop.
        buildOrderWithSons(model.questions, model.orderWithSons, true, random);
        benchmark::DoNotOptimize(model.orderWithSons[0].index);
    }
}
BENCHMARK(BM_BuildOrder)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The grid fill alone, from an order built once.
void fillGrid(benchmark::State& state, bool withParents) {
    ExamContext context;
    ClockSeededRandom random;
    generateGuide(context.model, int(state.range(0)), withParents);
    ExamModel& model = context.model;
    if (withParents) {
        buildOrderWithParents(model.groups, model.orderWithParents, true, random);
    } else {
        buildOrderWithSons(model.questions, model.orderWithSons, true, random);
    }
    for (auto _ : state) {
        withParents ? fillGridWithParents(context.model, context.grid)
                    : fillGridWithSons(context.model, context.grid);
        benchmark::DoNotOptimize(context.grid.cell(0, 0));
    }
}

void BM_FillGridWithoutParents(benchmark::State& state) {
    fillGrid(state, false);
}
// Also found by its bare name and size for the growth table, so the same limit on extra settings
// applies.
BENCHMARK(BM_FillGridWithoutParents)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

void BM_FillGridWithParents(benchmark::State& state) {
    fillGrid(state, true);
}
BENCHMARK(BM_FillGridWithParents)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// Picking one section in the filter refills the grid with that section only.
void BM_SectionFilterWithParents(benchmark::State& state) {
    ExamContext context;
    ClockSeededRandom random;
    generateGuide(context.model, int(state.range(0)), true);
    // The order covers the whole guide and is built before the loop, so the figure holds only the
    // filtered fill.
    buildOrderWithParents(context.model.groups, context.model.orderWithParents, true, random);
    for (auto _ : state) {
        // Section index 4 of eight, from the middle of the guide rather than its start. The grid
        // is not filled beforehand, so the first iteration starts from an empty one and the later
        // ones replace the same section.
        fillSectionWithParents(context.model, context.grid, kSections / 2);
        benchmark::DoNotOptimize(context.grid.cell(0, 0));
    }
}
BENCHMARK(BM_SectionFilterWithParents)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

} // namespace

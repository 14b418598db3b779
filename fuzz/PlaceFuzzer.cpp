// The reader of where a saved session stood: whatever a place file holds, the time it sets is on
// questions of the session and never negative, and the question on show it names is one of them.

#include "fuzz/FuzzFolder.h"
#include "sessions/SessionPlace.h"

namespace talvoro {
namespace {

constexpr int kLines = 8;

// A session of eight lines in file order, a reading text first and one in the middle.
ExamModel sessionExam() {
    ExamModel model;
    sizeTable(model.questions, kLines);
    sizeTable(model.answers, kLines);
    model.questionLineCount = kLines;
    for (int i = 0; i < kLines; ++i) {
        QuestionRecord& question = model.questions[i];
        question.kind = i == 0 || i == 4 ? kKindParentText : kKindQuestion;
        question.pageFile = QStringLiteral("pregunta%1.htm").arg(i + 1);
    }
    return model;
}

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.lugar"), data, size);
    ExamModel model = sessionExam();
    const SessionPlace place =
        loadPlace(model, fuzzFolder().filePath(QStringLiteral("entrada.kse")));
    FUZZ_CHECK(place.found && place.damagedLines >= 0);
    for (int i = 0; i < kLines; ++i) {
        const int seconds = model.answers[i].secondsSpent;
        FUZZ_CHECK(seconds >= 0 && (seconds == 0 || model.questions[i].kind == kKindQuestion));
    }
    FUZZ_CHECK(place.questionOnShow == -1 ||
               (place.questionOnShow >= 0 && place.questionOnShow < kLines &&
                model.questions[place.questionOnShow].kind == kKindQuestion));
    FUZZ_CHECK(place.questionOnShow >= 0 || place.section.isEmpty());
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

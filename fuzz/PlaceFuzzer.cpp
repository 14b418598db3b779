// The reader of where a saved session stood: whatever a place file holds, the time it sets is on
// questions of the session and never negative, and the question on show it names is one of them.

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzSession.h"
#include "sessions/SessionPlace.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.lugar"), data, size);
    ExamModel model = fuzzSessionExam();
    const SessionPlace place = loadPlace(model, fuzzSessionFile());
    FUZZ_CHECK(place.found && place.damagedLines >= 0);
    FUZZ_CHECK(place.belongs || (place.questionOnShow == -1 && place.damagedLines == 0));
    for (int i = 0; i < kFuzzSessionLines; ++i) {
        const int seconds = model.answers[i].secondsSpent;
        FUZZ_CHECK(seconds >= 0 && (seconds == 0 || model.questions[i].kind == kKindQuestion));
    }
    FUZZ_CHECK(place.questionOnShow == -1 ||
               (place.questionOnShow >= 0 && place.questionOnShow < kFuzzSessionLines &&
                model.questions[place.questionOnShow].kind == kKindQuestion));
    FUZZ_CHECK(place.questionOnShow >= 0 || place.section.isEmpty());
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

// The reader of the doubted answers of a saved session: whatever the file beside the session
// holds, only questions of the session are doubted, a file it cannot read fails as damaged, never
// otherwise, and what was read is written back and read again the same.

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzSession.h"
#include "sessions/SessionDoubts.h"

namespace talvoro {
namespace {

QVector<bool> doubtsOf(const ExamModel& model) {
    QVector<bool> doubts;
    for (int i = 0; i < kFuzzSessionLines; ++i) {
        doubts.append(model.answers[i].doubtful);
    }
    return doubts;
}

int runInput(const uint8_t* data, size_t size) {
    const QString& session = fuzzSessionFile();
    writeFuzzInput(QStringLiteral("entrada.dudas"), data, size);
    ExamModel model = fuzzSessionExam();
    const Outcome<SessionFailure> loaded = loadDoubts(model, session);
    FUZZ_CHECK(loaded.ok() || loaded.failure().kind == SessionFailure::DoubtsDamaged);
    for (int i = 0; i < kFuzzSessionLines; ++i) {
        FUZZ_CHECK(!model.answers[i].doubtful || model.questions[i].kind == kKindQuestion);
    }
    FUZZ_CHECK(saveDoubts(model, session).ok());
    ExamModel again = fuzzSessionExam();
    FUZZ_CHECK(loadDoubts(again, session).ok());
    FUZZ_CHECK(doubtsOf(again) == doubtsOf(model));
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

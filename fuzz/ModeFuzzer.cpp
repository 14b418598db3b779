// The reader of the way a saved session is taken: whatever the file beside the session holds,
// the session resumes as one of the three ways, with time left only in a mock exam and never
// more than the longest limit, and a file it cannot read fails as damaged, never otherwise.

#include "fuzz/FuzzFolder.h"
#include "progress/Countdown.h"
#include "sessions/SessionMode.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    const QString& session = fuzzSessionFile();
    writeFuzzInput(QStringLiteral("entrada.modo"), data, size);
    ExamModel model;
    model.mode = ExamMode::MockExam;
    model.secondsLeft = 99;
    const Outcome<SessionFailure> resumed = resumeSessionMode(model, session);
    FUZZ_CHECK(resumed.ok() || (resumed.failure().kind == SessionFailure::ModeDamaged &&
                                model.mode == ExamMode::Exam));
    FUZZ_CHECK(model.secondsLeft >= 0 && model.secondsLeft <= kLongestTimeLimitMinutes * 60);
    FUZZ_CHECK(model.mode == ExamMode::MockExam || model.secondsLeft == 0);
    // What was read is written back the same way.
    if (model.mode != ExamMode::Exam) {
        FUZZ_CHECK(saveSessionMode(model, session).ok());
        ExamModel again;
        FUZZ_CHECK(resumeSessionMode(again, session).ok());
        FUZZ_CHECK(again.mode == model.mode && again.secondsLeft == model.secondsLeft);
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

// The marks reader: whatever a marks file holds, the marks it sets are on questions of the
// session, a damaged file sets none, and the marks it sets save and read back the same.

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzSession.h"
#include "sessions/SessionMarks.h"

namespace talvoro {
namespace {

QVector<bool> marksOf(const ExamModel& model) {
    QVector<bool> marks;
    for (const AnswerRecord& answer : model.answers) {
        marks.append(answer.marked);
    }
    return marks;
}

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.marcas"), data, size);
    ExamModel model = fuzzSessionExam();
    const Result<bool, SessionFailure> loaded =
        loadMarks(model, fuzzFolder().filePath(QStringLiteral("entrada.kse")));
    const bool read = loaded && loaded.value();
    const QVector<bool> marks = marksOf(model);
    for (int i = 0; i < kFuzzSessionLines; ++i) {
        FUZZ_CHECK(!marks[i] || (read && model.questions[i].kind == kKindQuestion));
    }
    if (read) {
        const QString copy = fuzzFolder().filePath(QStringLiteral("copia.kse"));
        FUZZ_CHECK(saveMarks(model, copy));
        ExamModel again = fuzzSessionExam();
        const Result<bool, SessionFailure> reread = loadMarks(again, copy);
        FUZZ_CHECK(reread && reread.value() == marks.contains(true));
        FUZZ_CHECK(marksOf(again) == marks);
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

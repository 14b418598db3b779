// The marks reader: whatever a marks file holds, the marks it sets are on questions of the
// session, a damaged file sets none, and the marks it sets save and read back the same.

#include "fuzz/FuzzFolder.h"
#include "sessions/SessionMarks.h"

namespace talvoro {
namespace {

constexpr int kLines = 8;

// A session of eight lines in file order, a reading text first and one in the middle.
ExamModel sessionExam() {
    ExamModel model;
    sizeTable(model.questions, kLines);
    sizeTable(model.answers, kLines);
    sizeTable(model.orderWithSons, kLines);
    model.questionLineCount = kLines;
    for (int i = 0; i < kLines; ++i) {
        QuestionRecord& question = model.questions[i];
        question.kind = i == 0 || i == 4 ? kKindParentText : kKindQuestion;
        question.pageFile = QStringLiteral("pregunta%1.htm").arg(i + 1);
        model.orderWithSons[i].index = qint16(i);
        model.orderWithSons[i].seq = qint16(i + 1);
    }
    return model;
}

QVector<bool> marksOf(const ExamModel& model) {
    QVector<bool> marks;
    for (const AnswerRecord& answer : model.answers) {
        marks.append(answer.marked);
    }
    return marks;
}

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.marcas"), data, size);
    ExamModel model = sessionExam();
    const MarksStatus status =
        loadMarks(model, fuzzFolder().filePath(QStringLiteral("entrada.kse")));
    const QVector<bool> marks = marksOf(model);
    for (int i = 0; i < kLines; ++i) {
        FUZZ_CHECK(!marks[i] ||
                   (status == MarksStatus::Read && model.questions[i].kind == kKindQuestion));
    }
    if (status == MarksStatus::Read) {
        const QString copy = fuzzFolder().filePath(QStringLiteral("copia.kse"));
        FUZZ_CHECK(saveMarks(model, copy));
        ExamModel again = sessionExam();
        const MarksStatus reread = loadMarks(again, copy);
        FUZZ_CHECK(reread == (marks.contains(true) ? MarksStatus::Read : MarksStatus::None));
        FUZZ_CHECK(marksOf(again) == marks);
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}

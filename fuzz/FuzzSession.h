#pragma once

// The session the marks, place and doubts harnesses read their inputs against.

#include "exam/ExamModel.h"

namespace talvoro {

inline constexpr int kFuzzSessionLines = 8;

// A session of eight lines in file order, a reading text first and one in the middle.
inline ExamModel fuzzSessionExam() {
    ExamModel model;
    sizeTable(model.questions, kFuzzSessionLines);
    sizeTable(model.answers, kFuzzSessionLines);
    sizeTable(model.orderWithSons, kFuzzSessionLines);
    model.questionLineCount = kFuzzSessionLines;
    for (int i = 0; i < kFuzzSessionLines; ++i) {
        QuestionRecord& question = model.questions[i];
        question.kind = i == 0 || i == 4 ? kKindParentText : kKindQuestion;
        question.pageFile = QStringLiteral("pregunta%1.htm").arg(i + 1);
        model.orderWithSons[i].index = qint16(i);
        model.orderWithSons[i].seq = qint16(i + 1);
    }
    return model;
}

} // namespace talvoro

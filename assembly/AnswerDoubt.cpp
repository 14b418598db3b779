/*
 * Reads and sets the doubt mark on the answer of the question on show.
 */
#include "assembly/AnswerDoubt.h"

#include "assembly/AnswerRecording.h"

namespace talvoro {

std::optional<bool> doubtOnShow(const ExamModel& model) {
    if (!answeredOnShow(model)) {
        return std::nullopt;
    }
    // answeredOnShow has already checked that currentQuestion lies inside answers.
    return model.answers[model.currentQuestion].doubtful;
}

bool setDoubtOnShow(ExamModel& model, bool doubtful) {
    if (!doubtOnShow(model)) {
        return false;
    }
    model.answers[model.currentQuestion].doubtful = doubtful;
    return true;
}

} // namespace talvoro

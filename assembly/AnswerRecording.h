#pragma once

#include "assembly/ExamContext.h"

#include <optional>

namespace talvoro {

// The answer in an answer file: its last line, which must be one letter A to E among the
// optionCount letters the question is shown with (spaces around it are dropped). Empty for a
// file that cannot be read, has no line or holds anything else.
std::optional<QString> readAnswerFile(const QString& path, qint16 optionCount);

// Notes the letter a page has just saved into the answer file at path, checked there by the
// view, so that taking the answer over does not read the file a second time.
void noteSavedAnswer(ExamModel& model, const QString& path, const QString& letter);

// Takes over the answer file of the question on show: when the page wrote one, its answer (the
// letter noted for that file, once, or else the file's own) becomes the question's answer, is
// appended to its history and scored all-or-nothing against the correct option's display position;
// the monitor's statistics follow. Without an answer file nothing changes; a file holding anything
// but an answer is removed and nothing changes.
void recordAnswer(ExamContext& context);

// Records the answer of the question on show as leaving it would; parent items have none. Saving
// and finishing call it first, so that the answer just given is not lost.
void recordAnswerOnShow(ExamContext& context);

// Whether the page of the question on show has written an answer not yet taken over.
bool answerAwaitsRecording(const ExamModel& model);
// Whether the question on show has an answer, recorded or awaiting it; never a parent item.
bool answeredOnShow(const ExamModel& model);

// The questions on the monitor's total still without an answer: those never answered, less the
// question on show when its page has written an answer not yet taken over.
int unansweredQuestions(const ExamContext& context);

} // namespace talvoro

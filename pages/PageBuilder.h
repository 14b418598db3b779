#pragma once

#include "exam/ExamModel.h"
#include "pages/AnswerPageHeader.h"

#include <optional>

namespace talvoro {

class MessagePort;

// Writes "temporaryOutputHeader.htm" (stem) and "temporaryOutputBody.htm" (answer page) into
// the guide folder for the item at `index` of questions, whose answer page names the answer file
// of number answerFileNumber.
// The first build of a question reads its page file and keeps stem and option rows in
// questionPages; later builds of the same question reuse them, so its options keep their order
// and letters for the whole session. Makes the packaging copy when the session has none yet and
// sets currentQuestion. Returns the facts of the answer page's header, for the view that shows
// it; empty when there is no such item or a page could not be written.
std::optional<AnswerPageFacts> buildQuestionPage(ExamModel& model, MessagePort& messages,
                                                 const QString& pagePath, const QString& kind,
                                                 qint16 index, qint16 answerFileNumber);

} // namespace talvoro

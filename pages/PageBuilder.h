#pragma once

#include "exam/ExamModel.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PageSections.h"

namespace talvoro {

// Writes "temporaryOutputHeader.htm" (stem) and "temporaryOutputBody.htm" (answer page) into
// the guide folder for the item at `index` of questions, whose answer page names the answer file
// of number answerFileNumber.
// The first build of a question reads its page file and keeps stem and option rows in
// questionPages; later builds of the same question reuse them, so its options keep their order
// and letters for the whole session. Makes the packaging copy when the session has none yet and
// sets currentQuestion. Returns the facts of the answer page's header, for the view that shows
// it. A page file that gives no text is noted in problems on its first build, and the pages are
// written with those parts empty. Fails with ItemNotFound when there is no such item (nothing
// written), or with Unwritable when a page could not be written (the stem page may be written
// and the answer page not).
Result<AnswerPageFacts, PageFailure> buildQuestionPage(ExamModel& model, const QString& pagePath,
                                                       const QString& kind, qint16 index,
                                                       qint16 answerFileNumber,
                                                       PageProblems& problems);

} // namespace talvoro

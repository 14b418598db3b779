#pragma once

#include "pages/PageSections.h"

namespace talvoro {

// Writes "temporaryParent.htm" into the guide folder from section one of the parent item's page
// file. Read afresh on every call: nothing is cached. A page file that gives no text is noted in
// problems and the page written without it. Fails with Unwritable when the page could not be
// written.
Outcome<PageFailure> buildParentPage(const QString& guideFolder, const QString& pagePath,
                                     PageProblems& problems);

} // namespace talvoro

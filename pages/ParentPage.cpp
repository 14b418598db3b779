#include "pages/ParentPage.h"

#include "pages/PageFiles.h"
#include "pages/PageSections.h"

namespace talvoro {

Outcome<PageFailure> buildParentPage(const QString& guideFolder, const QString& pagePath,
                                     PageProblems& problems) {
    const QString page = stemPageText(PageFileText(pagePath), problems) + kPageTail;
    return writeTextFile(guideFolder, kParentPageFile, page);
}

} // namespace talvoro

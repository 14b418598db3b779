/*
 * Completes the parent's stem section with the closing tags; without a page file, a page with an
 * empty section is still written.
 */
#include "pages/ParentPage.h"

#include "pages/PageFiles.h"
#include "pages/PageSections.h"

namespace talvoro {

void buildParentPage(MessagePort& messages, const QString& guideFolder, const QString& pagePath) {
    const QString page = stemPageText(messages, PageFileText(pagePath)) + kPageTail;
    writePageFile(messages, guideFolder, kParentPageFile, page);
}

} // namespace talvoro

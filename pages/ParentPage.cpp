#include "pages/ParentPage.h"

#include "pages/PageSections.h"

void buildParentPage(MessagePort& messages, const QString& guideFolder, const QString& pagePath) {
    const QString page =
        stemPageText(messages, pagePath) + QStringLiteral("</table></form></body></html>");
    writePageFile(messages, guideFolder, QStringLiteral("temporaryParent.htm"), page);
}

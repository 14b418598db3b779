#include "pages/ParentPage.h"

#include "pages/PageSections.h"

void buildParentPage(ExamContext& context, const QString& pagePath) {
    const QString page =
        stemPageText(*context.messages, pagePath) + QStringLiteral("</table></form></body></html>");
    writePageFile(*context.messages, context.model.guideFolder,
                  QStringLiteral("temporaryParent.htm"), page);
}

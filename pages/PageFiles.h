#pragma once

#include <QString>

namespace talvoro {

// The pages written into the guide folder for the three views, and the end of a page.
inline const QString kStemPageFile = QStringLiteral("temporaryOutputHeader.htm"); // webExplorador
inline const QString kAnswerPageFile = QStringLiteral("temporaryOutputBody.htm"); // webExplorador2
inline const QString kParentPageFile = QStringLiteral("temporaryParent.htm");     // webPadre
inline const QString kPageTail = QStringLiteral("</table></form></body></html>");

} // namespace talvoro

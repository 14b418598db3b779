#pragma once

#include <QString>

namespace talvoro {

class MessagePort;

// Writes "temporaryParent.htm" into the guide folder from section one of the parent item's page
// file. Read afresh on every call: nothing is cached.
void buildParentPage(MessagePort& messages, const QString& guideFolder, const QString& pagePath);

} // namespace talvoro

#pragma once

// Components an earlier version unpacked from a page's cabinet into the user's component folder,
// once the program is installed with its own copy of them.

#include <QString>

namespace talvoro {

// At start, where the program was installed with its component (installedLibrary exists):
// registers that copy in place of one unpacked into the component folder, then removes the
// component folder once no registered class names a library in it. A program run from its own
// folder keeps the unpacked copy, its only one. Nothing is said on failure: the registry is
// left as it was, and the page that needs the component registers it and tells the user.
void retireUnpackedComponents(const QString& installedLibrary);

} // namespace talvoro

#pragma once

#include <QString>

namespace talvoro {

// Whether a path lies inside a folder once symbolic links are resolved; a path holding ".." never
// does. A path that does not exist yet is judged by its deepest existing ancestor, so a link in
// the middle of the path cannot lead out of the folder either. The folder itself counts as inside.
bool isInsideFolder(const QString& folder, const QString& path);

} // namespace talvoro

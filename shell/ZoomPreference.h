#pragma once

// The zoom of the exam's pages the student last chose, kept in the writable folder as
// "zoom-paginas.txt" so the next exam opens at it: a first line naming the column, then the
// zoom in whole percent, Windows-1252, CR LF.

#include "platform/FileWriting.h"

#include <QString>
#include <optional>

namespace talvoro {

inline const QString kZoomPreferenceFileName = QStringLiteral("zoom-paginas.txt");

// Writes the zoom into writableFolder. Fails as writeTextAtomically does, the file written before
// then kept.
Outcome<WriteFailure> rememberPageZoom(const QString& writableFolder, int percent);

// The zoom remembered, within the zoom's limits; nothing when none is, or the file is damaged
// or cannot be read (the pages then start at the desktop font's zoom).
std::optional<int> rememberedPageZoom(const QString& writableFolder);

} // namespace talvoro

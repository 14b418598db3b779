/*
 * Remembers the guide last used in a small text file and picks the guide list's starting row from
 * it. The file holds a header line and one line with the folder's name and the guide's file name,
 * separated by a tab. Reading accepts just that form; anything else counts as no remembered guide,
 * and the choice falls back to the list itself.
 */
#include "shell/LastGuide.h"

#include "exam/LineColumns.h"
#include "platform/EscapedField.h"
#include "platform/TextFile.h"
#include "study/RetakeGuide.h"

#include <QDir>

namespace talvoro {

namespace {

const QString kHeader = QStringLiteral("Carpeta\tGuía");

QString lastGuidePath(const QString& writableFolder) {
    return writableFolder + QLatin1Char('/') + kLastGuideFileName;
}

QString folderName(const QString& guideFolder) {
    return QDir(guideFolder).dirName();
}

} // namespace

// A retake is stored as the guide it was made from, since defaultGuideChoice passes over retakes
// and would not find one. Only the folder's name is kept, not its path, so the entry still matches
// if the program's folder moves.
Outcome<WriteFailure> rememberLastGuide(const QString& writableFolder, const QString& guideFolder,
                                        const QString& guideFileName) {
    const QString original = rootGuideFileName(guideFileName);
    return writeTextAtomically(lastGuidePath(writableFolder),
                               kHeader + QStringLiteral("\r\n") +
                                   escapedField(folderName(guideFolder)) + QLatin1Char('\t') +
                                   escapedField(original) + QStringLiteral("\r\n"));
}

std::optional<GuidePlace> lastGuide(const QString& writableFolder) {
    const std::optional<ByteLines> lines = readByteLines(lastGuidePath(writableFolder));
    // The lines are bytes, so the header is encoded before it is compared.
    if (!lines || lines->size() != 2 || lines->at(0) != encodeWindows1252(kHeader)) {
        return std::nullopt;
    }
    const LineColumns fields(lines->at(1));
    if (fields.size() != 2) {
        return std::nullopt;
    }
    // Undoes the escaping done when writing; a field that cannot be unescaped or is empty makes
    // the whole entry void.
    const std::optional<QString> folder = unescapedField(fields.at(0));
    const std::optional<QString> file = unescapedField(fields.at(1));
    if (!folder || !file || folder->isEmpty() || file->isEmpty()) {
        return std::nullopt;
    }
    return GuidePlace{*folder, *file};
}

int defaultGuideChoice(const QVector<GuideFolderEntry>& catalog,
                       const std::optional<GuidePlace>& last) {
    // Position of the first guide that is not a retake, used when the remembered one is not found.
    int firstOwn = -1;
    int position = 0;
    for (int i = 0; i < tableCount(catalog); ++i) {
        const GuideFolderEntry& entry = catalog.at(i);
        // position also advances over the skipped retakes, so it stays equal to the row in the
        // guide list.
        for (int j = 0; j < entry.files.size() - 1; ++j, ++position) {
            const QString& file = entry.files.at(j);
            if (isRetakeGuideFileName(file)) {
                continue;
            }
            if (last && *last == GuidePlace{folderName(entry.folder), file}) {
                return position;
            }
            firstOwn = firstOwn < 0 ? position : firstOwn;
        }
    }
    // With retakes alone the first row is chosen, and -1 means the catalog lists nothing. If a
    // folder holds two retakes and the next one a guide of its own, the answer is 2.
    return firstOwn >= 0 ? firstOwn : (position > 0 ? 0 : -1);
}

} // namespace talvoro

#include "pages/PackagingCopy.h"

#include "platform/FileCopy.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kPackagingFile = QStringLiteral("Respolt.cab");

// Deletes the file, also when it is read-only (removing a name needs no permission on the file
// itself, so nothing is changed through a link that took the copy's place). True when it is gone.
bool forceRemove(const QString& path) {
    const QFileInfo file(path);
    return QFile::remove(path) || (!file.exists() && !file.isSymLink());
}

} // namespace

void makePackagingCopy(ExamModel& model, const QString& folder) {
    model.cabRemovalPending = false;
    if (model.cabCopied) {
        return;
    }
    // Without a packaging file in the program folder the pages are still written; a click then
    // records only through an already registered component.
    if (copyReplacing(model.shippedFolder + QLatin1Char('/') + kPackagingFile,
                      folder + kPackagingFile)) {
        model.cabCopied = true;
        model.cabRemovalPending = true;
    }
}

void removePackagingCopy(ExamModel& model) {
    // A copy that cannot be deleted yet stays pending, so the next recorded answer tries again.
    if (model.cabRemovalPending && forceRemove(model.guideFolder + kPackagingFile)) {
        model.cabRemovalPending = false;
    }
}

} // namespace talvoro

#include "pages/PackagingCopy.h"

#include <QFile>

namespace {

const QString kPackagingFile = QStringLiteral("Respolt.cab");

// Deletes the file, also when it is read-only.
void forceRemove(const QString& path) {
    if (QFile::exists(path)) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        QFile::remove(path);
    }
}

// Copies source over target, replacing an earlier copy even when it is read-only.
bool copyReplacing(const QString& source, const QString& target) {
    if (!QFile::exists(source)) {
        return false;
    }
    forceRemove(target);
    return QFile::copy(source, target);
}

} // namespace

void makePackagingCopy(ExamModel& model, const QString& folder) {
    model.cabRemovalPending = false;
    if (model.cabCopied) {
        return;
    }
    // Without a packaging file in the program folder the pages are still written; a click then
    // records only through an already registered component.
    if (copyReplacing(model.appFolder + QLatin1Char('/') + kPackagingFile,
                      folder + kPackagingFile)) {
        model.cabCopied = true;
        model.cabRemovalPending = true;
    }
}

void removePackagingCopy(ExamModel& model) {
    if (model.cabRemovalPending) {
        forceRemove(model.guideFolder + kPackagingFile);
        model.cabRemovalPending = false;
    }
}

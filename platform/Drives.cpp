/*
 * Lists the mounted volumes and tells which are removable, by two independent signs: where the
 * volume is mounted and what sysfs says of its block device. Sizes and readiness come straight
 * from QStorageInfo.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace talvoro {

namespace {

bool hasRemovableFlag(const QString& sysfsFolder) {
    QFile flag(sysfsFolder + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

// A partition's sysfs folder sits inside its disk's folder; the flag belongs to the disk.
bool isRemovableDevice(const QByteArray& device) {
    // Sources that are not device nodes, such as tmpfs or a network share, have no block device to
    // look up.
    if (!device.startsWith("/dev/")) {
        return false;
    }
    // Resolving links first gives the kernel's name for the device, the one sysfs uses.
    const QString name =
        QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().section(QLatin1Char('/'), -1);
    const QString folder =
        QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (folder.isEmpty()) {
        return false;
    }
    // For sdb1 the folder ends in sdb/sdb1, so the parent is the disk; for an unpartitioned sdb
    // the folder itself carries the flag.
    return hasRemovableFlag(folder) || hasRemovableFlag(QFileInfo(folder).path());
}

} // namespace

bool isRemovableMountPoint(const QString& mountPoint) {
    const QString path = QDir::cleanPath(mountPoint);
    // The closing slash keeps out /media itself and names like /mediateca.
    return path.startsWith(QStringLiteral("/media/")) ||
           path.startsWith(QStringLiteral("/run/media/"));
}

QVector<DriveInfo> SystemDrives::drives() const {
    QVector<DriveInfo> result;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) {
            continue;
        }
        DriveInfo drive;
        drive.path = volume.rootPath();
        drive.removable = isRemovableMountPoint(drive.path) || isRemovableDevice(volume.device());
        drive.ready = volume.isReady();
        drive.freeBytes = drive.ready ? volume.bytesAvailable() : 0;
        result.append(drive);
    }
    return result;
}

qint64 SystemDrives::freeBytesAt(const QString& folder) const {
    const QStorageInfo volume(folder);
    // An unknown size reported as a negative number becomes 0.
    return volume.isValid() && volume.isReady() ? qMax<qint64>(volume.bytesAvailable(), 0) : 0;
}

} // namespace talvoro

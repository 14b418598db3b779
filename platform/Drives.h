#pragma once

// The machine's volumes as the session transfer needs them: which ones are removable, whether
// they are ready and how much room they have. Windows and tests supply their own DrivePort.

#include <QString>
#include <QVector>

namespace talvoro {

struct DriveInfo {
    QString path; // the mount point
    bool removable = false;
    bool ready = false;
    qint64 freeBytes = 0;
};

class DrivePort {
public:
    virtual ~DrivePort() = default;
    // Every mounted volume, in the platform's order.
    virtual QVector<DriveInfo> drives() const = 0;
    // Free bytes on the volume that holds the folder; 0 when it cannot be told.
    virtual qint64 freeBytesAt(const QString& folder) const = 0;
};

// The volumes QStorageInfo reports. A volume is removable when its block device carries the
// removable flag in sysfs or when it is mounted under /media or /run/media.
class SystemDrives : public DrivePort {
public:
    QVector<DriveInfo> drives() const override;
    qint64 freeBytesAt(const QString& folder) const override;
};

// True for a mount point under /media or /run/media, where desktops mount removable media.
bool isRemovableMountPoint(const QString& mountPoint);

} // namespace talvoro

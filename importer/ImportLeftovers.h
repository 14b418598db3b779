#pragma once

// The hidden folders an import works in beside the guide it writes, and what is done with those
// an import killed midway leaves behind. Imports into one folder take turns: each holds a lock
// on the folder while it writes, so the tidying of one never takes another's work in progress.

#include <QString>

namespace talvoro {

// A new guide is built under this prefix and six letters or digits.
inline const QString kBuildingPrefix = QStringLiteral(".importando-");
// Where the file system cannot swap two folders, the guide being replaced waits under this
// prefix and six letters or digits, in a sub-folder named as the guide's own.
inline const QString kSetAsidePrefix = QStringLiteral(".anterior-");

// An exclusive lock on a folder for as long as this lives, released also when the process dies.
class ImportLock {
public:
    enum class State {
        Held,
        Busy,        // another import holds it
        Unavailable, // the folder or its file system takes no lock: go on without one
    };
    explicit ImportLock(const QString& folder);
    ~ImportLock();
    ImportLock(const ImportLock&) = delete;
    ImportLock& operator=(const ImportLock&) = delete;
    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

// Removes what imports killed midway left in the folder: a guide half built is removed, a guide
// set aside goes back under its name when that name holds nothing (else it is removed, the new
// guide being in place). Only the folder's own entries with those names and real folders are
// touched, and nothing is followed through a link. The caller holds the folder's lock.
void removeImportLeftovers(const QString& folder);

// At the program's start: takes the lock and removes the leftovers; nothing when another import
// is writing there meanwhile.
void tidyImportFolder(const QString& folder);

} // namespace talvoro

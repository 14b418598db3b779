#pragma once

#include "platform/FolderCopy.h"

#include <QString>
#include <optional>

namespace talvoro {

// Where the program finds the files it ships and where it writes the student's work.
struct ProgramFolders {
    // The help, the component's packaging file and the guides as shipped; read-only when
    // installed. No trailing '/'.
    QString shipped;
    // appFolder: holds the MisGuias whose guide folders receive pages, answers, sessions and
    // reports. No trailing '/'.
    QString writable;
    bool installed = false;
};

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
QString userDataHome();

// Run from a program folder (the executable's folder holds a MisGuias the user can write, or
// nothing is installed beside it) both folders are the executable's folder. Otherwise the
// program is installed: it ships its files in <executable folder>/../share/talvoro, so an
// unpacked package works from any root, and writes into <dataHome>/Talvoro.
ProgramFolders locateProgramFolders(const QString& executableFolder,
                                    const QString& dataHome = userDataHome());

// The writable MisGuias: the guides the program lists, and where imported guides go.
QString writableGuides(const ProgramFolders& folders);

// When installed: makes the writable MisGuias and copies into it each shipped guide folder it
// lacks. A guide folder the student already has is left as it is. Each copy is made under a
// hidden name and renamed once complete, so an interrupted copy is made again at the next start.
// Fails with NotMade, Unwritable or NotCopied (a guide folder's copy, removed again); nothing to
// do from a program folder.
Outcome<FolderFailure> prepareWritableFolder(const ProgramFolders& folders);

// The message for a writable folder the program cannot prepare: it names the folder and why.
QString writableFolderMessage(const Failure<FolderFailure>& failure);

} // namespace talvoro

#pragma once

// How writing a guide folder and putting it in place fail. The subject names the file or folder
// as the report shows it (native separators); ImportTexts words each kind.

namespace talvoro {

enum class GuideWriteFailure {
    Exists,           // a folder of the guide's name is there and no replacing was asked
    FolderNotMade,    // the destination folder could not be made
    Busy,             // another import is writing into the destination now
    FolderUnwritable, // nothing can be written into the destination
    FileUnwritable,   // a file of the guide (subject: its name) could not be written
    Stopped,          // the progress asked to stop; nothing is left behind
    NotSetAside,      // the guide replaced could not be moved aside; it stays in place
    NotPlaced,        // the new guide could not take the name; the old one stays in place
    NotPlacedNorBack, // neither the new guide went in nor the old one back: the subject is where
                      // the old one waits, under a hidden folder beside the name
    NotAFolder,       // something other than a folder (a link perhaps) has the name
    FolderUnreadable, // the guide replaced, or the one built, could not be opened
    WorkNotCarried,   // the student's work could not be carried; the old guide stays in place
};

} // namespace talvoro

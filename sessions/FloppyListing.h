#pragma once

#include "sessions/SessionStore.h"

namespace talvoro {

class DrivePort;

// Lists saved sessions from a root folder into a window's list (listDialogSessions or
// listStartupSessions).
using SessionLister = bool (*)(ExamContext&, SessionListView&, const QString&, bool);

// A load window's floppy box has just been ticked and the student agreed to wait: lists the
// sessions of the removable drive's MisGuias folder, or notes why not (InsertFloppy,
// NoFloppySessionFolder) and clears the box.
void listFloppySessions(ExamContext& context, const DrivePort& drives, SessionListView& view,
                        SessionLister list);

} // namespace talvoro

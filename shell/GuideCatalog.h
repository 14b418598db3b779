#pragma once

#include "exam/ExamModel.h"
#include "shell/ProgramFolders.h"

namespace talvoro {

// The help file among the shipped files (no trailing '/').
QString helpFilePath(const QString& shippedFolder);

// Puts the session values back for a fresh start: appFolder is the writable folder, the help
// and the packaging file come from the shipped one.
void resetSessionState(ExamModel& model, const ProgramFolders& folders);

// Fills model.guideCatalog from the direct sub-folders of appFolder + "/MisGuias/" and returns
// the names for the guide list; empty when there is no guide at all (the caller says so with
// kNoGuidesMessage).
// Each folder lists its guides by name, the retakes and days' reviews made from one right after
// it.
QStringList findGuides(ExamModel& model);

// The guide list as the catalog gives it: every folder's file names in catalog order.
QStringList guideListEntries(const QVector<GuideFolderEntry>& catalog);

// Sets guideFolder and guideFileName from the 0-based position chosen in the guide list.
void selectGuide(ExamModel& model, int choice);

// MisGuias and those of its guide folders the program cannot write into (pages, answers,
// sessions and reports are written there). Empty when all is well or MisGuias is missing.
QStringList unwritableGuideFolders(const QString& programFolder);

} // namespace talvoro

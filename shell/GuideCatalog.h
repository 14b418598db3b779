#pragma once

#include "exam/ExamModel.h"

class MessagePort;

// Puts the session values back for a fresh start from the program folder (no trailing '/').
void resetSessionState(ExamModel& model, const QString& programFolder);

// Fills model.guideCatalog from the direct sub-folders of appFolder + "/MisGuias/" and returns
// the names for the guide list; with no guide at all it tells the user and sets abortFlag.
QStringList findGuides(ExamModel& model, MessagePort& messages);

// Sets guideFolder and guideFileName from the 0-based position chosen in the guide list.
void selectGuide(ExamModel& model, int choice);

#pragma once

#include "exam/ExamContext.h"

// The n-th piece (from 1) of the line cut at every separator, or "ERROR" when there are fewer.
QString splitField(const QString& line, const QString& separator, int n);

// Loads model.guideFileName from model.guideFolder: mode 1 starts a new session from a guide
// file, any other value resumes a session file. On success the first item is on show and
// model.guideLoaded is true; a failure is reported to the user and leaves the exam that was
// open before untouched.
void loadGuide(ExamContext& context, qint16 mode);

// The exam window's load: loadGuide with newSession, then the monitor's statistics reset for a
// new session or refreshed from the answers of a resumed one.
void openExam(ExamContext& context);

#pragma once

#include "assembly/ExamContext.h"
#include "exam/GuideParser.h"

namespace talvoro {

// The first entry of the section list, standing for every section.
inline const QString kAllSections = QStringLiteral("TODAS LAS PREGUNTAS");

// Whether a load starts a new session from a guide file or resumes a session file.
enum class LoadMode { ResumeSession, NewSession };

// Loads model.guideFileName from model.guideFolder as the mode says. On success the first item is
// on show, model.guideLoaded is true and the result is true. A failure is reported to the user and
// leaves the exam that was open before untouched.
bool loadGuide(ExamContext& context, LoadMode mode);

// The exam window's load: loadGuide with newSession, then the monitor's statistics reset for a
// new session or refreshed from the answers of a resumed one. When nothing could be loaded,
// guideLoaded is false so that the window closes.
void openExam(ExamContext& context);

} // namespace talvoro

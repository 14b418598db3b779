#pragma once

#include "assembly/ExamContext.h"
#include "assembly/ExamFailure.h"
#include "exam/GuideParser.h"

namespace talvoro {

// The first entry of the section list, standing for every section.
inline const QString kAllSections = QStringLiteral("TODAS LAS PREGUNTAS");

// Whether a load starts a new session from a guide file or resumes a session file.
enum class LoadMode { ResumeSession, NewSession };

// Loads model.guideFileName from model.guideFolder as the mode says. On success the first item is
// on show, model.guideLoaded is true and the result holds what the load has to tell: the
// problems met making the first item's pages, then AnswerFilesKept when answer files of an
// earlier session could not be removed. Fails, leaving the exam that was open before untouched
// and nothing written, with FolderNameUnusable or FileNameUnusable, GuideFileNotFound,
// GuideFileIsLink, GuideFileNotPlain or GuideFileUnreadable, GuideFileRejected (the file or one
// of its page names turned down), FolderUnlisted, LinkLeadsOut or FolderUnwritable.
Result<ExamNotices, ExamFailure> loadGuide(ExamContext& context, LoadMode mode);

// The exam window's load: loadGuide as model.newSession says, then the monitor's statistics reset
// for a new session or refreshed from the answers of a resumed one. Fails as loadGuide does, and
// guideLoaded is then false so that the window closes.
Result<ExamNotices, ExamFailure> openExam(ExamContext& context);

} // namespace talvoro

#pragma once

// The guide of 30,000 questions the study benchmarks work on, and an exam of it in progress; the
// same guide can be made smaller, its ten sections kept.

#include "exam/GuideParser.h"

namespace talvoro {

constexpr int kStudySections = 10;
constexpr int kStudyGroups = 2000;
constexpr int kStudyQuestionsPerGroup = 15; // under one reading text each
constexpr int kStudyQuestions = kStudyGroups * kStudyQuestionsPerGroup; // 30,000
constexpr int kStudyLines = kStudyGroups * (kStudyQuestionsPerGroup + 1);

// The guide as the loader reads it: parent lines heading their groups, sections in order; a
// count of questions other than 30,000 is rounded down to whole groups.
GuideContents studyGuide(int questions = kStudyQuestions);

// Two questions of three answered, one of those wrong.
ExamModel answeredStudyExam(int questions = kStudyQuestions);

} // namespace talvoro

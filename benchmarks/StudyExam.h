#pragma once

// The guide of 30,000 questions the study benchmarks work on, and an exam of it in progress.

#include "exam/GuideParser.h"

namespace talvoro {

constexpr int kStudySections = 10;
constexpr int kStudyGroups = 2000;
constexpr int kStudyQuestionsPerGroup = 15; // under one reading text each
constexpr int kStudyQuestions = kStudyGroups * kStudyQuestionsPerGroup; // 30,000
constexpr int kStudyLines = kStudyGroups * (kStudyQuestionsPerGroup + 1);

// The guide as the loader reads it: parent lines heading their groups, sections in order.
GuideContents studyGuide();

// Two questions of three answered, one of those wrong.
ExamModel answeredStudyExam();

} // namespace talvoro

/*
 * Checks that a resumed session returns to the section and question the student left, with the
 * seconds spent on its questions. The place is saved after the session, because it carries the
 * digest of the session it belongs to. loadPlace tells what was found in the file, and
 * resumeSavedPlace moves the exam there and reports whether the place was damaged. A line that
 * does not fit costs only itself, while a place of another save is ignored whole and without a
 * failure.
 */
#include "sessions/SessionPlace.h"

#include "assembly/Navigation.h"
#include "exam/SessionWriter.h"
#include "sessions/SessionTexts.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SampleSessionFolder.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString& kGuide = kSampleSessionGuide;

// The base supplies the folder, start and sessionPath. That path is the one of "tarde1", so
// sessions must be saved under that name for their place to be found.
class SessionPlaceTest : public SampleSessionFolder {
protected:
};

TEST_F(SessionPlaceTest, SectionQuestionAndSecondsComeBackAndADamagedLineCostsOnlyItself) {
    auto first = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    ExamContext& context = first->context;
    ExamModel& model = context.model;
    first->tell(chooseSection(context, 2));
    first->tell(stepForward(context));
    // The step into a section can land on something other than a question. One more step is taken
    // then, and the assertion below makes sure that currentQuestion can be used as an index.
    if (model.currentKind != kKindQuestion) {
        first->tell(stepForward(context));
    }
    ASSERT_EQ(model.currentKind, kKindQuestion);
    // The page is remembered instead of the index, so the check after the resume holds even if the
    // question stands on another line.
    const QString onShow = model.questions[model.currentQuestion].pageFile;
    model.answers[model.currentQuestion].secondsSpent = 40;
    const int other = indexOf(model, QStringLiteral("pregunta01.htm"));
    // A second question, not on show, shows that seconds are kept beyond the current one.
    model.answers[other].secondsSpent = 7;
    ASSERT_TRUE(saveSession(model, QStringLiteral("tarde1")));
    ASSERT_TRUE(savePlace(context, sessionPath()));
    EXPECT_EQ(placePath(sessionPath()), folder.filePath(QStringLiteral("tarde1.lugar")));

    auto resumed = start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
    EXPECT_TRUE(resumeSavedPlace(resumed->context, sessionPath()).place);
    const ExamModel& back = resumed->context.model;
    EXPECT_EQ(back.questions[back.currentQuestion].pageFile, onShow);
    EXPECT_EQ(resumed->context.sectionList.selectedIndex(), 2);
    EXPECT_EQ(back.answers[back.currentQuestion].secondsSpent, 40);
    EXPECT_EQ(back.answers[indexOf(back, QStringLiteral("pregunta01.htm"))].secondsSpent, 7);

    // Lines that do not fit the session are passed over, the rest still read.
    QStringList lines = readWhole(placePath(sessionPath())).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    ASSERT_EQ(lines.size(), 4);
    // Each insert at 2 pushes the earlier ones down, so the three bad lines end up after the
    // second line and the old third line moves to index 5. Reading has to go on past them to reach
    // it.
    lines.insert(2, QStringLiteral("9999\tpregunta01.htm\t3\t0\t"));  // no such line
    lines.insert(2, QStringLiteral("1\totra.htm\t3\t0\t"));           // another page
    lines.insert(2, QStringLiteral("1\tpregunta01.htm\tmucho\t0\t")); // no number
    writeLines(placePath(sessionPath()), lines);
    auto damaged = start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
    const SessionPlace place = loadPlace(damaged->context.model, sessionPath());
    EXPECT_EQ(place.damagedLines, 3);
    // -1 would mean that no question was found; the good lines still give one.
    EXPECT_GE(place.questionOnShow, 0);
    // The question on show was found, yet the outcome is a failure, so that the student is told
    // some of the file was lost.
    const Outcome<SessionFailure> resumedDamaged =
        resumeSavedPlace(damaged->context, sessionPath()).place;
    ASSERT_FALSE(resumedDamaged);
    EXPECT_EQ(resumedDamaged.failure().kind, SessionFailure::PlaceDamaged);
    EXPECT_EQ(describe(resumedDamaged.failure()).text, SessionTexts::placeDamaged);

    // Without a place file the session opens at its start, as before.
    QFile::remove(placePath(sessionPath()));
    auto plain = start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
    // Taken before the resume, to compare with where the loader itself opened the session.
    const qint16 startQuestion = plain->context.model.currentQuestion;
    EXPECT_TRUE(resumeSavedPlace(plain->context, sessionPath()).place);
    EXPECT_EQ(plain->context.model.currentQuestion, startQuestion);
}

// A place is read only beside the session it was saved with: not after a save that stopped
// between the session and its place, not beside another session's bytes, not one written
// before places named their session.
TEST_F(SessionPlaceTest, PlaceOfAnotherSaveOfTheSessionIsIgnored) {
    // Run anew for each case, since each one spoils the session or its place. The 7 seconds are
    // the trace to look for: if they came back, the foreign place was read. A failed ASSERT in
    // here leaves just the lambda, not the test.
    const auto saveWithPlace = [&] {
        auto exam = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
        ExamModel& model = exam->context.model;
        exam->tell(stepForward(exam->context));
        model.answers[indexOf(model, QStringLiteral("pregunta01.htm"))].secondsSpent = 7;
        ASSERT_TRUE(saveSession(model, QStringLiteral("tarde1")));
        ASSERT_TRUE(savePlace(exam->context, sessionPath()));
    };
    const struct {
        const char* label;
        std::function<void()> spoil;
    } cases[] = {
        {"a later save stopped before its place",
         [&] {
             const QString before = readWhole(sessionPath());
             auto later = start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
             ExamModel& model = later->context.model;
             model.answers[indexOf(model, QStringLiteral("pregunta01.htm"))].lastAnswer =
                 QStringLiteral("B");
             ASSERT_TRUE(saveSession(model, QStringLiteral("tarde1")));
             // The place still carries the digest of the earlier bytes. Had the new answer not
             // changed the file, the digest would still match and the case would prove nothing.
             ASSERT_NE(readWhole(sessionPath()), before);
         }},
        {"another session's digest",
         [&] {
             QStringList lines = readWhole(placePath(sessionPath())).split(QStringLiteral("\r\n"));
             lines[0] = QStringLiteral("Sesión\t") + QString(64, QLatin1Char('0'));
             writeLines(placePath(sessionPath()), lines);
         }},
        {"written before places named their session",
         [&] {
             QStringList lines = readWhole(placePath(sessionPath())).split(QStringLiteral("\r\n"));
             // Takes away the line with the session's digest and leaves the others as they were.
             lines.removeFirst();
             lines.removeAll(QString());
             writeLines(placePath(sessionPath()), lines);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        saveWithPlace();
        c.spoil();
        auto resumed = start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
        const qint16 startQuestion = resumed->context.model.currentQuestion;
        const SessionPlace place = loadPlace(resumed->context.model, sessionPath());
        // found with belongs false tells a foreign place from a missing one. Its lines are not
        // judged one by one, so none counts as damaged.
        EXPECT_TRUE(place.found);
        EXPECT_FALSE(place.belongs);
        EXPECT_EQ(place.questionOnShow, -1);
        EXPECT_EQ(place.damagedLines, 0);
        const ExamModel& back = resumed->context.model;
        EXPECT_EQ(back.answers[indexOf(back, QStringLiteral("pregunta01.htm"))].secondsSpent, 0);
        // Passing over a foreign place is a success: nothing is reported, and the session stays
        // where the loader opened it.
        EXPECT_TRUE(resumeSavedPlace(resumed->context, sessionPath()).place);
        EXPECT_EQ(back.currentQuestion, startQuestion);
    }
}

} // namespace

#include "sessions/SessionDoubts.h"

#include "exam/SessionWriter.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionPlace.h"
#include "sessions/SessionTexts.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SampleSessionFolder.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString& kGuide = kSampleSessionGuide;
const QString kDoubted = QStringLiteral("pregunta02.htm");
const QString kSure = QStringLiteral("pregunta01.htm");

class SessionDoubtsTest : public SampleSessionFolder {
protected:
    static bool doubtful(const ExamModel& model, const QString& page) {
        return model.answers[indexOf(model, page)].doubtful;
    }
    // Saves a session with two answers, one of them doubted, and its doubts beside it.
    void saveWithDoubt() const {
        auto exam = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
        ExamModel& model = exam->context.model;
        for (const QString& page : {kDoubted, kSure}) {
            model.answers[indexOf(model, page)].answered = true;
            model.answers[indexOf(model, page)].lastAnswer = QStringLiteral("A");
        }
        model.answers[indexOf(model, kDoubted)].doubtful = true;
        ASSERT_TRUE(saveSession(model, QStringLiteral("tarde1")));
        ASSERT_TRUE(saveDoubts(model, sessionPath()));
    }
    std::unique_ptr<FakeExam> resume() const {
        return start(QStringLiteral("tarde1.kse"), LoadMode::ResumeSession);
    }
};

TEST_F(SessionDoubtsTest, DoubtsComeBackWithTheSessionAndNoneLeavesNoFile) {
    saveWithDoubt();
    EXPECT_EQ(doubtsPath(sessionPath()), folder.filePath(QStringLiteral("tarde1.dudas")));
    // The files earlier versions read beside the session hold nothing of the doubts.
    EXPECT_FALSE(QFileInfo::exists(marksPath(sessionPath())));
    EXPECT_FALSE(QFileInfo::exists(placePath(sessionPath())));

    auto resumed = resume();
    ExamModel& model = resumed->context.model;
    EXPECT_TRUE(loadDoubts(model, sessionPath()));
    EXPECT_TRUE(doubtful(model, kDoubted));
    EXPECT_FALSE(doubtful(model, kSure));

    // Saved again with the doubt taken back: the file goes, and a session without one (as
    // earlier versions saved it) resumes with no doubt.
    model.answers[indexOf(model, kDoubted)].doubtful = false;
    ASSERT_TRUE(saveSession(model, QStringLiteral("tarde1")));
    ASSERT_TRUE(saveDoubts(model, sessionPath()));
    EXPECT_FALSE(QFileInfo::exists(doubtsPath(sessionPath())));
    auto plain = resume();
    EXPECT_TRUE(loadDoubts(plain->context.model, sessionPath()));
    EXPECT_FALSE(doubtful(plain->context.model, kDoubted));
}

// What the file holds is a stranger's: lines that do not fit the session cost only themselves,
// a file of another save of the session is passed over, and a link, pipe or outsized file at its
// name is never read.
TEST_F(SessionDoubtsTest, FilesThatDoNotFitTheSessionSetNoWrongDoubt) {
    const auto lines = [&] {
        QStringList text = readWhole(doubtsPath(sessionPath())).split(QStringLiteral("\r\n"));
        text.removeAll(QString());
        return text;
    };
    const struct {
        const char* label;
        std::function<void()> spoil;
        bool damaged;
        bool doubtKept;
    } cases[] = {
        {"lines of no question of the session",
         [&] {
             QStringList text = lines();
             text.append(QStringLiteral("9999\t") + kSure);                      // no such line
             text.append(QStringLiteral("1\totra.htm"));                         // another page
             text.append(QStringLiteral("uno\t") + kSure);                       // no number
             text.append(QStringLiteral("1\t") + kSure + QStringLiteral("\t1")); // a column more
             writeLines(doubtsPath(sessionPath()), text);
         },
         true, true},
        {"another session's digest",
         [&] {
             QStringList text = lines();
             text[0] = QStringLiteral("Sesión\t") + QString(64, QLatin1Char('0'));
             writeLines(doubtsPath(sessionPath()), text);
         },
         false, false},
        {"a link in its place",
         [&] {
             const QString target = folder.filePath(QStringLiteral("otro.txt"));
             ASSERT_TRUE(QFile::rename(doubtsPath(sessionPath()), target));
             ASSERT_TRUE(QFile::link(target, doubtsPath(sessionPath())));
         },
         true, false},
        {"larger than a doubt for every question makes it",
         [&] {
             QStringList text = lines();
             text.append(QString(100000, QLatin1Char(' ')));
             writeLines(doubtsPath(sessionPath()), text);
         },
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        saveWithDoubt();
        c.spoil();
        auto resumed = resume();
        const ExamModel& model = resumed->context.model;
        const Outcome<SessionFailure> loaded = loadDoubts(resumed->context.model, sessionPath());
        EXPECT_EQ(loaded.ok(), !c.damaged);
        if (!loaded) {
            EXPECT_EQ(loaded.failure().kind, SessionFailure::DoubtsDamaged);
            EXPECT_EQ(describe(loaded.failure()).text, SessionTexts::doubtsDamaged);
        }
        EXPECT_EQ(doubtful(model, kDoubted), c.doubtKept);
        for (int i = 0; i < model.questionLineCount; ++i) {
            EXPECT_TRUE(!model.answers[i].doubtful || model.questions[i].pageFile == kDoubted);
        }
        QFile::remove(doubtsPath(sessionPath()));
    }
}

} // namespace

/*
 * Lays out guide folders with session files in a temporary program folder, lists them through the
 * dialog and startup listings, and checks what the view shows, what the model keeps and which
 * messages are told. A listing leaves its result in the model, and the select and pick calls then
 * work by row number on it, so a test lists before it selects. The fixture's root is worked out
 * from the model's appFolder, which therefore has to be set first.
 */
#include "sessions/SessionStore.h"

#include "sessions/SessionTexts.h"
#include "tests/support/Fakes.h"
#include "tests/support/SessionFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

class SessionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        exam.context.model.appFolder = program.path();
        root = hardDiskSessionRoot(exam.context.model);
    }
    // Creates root/folder/file for every "folder/file"; a bare folder name makes an empty folder.
    static void place(const QString& root, const QStringList& paths) {
        // The part before the first slash is the folder: "guia1/b.kse" gives "guia1" and a bare
        // "guia2" gives itself. Paths are simply joined, so root must end with a slash.
        for (const QString& path : paths) {
            QDir().mkpath(root + path.section(QLatin1Char('/'), 0, 0));
            if (path.contains(QLatin1Char('/'))) {
                writeLines(root + path, {QStringLiteral("0\t0\t0")});
            }
        }
    }

    QTemporaryDir program;
    QString root;
    FakeExam exam;
    // Built from exam.messages, so it must stay declared after exam: members are initialised in
    // declaration order.
    RecordingSessionList view{exam.messages};
};

TEST_F(SessionStoreTest, ListsEveryGuideFolderInOrder) {
    place(root, {QStringLiteral("guia1/b.kse"), QStringLiteral("guia1/a.kse"),
                 QStringLiteral("guia1/guia.kgu"), QStringLiteral("guia2"),
                 QStringLiteral("guia3/C.KSE")});
    writeLines(root + QStringLiteral("suelta.kse"), {QStringLiteral("0\t0\t0")});

    listDialogSessions(exam.context, view, root, true);

    EXPECT_EQ(view.names, QStringList({QStringLiteral("a.kse"), QStringLiteral("b.kse"),
                                       QStringLiteral("C.KSE")}));
    const QVector<GuideFolderEntry>& list = exam.context.model.sessionList;
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].folder, root + QStringLiteral("guia2/"));
    EXPECT_TRUE(list[1].files.isEmpty());
    EXPECT_TRUE(exam.messages.shown.isEmpty());

    ExamModel& model = exam.context.model;
    // Rows count sessions across folders: 0 and 1 lie in guia1, guia2 adds none, so row 2 is the
    // first file of guia3.
    selectDialogSession(model, 2);
    EXPECT_EQ(model.guideFolder, root + QStringLiteral("guia3/"));
    EXPECT_EQ(model.guideFileName, QStringLiteral("C.KSE"));
    // Row 3 is one past the last session and -1 lies before the first; both must leave the earlier
    // choice in place.
    selectDialogSession(model, 3);
    selectDialogSession(model, -1);
    EXPECT_EQ(model.guideFileName, QStringLiteral("C.KSE")) << "no session there: unchanged";
}

TEST_F(SessionStoreTest, PicksTheNameBeforeTheFirstDot) {
    place(root, {QStringLiteral("guia/repaso.kse"), QStringLiteral("guia/x.y.kse")});
    listDialogSessions(exam.context, view, root, true);
    EXPECT_EQ(pickSessionName(exam.context.model, 0), QStringLiteral("repaso"));
    EXPECT_EQ(pickSessionName(exam.context.model, 1), QStringLiteral("x"));
    EXPECT_EQ(pickSessionName(exam.context.model, 2), std::nullopt);
}

TEST_F(SessionStoreTest, NothingOnTheHardDiskIsTold) {
    // The root is missing in the first round and holds one empty guide folder in the second; both
    // must end in the same message.
    for (const bool rootExists : {false, true}) {
        if (rootExists) {
            place(root, {QStringLiteral("guia")});
        }
        exam.messages.shown.clear();
        EXPECT_FALSE(listStartupSessions(exam.context, view, root, true));
        EXPECT_TRUE(view.names.isEmpty());
        EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::noSessions}));
    }
}

TEST_F(SessionStoreTest, StartupListingSaysSessionsWereFound) {
    place(root, {QStringLiteral("guia/a.kse")});
    EXPECT_TRUE(listStartupSessions(exam.context, view, root, true));
    EXPECT_EQ(view.names, QStringList({QStringLiteral("a.kse")}));
    // The startup listing has its own list in the model, apart from the sessionList that the
    // dialog fills.
    EXPECT_EQ(exam.context.model.startupSessionList.size(), 1);
    selectStartupSession(exam.context.model, 0);
    EXPECT_EQ(exam.context.model.guideFileName, QStringLiteral("a.kse"));
}

TEST_F(SessionStoreTest, EmptyFloppyShowsTheHardDiskAgainAndClearsTheBox) {
    QTemporaryDir floppy;
    const QString floppyRoot = floppy.path() + QStringLiteral("/MisGuias/");
    place(floppyRoot, {QStringLiteral("guia")});
    place(root, {QStringLiteral("guia/a.kse")});

    // The floppy root has a guide folder but no session, so the listing falls back to the hard
    // disk: the view and sessionList must both hold root's session, with one message told.
    listDialogSessions(exam.context, view, floppyRoot, false);

    EXPECT_EQ(view.names, QStringList({QStringLiteral("a.kse")}));
    EXPECT_EQ(exam.context.model.sessionList.first().folder, root + QStringLiteral("guia/"));
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::noSessionsOnFloppy}));
    EXPECT_EQ(view.floppyClears, 1);
}

} // namespace

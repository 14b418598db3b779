/*
 * Passes one notice per table row through describe() and compares the text, icon and title of the
 * resulting message with the row.
 */
#include "sessions/SessionTexts.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Every kind keeps the text and the icon its message had when the procedures showed it
// themselves: questions and plain notices without an icon, what went wrong with a warning; a
// path is named as the system writes it.
TEST(SessionTexts, EachKindKeepsItsTextAndIcon) {
    using K = SessionFailure;
    // The path must appear in the message with its forward slashes unchanged.
    const QString path = QStringLiteral("/media/usb/MisGuias/guia1/p2.html");
    // Expected texts are taken from the SessionTexts constants, so rewording one does not break
    // the test, but a kind that picks the wrong constant or icon does. The folder that could not
    // be created is appended to its text, while the other subjects replace a placeholder; skipped
    // files arrive as one string, parted by CR LF. The table is kept by hand: a new kind is
    // checked here once it has a row.
    const struct {
        SessionNotice notice;
        QString text;
        MessageIcon icon;
    } cases[] = {
        {{K::NoSessions}, SessionTexts::noSessions, MessageIcon::None},
        {{K::NoSessionsOnFloppy}, SessionTexts::noSessionsOnFloppy, MessageIcon::None},
        {{K::NoFloppySessionFolder}, SessionTexts::noFloppySessionFolder, MessageIcon::None},
        {{K::InsertFloppy}, SessionTexts::insertFloppy, MessageIcon::None},
        {{K::SelectSession}, SessionTexts::selectSession, MessageIcon::None},
        {{K::EnterName}, SessionTexts::enterName, MessageIcon::None},
        {{K::ForbiddenName}, SessionTexts::forbiddenName, MessageIcon::None},
        {{K::FloppyFull}, SessionTexts::floppyFull, MessageIcon::None},
        {{K::HardDiskFull}, SessionTexts::hardDiskFull, MessageIcon::None},
        {{K::FolderNotCreated, QStringLiteral("/media/usb/MisGuias/guia1/")},
         SessionTexts::folderNotCreated + QStringLiteral("/media/usb/MisGuias/guia1/"),
         MessageIcon::Warning},
        {{K::FileNotCopied, path}, SessionTexts::fileNotCopied.arg(path), MessageIcon::Warning},
        {{K::FilesSkipped, QStringLiteral("a.htm\r\nb.png")},
         SessionTexts::filesSkipped.arg(QStringLiteral("a.htm\r\nb.png")),
         MessageIcon::Warning},
        {{K::FolderLeadsOutside, path},
         SessionTexts::folderLeadsOutside.arg(path),
         MessageIcon::Warning},
        {{K::SessionNotSaved}, SessionTexts::sessionNotSaved, MessageIcon::Warning},
        {{K::MarksNotSaved}, SessionTexts::marksNotSaved, MessageIcon::Warning},
        {{K::PlaceNotSaved}, SessionTexts::placeNotSaved, MessageIcon::Warning},
        {{K::AttemptIdentityNotSaved}, SessionTexts::attemptIdentityNotSaved, MessageIcon::Warning},
        {{K::MarksDamaged}, SessionTexts::marksDamaged, MessageIcon::Warning},
        {{K::PlaceDamaged}, SessionTexts::placeDamaged, MessageIcon::Warning},
    };
    // The checks do not stop the loop, so one run reports every wrong row. The icon check prints
    // the expected text because the icon alone would not tell which row failed.
    for (const auto& c : cases) {
        const UserMessage message = describe(c.notice);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.icon, c.icon) << c.text.toStdString();
        EXPECT_TRUE(message.title.isEmpty()) << "the program's own title";
    }
}

} // namespace

#include "sessions/SessionDialog.h"

#include "assembly/AssemblyTexts.h"
#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "platform/TextFile.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionTexts.h"
#include "sessions/StartupSessions.h"
#include "tests/support/Fakes.h"
#include "tests/support/NavigationExam.h"
#include "tests/support/SessionFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Keeps what the dialog writes and returns what a test sets. Setting the box from the dialog
// triggers no click here, and closed stays true once it is set.
class FakeDialogControls : public SessionDialogControls {
public:
    void applyTexts(const SessionDialogTexts& applied) override { texts = applied; }
    void showSessionNames(const QStringList& shown) override {
        names = shown;
        // A filled list starts with its first row selected; tests that accept without touching
        // selected rely on it.
        selected = shown.isEmpty() ? -1 : 0;
    }
    int selectedRow() const override { return selected; }
    QString nameText() const override { return name; }
    void setNameText(const QString& text) override { name = text; }
    bool floppyBoxChecked() const override { return floppy; }
    void setFloppyBoxChecked(bool checked) override { floppy = checked; }
    void closeDialog() override { closed = true; }

    SessionDialogTexts texts;
    QStringList names;
    int selected = -1;
    QString name;
    bool floppy = false;
    bool closed = false;
};

class SessionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ExamModel& model = exam.context.model;
        model.appFolder = program.path();
        model.guideFolder = program.path() + QStringLiteral("/MisGuias/guia/");
        QDir().mkpath(model.guideFolder);
        writeLines(model.guideFolder + QStringLiteral("guia.kgu"), {QStringLiteral("0\t0\t0")});
        model.guideFileName = QStringLiteral("guia.kgu");
    }
    // What the dialog's window does around the dialog: asks what it must ask first, and shows
    // what the dialog tells.
    void open(SessionDialogMode mode) { tellStudent(exam.messages, dialog.open(mode)); }
    // The user ticks or clears the floppy box.
    void clickFloppyBox(bool checked) {
        controls.floppy = checked;
        tellStudent(exam.messages,
                    checked && !exam.messages.confirm(SessionTexts::mayTakeMinutes, QString())
                        ? dialog.floppyWaitDeclined()
                        : dialog.floppyBoxClicked());
    }
    bool agreesToLoad() {
        return !dialog.wouldLoad() ||
               exam.messages.confirm(SessionTexts::loseCurrentSession, QString());
    }
    void accept() {
        if (agreesToLoad()) {
            tellAfterLoad(dialog.acceptClicked());
        }
    }
    void doubleClick() {
        if (agreesToLoad()) {
            tellAfterLoad(dialog.listDoubleClicked());
        }
    }
    // As the window does: what loading the guide said, then the session's own notices.
    void tellAfterLoad(const SessionNotices& notices) {
        for (const UserMessage& message : describe(dialog.takeLoadNotices())) {
            exam.messages.show(message);
        }
        tellStudent(exam.messages, notices);
    }
    QString sessionPath(const QString& name) const {
        return exam.context.model.guideFolder + name + QStringLiteral(".kse");
    }

    // Members are built in this order and destroyed in reverse: progress needs the exam's model,
    // and the dialog needs the exam, the drives, progress and the controls, so it stays last.
    QTemporaryDir program;
    QTemporaryDir stick;
    FakeExam exam;
    FakeDrives drives;
    RecordingCopyProgress progress{exam.context.model};
    FakeDialogControls controls;
    SessionDialog dialog{exam.context, controls, {drives, progress}};
};

TEST_F(SessionDialogTest, OpeningWithoutSessionsStillLetsTheUserSave) {
    open(SessionDialogMode::Save);
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::noSessions}));
    EXPECT_EQ(controls.texts.caption, QStringLiteral("Salvar la sesión"));
    EXPECT_EQ(controls.texts.acceptButton, QStringLiteral("Guardar"));
    EXPECT_TRUE(controls.texts.nameShown);

    controls.name = QStringLiteral("  repaso ");
    accept();
    EXPECT_TRUE(QFile::exists(sessionPath(QStringLiteral("repaso"))));
    EXPECT_TRUE(controls.closed);
}

TEST_F(SessionDialogTest, LoadModeTexts) {
    const SessionDialogTexts texts = sessionDialogTexts(SessionDialogMode::Load);
    EXPECT_EQ(texts.caption, QStringLiteral("Cargar una sesión"));
    EXPECT_EQ(texts.heading, QStringLiteral("Cargar una sesión"));
    EXPECT_EQ(texts.acceptButton, QStringLiteral("Abrir"));
    EXPECT_EQ(texts.floppyBox, QStringLiteral("Cargar de disco flexible"));
    EXPECT_FALSE(texts.nameShown);
}

TEST_F(SessionDialogTest, RefusedNamesKeepTheDialogOpen) {
    const struct {
        QString typed;
        QString message;
        QString nameLeft;
    } cases[] = {
        {QStringLiteral("   "), SessionTexts::enterName, QStringLiteral("   ")},
        {QStringLiteral("a/b"), SessionTexts::forbiddenName, QString()},
        {QStringLiteral("uno-dos"), SessionTexts::forbiddenName, QString()},
        {QStringLiteral("\"x\""), SessionTexts::forbiddenName, QString()},
        {QStringLiteral("a\tb"), SessionTexts::forbiddenName, QString()},
        {QString(300, QLatin1Char('n')), SessionTexts::forbiddenName, QString()},
    };
    open(SessionDialogMode::Save);
    for (const auto& c : cases) {
        exam.messages.shown.clear();
        controls.name = c.typed;
        accept();
        EXPECT_EQ(exam.messages.texts(), QStringList({c.message})) << c.typed.toStdString();
        EXPECT_EQ(controls.name, c.nameLeft);
        EXPECT_FALSE(controls.closed);
    }
    EXPECT_EQ(QDir(exam.context.model.guideFolder).entryList({QStringLiteral("*.kse")}),
              QStringList());
}

TEST_F(SessionDialogTest, FailedSaveKeepsTheDialogOpen) {
    open(SessionDialogMode::Save);
    exam.context.model.guideFolder = program.path() + QStringLiteral("/MisGuias/guia/guia.kgu/");
    exam.messages.shown.clear();
    controls.name = QStringLiteral("repaso");
    accept();
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::sessionNotSaved}));
    EXPECT_FALSE(controls.closed);
}

// An answer given on the question on show but not yet taken over by leaving it is saved too.
TEST(SessionDialogSave, TakesOverTheAnswerOnShowFirst) {
    NavigationExam exam;
    exam.addQuestion(QStringLiteral("B"), 2);
    exam.addQuestion(QStringLiteral("A"), 2);
    exam.start(false);
    FakeDrives drives;
    RecordingCopyProgress progress{exam.context.model};
    FakeDialogControls controls;
    SessionDialog dialog{exam.context, controls, {drives, progress}};
    exam.writeAnswer(0, QStringLiteral("B"));

    tellStudent(exam.messages, dialog.open(SessionDialogMode::Save));
    controls.name = QStringLiteral("repaso");
    tellStudent(exam.messages, dialog.acceptClicked());

    ASSERT_TRUE(controls.closed) << exam.messages.texts().join('|').toStdString();
    const std::optional<QStringList> lines = readTextLines(exam.folder() + "repaso.kse");
    ASSERT_TRUE(lines);
    const QStringList first = lines->filter(QStringLiteral("\titem0.htm\t")).value(0).split('\t');
    ASSERT_EQ(first.size(), 13) << lines->join('|').toStdString();
    EXPECT_EQ(first.at(8), "B") << "last answer";
    EXPECT_EQ(first.at(11), "1") << "answered";
}

TEST_F(SessionDialogTest, SaveToTheStickCopiesTheTrimmedName) {
    drives.addRemovable(stick.path(), 1 << 20);
    open(SessionDialogMode::Save);
    clickFloppyBox(true);
    EXPECT_TRUE(controls.floppy);
    controls.name = QStringLiteral(" repaso ");
    accept();
    EXPECT_TRUE(QFile::exists(stick.path() + QStringLiteral("/MisGuias/guia/repaso.kse")));
    EXPECT_TRUE(controls.closed);
}

TEST_F(SessionDialogTest, SaveWhoseCopyFailsStaysOpenWithTheBoxCleared) {
    open(SessionDialogMode::Save);
    clickFloppyBox(true);
    controls.name = QStringLiteral("repaso");
    exam.messages.shown.clear();
    accept();
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::insertFloppy}));
    EXPECT_FALSE(controls.floppy);
    EXPECT_FALSE(controls.closed);
    EXPECT_TRUE(QFile::exists(sessionPath(QStringLiteral("repaso"))));
}

TEST_F(SessionDialogTest, CancelOnTheWaitingWarningClearsTheBox) {
    open(SessionDialogMode::Save);
    exam.messages.answers = {false};
    clickFloppyBox(true);
    EXPECT_FALSE(controls.floppy);
}

TEST_F(SessionDialogTest, DoubleClickInSaveModePicksTheName) {
    writeLines(sessionPath(QStringLiteral("repaso")), {QStringLiteral("0\t0\t0")});
    open(SessionDialogMode::Save);
    doubleClick();
    EXPECT_EQ(controls.name, QStringLiteral("repaso"));
    EXPECT_FALSE(controls.closed);
}

TEST_F(SessionDialogTest, LoadNeedsASelectionAndTheUsersConsent) {
    writeLines(sessionPath(QStringLiteral("repaso")), {QStringLiteral("0\t0\t0")});
    open(SessionDialogMode::Load);
    controls.selected = -1;
    accept();
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::selectSession}));

    controls.selected = 0;
    exam.messages.shown.clear();
    exam.messages.answers = {false};
    accept();
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::loseCurrentSession}));
    EXPECT_EQ(exam.context.model.guideFileName, QStringLiteral("guia.kgu"));
    EXPECT_FALSE(controls.closed);
}

TEST_F(SessionDialogTest, LoadFromTheStickWithoutRoomKeepsTheExam) {
    QDir().mkpath(stick.path() + QStringLiteral("/MisGuias/otra"));
    writeLines(stick.path() + QStringLiteral("/MisGuias/otra/viaje.kse"), {QStringLiteral("x")});
    drives.addRemovable(stick.path(), 0);
    drives.hardDiskFree = 1;
    open(SessionDialogMode::Load);
    clickFloppyBox(true);
    ASSERT_EQ(controls.names, QStringList({QStringLiteral("viaje.kse")}));
    exam.messages.shown.clear();
    accept();
    EXPECT_EQ(exam.messages.texts(),
              QStringList({SessionTexts::loseCurrentSession, SessionTexts::hardDiskFull}));
    EXPECT_EQ(exam.context.model.guideFileName, QStringLiteral("guia.kgu"));
    EXPECT_FALSE(controls.closed);
}

TEST_F(SessionDialogTest, TickingWithoutAUsableStickClearsTheBox) {
    const struct {
        bool stickThere;
        QString message;
    } cases[] = {{false, SessionTexts::insertFloppy}, {true, SessionTexts::noFloppySessionFolder}};
    writeLines(sessionPath(QStringLiteral("repaso")), {QStringLiteral("0\t0\t0")});
    open(SessionDialogMode::Load);
    for (const auto& c : cases) {
        drives.list.clear();
        if (c.stickThere) {
            drives.addRemovable(stick.path(), 1000);
        }
        exam.messages.shown.clear();
        clickFloppyBox(true);
        EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::mayTakeMinutes, c.message}));
        EXPECT_FALSE(controls.floppy);
        EXPECT_EQ(controls.names, QStringList({QStringLiteral("repaso.kse")}))
            << "clearing the box lists the hard disk again";
    }
}

// Selects the first row like the dialog's fake; going back to the selector is counted, so a second
// call would show.
class FakeStartupControls : public StartupSessionControls {
public:
    void showSessionNames(const QStringList& shown) override {
        names = shown;
        selected = shown.isEmpty() ? -1 : 0;
    }
    int selectedRow() const override { return selected; }
    bool floppyBoxChecked() const override { return floppy; }
    void setFloppyBoxChecked(bool checked) override { floppy = checked; }
    void backToSelector() override { ++backs; }

    QStringList names;
    int selected = -1;
    bool floppy = false;
    int backs = 0;
};

TEST_F(SessionDialogTest, StartupWindowResumesTheChosenSession) {
    FakeStartupControls startup;
    StartupSessionChoice choice(exam.context, startup, {drives, progress});
    ExamModel& model = exam.context.model;
    writeLines(sessionPath(QStringLiteral("repaso")), {QStringLiteral("0\t0\t0")});
    listStartupSessions(exam.context, choice, hardDiskSessionRoot(model), true);

    model.newSession = 1;
    EXPECT_TRUE(tellCopy(exam.messages, choice.continueClicked()));
    EXPECT_EQ(model.newSession, 0);
    EXPECT_EQ(model.guideFileName, QStringLiteral("repaso.kse"));

    startup.selected = -1;
    EXPECT_FALSE(tellCopy(exam.messages, choice.continueClicked()));
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::selectSession}));
}

TEST_F(SessionDialogTest, StartupWindowWithoutSessionFolderGoesBack) {
    FakeStartupControls startup;
    StartupSessionChoice choice(exam.context, startup, {drives, progress});
    QDir(program.path() + QStringLiteral("/MisGuias")).removeRecursively();
    startup.floppy = false;
    tellStudent(exam.messages, choice.floppyBoxClicked());
    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::noSessions}));
    EXPECT_EQ(startup.backs, 1);
}

} // namespace

namespace {

TEST_F(SessionDialogTest, LoadThatFailsKeepsTheOpenExamsFolder) {
    const QString otherFolder = program.path() + QStringLiteral("/MisGuias/otra/");
    QDir().mkpath(otherFolder);
    writeLines(otherFolder + QStringLiteral("rota.kse"), {QStringLiteral("no es una sesión")});
    open(SessionDialogMode::Load);
    accept();
    EXPECT_EQ(exam.messages.shown.size(), 2) << "the confirmation, then the loader's message";
    EXPECT_EQ(exam.context.model.guideFolder, program.path() + QStringLiteral("/MisGuias/guia/"));
    EXPECT_EQ(exam.context.model.guideFileName, QStringLiteral("guia.kgu"));
    EXPECT_FALSE(controls.closed);
}

TEST_F(SessionDialogTest, MarksAreSavedLoadedAndCopiedWithTheSessionAndADamagedFileIsTold) {
    ExamModel& model = exam.context.model;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/Ejemplo basico"),
                         model.guideFolder));
    model.guideFileName = QStringLiteral("Ejemplo basico.kgu");
    ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    model.answers[3].marked = true;
    const QString markedPage = model.questions[3].pageFile;
    drives.addRemovable(stick.path(), 1 << 24);
    open(SessionDialogMode::Save);
    clickFloppyBox(true);
    controls.name = QStringLiteral("uno");
    accept();
    ASSERT_TRUE(controls.closed);
    EXPECT_TRUE(QFile::exists(stick.path() + QStringLiteral("/MisGuias/guia/uno.marcas")));

    model.answers[3].marked = false;
    exam.messages.shown.clear();
    open(SessionDialogMode::Load);
    clickFloppyBox(false);
    ASSERT_EQ(controls.names, QStringList({QStringLiteral("uno.kse")}));
    accept();
    QStringList marked;
    for (int i = 0; i < model.questionLineCount; ++i) {
        if (model.answers[i].marked) {
            marked.append(model.questions[i].pageFile);
        }
    }
    EXPECT_EQ(marked, QStringList({markedPage}));
    EXPECT_EQ(exam.messages.shown.size(), 1) << "only the confirmation";

    writeLines(model.guideFolder + QStringLiteral("uno.marcas"), {QStringLiteral("dañado")});
    exam.messages.shown.clear();
    open(SessionDialogMode::Load);
    accept();
    EXPECT_EQ(exam.messages.texts().last(), SessionTexts::marksDamaged);
    for (int i = 0; i < model.questionLineCount; ++i) {
        EXPECT_FALSE(model.answers[i].marked);
    }
}

} // namespace

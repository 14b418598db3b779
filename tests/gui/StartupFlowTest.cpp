// The way into the program as a user takes it: the splash, the first choice, the guide choice
// and the exam window, driven by objectName in a temporary program folder.

#include "shell/ui/AppFlow.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Ends in a slash because SetUp appends bare file names to it.
const QString kFixtures = QStringLiteral(TALVORO_TEST_DATA "/loader/");

// Each test gets its own program folder holding one guide and the help file, and an AppFlow whose
// messages are recorded instead of shown. The tests find windows by object name among those
// visible, so a null from only() or an empty list from shown() is itself a result: the window is
// not open, or for only() there is more than one.
class StartupFlow : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and the test body is then not run, but TearDown still is,
    // possibly with no flow made yet.
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        // The trailing slash is needed: the tests append file names directly, and the model's
        // guideFolder is later compared with this string slash included.
        guideFolder = program.filePath(QStringLiteral("MisGuias/Prueba/"));
        // QFile::copy does not create missing folders, so the path has to exist before the files
        // are copied.
        QDir().mkpath(guideFolder);
        for (const char* name : {"sons.kgu", "p.htm"}) {
            ASSERT_TRUE(QFile::copy(kFixtures + name, guideFolder + name));
        }
        QDir().mkpath(program.filePath(QStringLiteral("ayuda")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_CONTENT_DIR "/ayuda/VODODUZIZAVEVURAD.hlp"),
                                program.filePath(QStringLiteral("ayuda/VODODUZIZAVEVURAD.hlp"))));
        // The plain pointer is taken before the recorder is moved into the flow; afterwards it is
        // the tests' way to read what was said. It is valid only while this flow lives.
        auto recorded = std::make_unique<RecordingMessages>();
        messages = recorded.get();
        // Both folder arguments are the temporary folder, so what the flow saves, such as
        // ultima-guia.txt, lands there and goes with it.
        flow = std::make_unique<AppFlow>(ProgramFolders{program.path(), program.path(), false},
                                         std::move(recorded), std::make_unique<ScriptedRandom>());
    }

    void TearDown() override {
        flow.reset();
        // No event loop runs between tests, so windows closed with deleteLater would linger.
        // Delivering those events by hand keeps one test's windows out of the next one's lookups.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The shown top-level windows of that name.
    static QList<QWidget*> shown(const char* name) {
        // Hidden windows awaiting deletion are still top-level widgets, so visibility decides
        // whether a window counts as open.
        QList<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == QLatin1String(name)) {
                windows.append(window);
            }
        }
        return windows;
    }
    // Null means none or several: a window opened twice fails a test just as a missing one does.
    static QWidget* only(const char* name) {
        const QList<QWidget*> windows = shown(name);
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    // A null window gives a null child, so lookups can be chained and checked once at the end. The
    // search goes through all descendants, not just direct children.
    template <class W> static W* child(QWidget* window, const char* name) {
        return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    // The ASSERT leaves only this function; the caller carries on after a missing button. That is
    // why callers check the window the click should have opened.
    static void click(QWidget* window, const char* button) {
        auto* target = child<QPushButton>(window, button);
        ASSERT_NE(target, nullptr) << button;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // From the splash, by a key press, to the guide choice.
    QWidget* reachConfigurator() {
        flow->start();
        QWidget* splash = only("frmEntrada");
        auto* timer = child<QTimer>(splash, "timer");
        // This function returns a value, where ASSERT macros cannot be used, so its checks are
        // EXPECTs and callers judge by the returned pointer. The interval is in milliseconds: the
        // splash moves on by itself after two seconds.
        EXPECT_TRUE(timer && timer->isActive() && timer->interval() == 2000);
        auto* picture = child<QLabel>(splash, "imgEntrada");
        EXPECT_TRUE(picture && !picture->pixmap().isNull()) << "the splash shows its picture";
        QTest::keyClick(splash, Qt::Key_Space);
        // The key has already moved the flow on, so the timer must not be left to fire a second
        // time.
        EXPECT_FALSE(timer->isActive());
        QWidget* selector = only("frmSelector");
        EXPECT_NE(selector, nullptr);
        click(selector, "cmbNuevaSesion");
        // Null when the guide choice did not open, which is what WithoutGuidesTheSelectorStays
        // expects.
        return only("frmConfigurador");
    }

    // Declared before the flow, so it is destroyed after it: the folder is removed only once
    // nothing uses it.
    QTemporaryDir program;
    QString guideFolder;
    RecordingMessages* messages = nullptr; // owned by the flow
    std::unique_ptr<AppFlow> flow;
};

TEST_F(StartupFlow, SplashSelectorAndGuideChoiceLeadToTheLoadedExam) {
    QWidget* configurator = reachConfigurator();
    ASSERT_NE(configurator, nullptr);
    EXPECT_TRUE(shown("frmEntrada").isEmpty());
    EXPECT_TRUE(shown("frmSelector").isEmpty());
    EXPECT_EQ(configurator->windowTitle(), QString::fromUtf8("Iniciar nueva sesión"));
    auto* guides = child<QComboBox>(configurator, "cmbSeleccionGuia");
    ASSERT_NE(guides, nullptr);
    // The folder also holds p.htm; only the guide is listed.
    EXPECT_EQ(guides->count(), 1);
    EXPECT_EQ(guides->currentText(), "sons.kgu");
    EXPECT_TRUE(child<QPushButton>(configurator, "cmdRegresar")->isVisible());

    // click returns with the new window open, so the window must not block in an event loop of its
    // own, or the lines below would not be reached.
    click(configurator, "cmdAntesEmpezar");
    QWidget* beforeStart = only("frmAntesEmpezar");
    ASSERT_NE(beforeStart, nullptr);
    EXPECT_TRUE(child<QTextEdit>(beforeStart, "rtbPresentacion")
                    ->toPlainText()
                    .contains(QString::fromUtf8("PRESENTACIÓN")));
    click(beforeStart, "cmdCerrar");

    click(configurator, "cmdContinuar");

    QWidget* exam = only("frmReactivos");
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam, flow->examWindow());
    EXPECT_TRUE(shown("frmConfigurador").isEmpty());
    EXPECT_TRUE(flow->context().model.guideLoaded);
    EXPECT_EQ(flow->context().model.guideFolder, guideFolder);
    EXPECT_EQ(flow->context().model.newSession, 1);
    // Both totals belong to the fixture sons.kgu and change with it.
    EXPECT_EQ(child<QLabel>(exam, "lblTotalPuntos")->text(), "11");
    EXPECT_EQ(child<QLabel>(exam, "lblTotalreactivos")->text(), "5");
    EXPECT_TRUE(messages->shown.isEmpty()) << messages->texts().join('|').toStdString();
}

// Made guides follow the guide they come from and are never offered first; the guide last used
// is offered at the next start, a day's review's as its own guide.
TEST_F(StartupFlow, TheNextStartOffersTheLastGuideUsedAndNeverAReview) {
    // The copies have the same content, so listing and offering can differ only by file name.
    for (const char* name : {"z.kgu", "sons - repaso del día.kgu", "sons - repaso.kgu"}) {
        ASSERT_TRUE(QFile::copy(guideFolder + "sons.kgu", guideFolder + name));
    }
    // Restarts the program on the same folder, so only what was saved there carries over. The old
    // windows are deleted before the new flow starts, or only() would find two of a name. The new
    // flow has its own recorder, so messages must not be used after the first call.
    const auto restartAndList = [this] {
        flow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow = std::make_unique<AppFlow>(ProgramFolders{program.path(), program.path(), false},
                                         std::make_unique<RecordingMessages>(),
                                         std::make_unique<ScriptedRandom>());
        return child<QComboBox>(reachConfigurator(), "cmbSeleccionGuia");
    };
    // The rows run in order on one folder. Choosing z.kgu offers z.kgu next; choosing the day's
    // review then offers sons.kgu, the guide it was made from.
    const struct {
        const char* chosen;
        const char* offeredNext;
    } steps[] = {{"z.kgu", "z.kgu"}, {"sons - repaso del día.kgu", "sons.kgu"}};
    QComboBox* guides = child<QComboBox>(reachConfigurator(), "cmbSeleccionGuia");
    ASSERT_NE(guides, nullptr);
    QStringList listed;
    for (int i = 0; i < guides->count(); ++i) {
        listed.append(guides->itemText(i));
    }
    // Plain character order would put both reviews before sons.kgu, since a space sorts before a
    // dot; the guide has to come first all the same.
    EXPECT_EQ(listed,
              QStringList({"sons.kgu", "sons - repaso del día.kgu", "sons - repaso.kgu", "z.kgu"}));
    EXPECT_EQ(guides->currentText(), "sons.kgu") << "the student's guide, not its review";
    for (const auto& step : steps) {
        guides->setCurrentIndex(guides->findText(QString::fromUtf8(step.chosen)));
        click(guides->window(), "cmdContinuar");
        ASSERT_TRUE(flow->context().model.guideLoaded) << step.chosen;
        // The restart destroys the previous list box, so the pointer is replaced before it is used
        // again.
        guides = restartAndList();
        ASSERT_NE(guides, nullptr);
        EXPECT_EQ(guides->currentText(), QString::fromUtf8(step.offeredNext)) << step.chosen;
    }
    EXPECT_TRUE(QFile::exists(program.filePath("ultima-guia.txt"))) << "kept in the data folder";
}

// The guide list keeps the focus on opening; Enter there continues as "Continuar" does.
TEST_F(StartupFlow, EnterOnTheGuideListContinues) {
    QWidget* configurator = reachConfigurator();
    ASSERT_NE(configurator, nullptr);
    QTest::keyClick(child<QComboBox>(configurator, "cmbSeleccionGuia"), Qt::Key_Return);
    EXPECT_NE(only("frmReactivos"), nullptr);
    EXPECT_TRUE(flow->context().model.guideLoaded);
}

TEST_F(StartupFlow, HelpCommandShowsTheHelpFile) {
    flow->start();
    // A click leaves the splash as a key does in reachConfigurator.
    QTest::mouseClick(only("frmEntrada"), Qt::LeftButton);
    QWidget* selector = only("frmSelector");
    ASSERT_NE(selector, nullptr);

    child<QAction>(selector, "mnuAyuda")->trigger();

    QWidget* help = only("frmAyuda");
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(child<QTextBrowser>(help, "txtAyuda")->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(messages->shown.isEmpty());
}

TEST_F(StartupFlow, GuideGoneBeforeLoadingReturnsToTheSelector) {
    QWidget* configurator = reachConfigurator();
    ASSERT_NE(configurator, nullptr);
    // Removed after the list was filled, so the guide can still be chosen and the failure comes
    // only on loading.
    ASSERT_TRUE(QFile::remove(guideFolder + "sons.kgu"));
    bool examWindowBehind = false;
    bool configuratorBehind = false;
    // Looks at the windows while the message is up, since they have changed by the time click
    // returns. examWindowBehind would also stay false if no message came; configuratorBehind
    // turning true shows that this ran.
    messages->whileShown = [&] {
        examWindowBehind = !shown("frmReactivos").isEmpty();
        configuratorBehind = only("frmConfigurador") != nullptr;
    };

    click(configurator, "cmdContinuar");
    // An exam window given up with deleteLater is gone only after this, and the checks below
    // expect none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(examWindowBehind) << "no empty exam window behind the message";
    EXPECT_TRUE(configuratorBehind) << "the message stands over the guide choice";
    ASSERT_EQ(messages->shown.size(), 1);
    EXPECT_EQ(messages->shown[0].text, "No se encontro el archivo ");
    EXPECT_EQ(messages->shown[0].title, "Reactivos");
    EXPECT_TRUE(shown("frmReactivos").isEmpty());
    EXPECT_EQ(flow->examWindow(), nullptr);
    EXPECT_NE(only("frmSelector"), nullptr);
}

TEST_F(StartupFlow, WithoutGuidesTheSelectorStays) {
    // The guide folder stays, with p.htm in it, so a folder without a guide file counts as having
    // no exam.
    ASSERT_TRUE(QFile::remove(guideFolder + "sons.kgu"));

    EXPECT_EQ(reachConfigurator(), nullptr);

    EXPECT_EQ(messages->texts(),
              QStringList({QString::fromUtf8(
                  "No hay exámenes para simular, por favor instale el ejemplo anexo")}));
    EXPECT_NE(only("frmSelector"), nullptr);
}

} // namespace

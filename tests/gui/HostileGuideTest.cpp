// A guide written by someone hostile, in the real exam window: every question page of a shipped
// guide is replaced by one of the hostile pages of tests/data/hostile. Whatever the page tries,
// it reaches no listener and no file of its folder, opens no window, and the exam goes on: a
// renderer that stops answering is ended, and the next question shows its own stem and options.

#include "pages/ui/HtmlView.h"
#include "platform/TextFile.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo basico");
const QString kHostile = QStringLiteral(TALVORO_TEST_DATA "/hostile/");

// A question page of the guide's own form whose stem is the hostile markup.
QString questionPage(const QString& stem) {
    QString page = QStringLiteral("<html><body>\r\n<!seccion-uno-inicio>\r\n") + stem +
                   QStringLiteral("\r\n<!seccion-uno-final>\r\n<table>\r\n");
    for (int k = 1; k <= 5; ++k) {
        page += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>Opción hostil %1</td>"
                               "</tr>\r\n<!3opcion%1-final>\r\n")
                    .arg(k)
                    .arg(QChar(u'A' + k - 1));
    }
    return page + QStringLiteral("</table></body></html>\r\n");
}

bool settled(HtmlView* view) {
    return !view->betweenPages();
}

bool covered(HtmlView* view) {
    auto* curtain = view->findChild<QWidget*>(QStringLiteral("curtain"));
    return curtain && curtain->isVisible();
}

// The view's own notice has loaded in place of a page (a script sent to a renderer that is
// being ended would get no answer).
bool showsNotice(HtmlView* view) {
    return settled(view) && view->url().scheme() == QLatin1String("data");
}

QString bodyText(HtmlView* view) {
    return inspect(*view, QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

// Records every address handed to the desktop to open with another program, in place of
// opening it.
class DesktopHandOffs : public QObject {
    Q_OBJECT
public:
    DesktopHandOffs() {
        for (const char* scheme : {"mailto", "talvoroevil"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
        }
    }
    ~DesktopHandOffs() override {
        for (const char* scheme : {"mailto", "talvoroevil"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QList<QUrl> urls;

public slots:
    void record(const QUrl& url) { urls << url; }
};

bool anyDialogShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QDialog*>(window)) {
            return true;
        }
    }
    return false;
}

class HostileGuide : public ::testing::Test {
protected:
    QString guideFolder() const {
        return program.folder.filePath(QStringLiteral("MisGuias/") + kGuide) + QLatin1Char('/');
    }

    // Every question page of the guide becomes the hostile page of that fixture.
    void makeEveryPage(const QString& fixture, const QString& port = QString()) {
        QString stem = readWhole(kHostile + fixture);
        stem.replace(QStringLiteral("@PUERTO@"), port);
        for (const QString& name :
             QDir(guideFolder()).entryList({QStringLiteral("pregunta*.htm")}, QDir::Files)) {
            ASSERT_TRUE(writeTextBytes(guideFolder() + name, questionPage(stem)));
        }
    }

    // The guide's own pages again, for the questions not yet shown.
    void restorePages() {
        const QDir shipped(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide);
        for (const QString& name :
             shipped.entryList({QStringLiteral("pregunta*.htm")}, QDir::Files)) {
            QFile::remove(guideFolder() + name);
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), guideFolder() + name));
        }
    }

    void open() {
        ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu")));
        stem = program.flow->examWindow()->findChild<HtmlView*>(QStringLiteral("webExplorador"));
        answers =
            program.flow->examWindow()->findChild<HtmlView*>(QStringLiteral("webExplorador2"));
        ASSERT_TRUE(stem && answers);
        waitForBothViews();
    }

    void waitForBothViews() {
        ASSERT_TRUE(waitUntil([&] { return settled(stem) && settled(answers); }, kPageTimeout));
    }

    // Moves to the next question, whose page is the guide's own: both views show it, the stem
    // beside its own options.
    void nextQuestionShowsNormally() {
        restorePages();
        const qint16 before = program.model().currentQuestion;
        program.flow->examWindow()->findChild<QPushButton*>(QStringLiteral("cmbAdelante"))->click();
        ASSERT_NE(program.model().currentQuestion, before);
        waitForBothViews();
        const QString own =
            readWhole(program.model().guideFolder +
                      program.model().questions[program.model().currentQuestion].pageFile);
        const QString shownStem = bodyText(stem).trimmed();
        ASSERT_FALSE(shownStem.isEmpty());
        EXPECT_TRUE(own.contains(shownStem.left(4))) << shownStem.toStdString();
        EXPECT_FALSE(bodyText(answers).contains(QStringLiteral("hostil")));
        EXPECT_EQ(inspect(*answers, QStringLiteral("document.querySelectorAll("
                                                   "\"input[name='optRespuesta']\").length"))
                      .toInt(),
                  program.model().questionPages[program.model().currentQuestion].optionCount);
    }

    SampleProgram program{{0.3, 0.7, 0.1, 0.9}};
    HtmlView* stem = nullptr;
    HtmlView* answers = nullptr;
};

} // namespace

// A page that opens peer-to-peer connections to a local STUN listener, also from a fresh inner
// frame: its script never runs, so the listener hears nothing.
TEST_F(HostileGuide, StunSenderReachesNoListener) {
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
    makeEveryPage(QStringLiteral("estun.htm"), QString::number(listener.localPort()));
    open();
    EXPECT_EQ(
        inspect(*stem, QStringLiteral("document.getElementById('corrio').textContent")).toString(),
        QStringLiteral("no"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(listener.hasPendingDatagrams());
    nextQuestionShowsNormally();
    QCoreApplication::processEvents();
    EXPECT_FALSE(listener.hasPendingDatagrams());
}

// A page that frames, embeds and links the guide file, the history and an answer file: none
// of them is fetched, shown or read; its own picture and style sheet still are.
TEST_F(HostileGuide, FramesAndLinksOfTheFolderShowAndReadNothingButPicturesAndStyles) {
    makeEveryPage(QStringLiteral("lector.htm"));
    ASSERT_TRUE(QFile::copy(kHostile + QStringLiteral("estilo.css"),
                            guideFolder() + QStringLiteral("estilo.css")));
    ASSERT_TRUE(writeTextBytes(guideFolder() + QStringLiteral("historial.txt"),
                               QStringLiteral("secreto del historial")));
    ASSERT_TRUE(writeTextBytes(guideFolder() + QStringLiteral("answer0.dat"),
                               QStringLiteral("secreto de la respuesta")));
    open();
    EXPECT_EQ(inspect(*stem, QStringLiteral("getComputedStyle(document.querySelector("
                                            "'p.estilada')).color"))
                  .toString(),
              QStringLiteral("rgb(1, 2, 3)"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return inspect(*stem, QStringLiteral("document.getElementById('figura').naturalWidth"))
                       .toInt() > 0;
        },
        kPageTimeout));
    EXPECT_EQ(inspect(*stem, QStringLiteral("document.getElementById('guia-como-imagen')"
                                            ".naturalWidth"))
                  .toInt(),
              0);
    // What each frame holds, as far as a script beside the page can tell.
    const QString framed =
        inspect(*stem, QStringLiteral("['guia', 'historial', 'pagina', 'objeto', 'incrustado']"
                                      ".map(function (id) { var e = document.getElementById(id);"
                                      " var d = null; try { d = e.contentDocument ||"
                                      " (e.getSVGDocument && e.getSVGDocument()); } catch (x) {}"
                                      " return d && d.documentElement ?"
                                      " d.documentElement.innerText : ''; }).join('|')"))
            .toString();
    for (const char* secret : {"pregunta01", "secreto", "Pregunta 2", "Chromium"}) {
        EXPECT_FALSE(framed.contains(QLatin1String(secret))) << framed.toStdString();
    }
    EXPECT_FALSE(bodyText(stem).contains(QLatin1String("pregunta01")));
    EXPECT_NE(inspect(*stem, QStringLiteral("document.title")).toString(),
              QStringLiteral("undefined"));
    nextQuestionShowsNormally();
}

// Pages that would stack a thousand dialogs, spin for ever or eat all memory: they show their
// text and options, open no window, and the next question shows normally.
TEST_F(HostileGuide, DialogStormsEndlessLoopsAndMemoryBombsLeaveTheExamWorking) {
    const struct {
        const char* fixture;
        const char* text;
    } cases[] = {
        {"alertas.htm", "Pregunta con alertas"},
        {"bucle.htm", "Pregunta en un bucle sin fin"},
        {"memoria.htm", "Pregunta que agota la memoria"},
    };
    bool opened = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        makeEveryPage(QString::fromLatin1(c.fixture));
        if (!opened) {
            open();
            opened = true;
        } else {
            // The page of the next question, not yet built, is the hostile one.
            program.flow->examWindow()
                ->findChild<QPushButton*>(QStringLiteral("cmbAdelante"))
                ->click();
            waitForBothViews();
        }
        EXPECT_EQ(bodyText(stem).trimmed(), QString::fromUtf8(c.text));
        EXPECT_TRUE(bodyText(answers).contains(QStringLiteral("Opción hostil")));
        EXPECT_FALSE(anyDialogShown());
        nextQuestionShowsNormally();
        EXPECT_FALSE(anyDialogShown());
    }
    EXPECT_TRUE(program.messages->shown.isEmpty())
        << program.messages->texts().join(QLatin1Char('\n')).toStdString();
}

// A page's links, its form and its refreshes go nowhere: no address reaches the desktop (so no
// other program starts), the question on show stays as it is, and the watchdog, beaten past its
// patience, finds nothing hung.
TEST_F(HostileGuide, LinksFormsAndRefreshesGoNowhereAndStartNoProgram) {
    DesktopHandOffs handOffs;
    makeEveryPage(QStringLiteral("enlaces.htm"));
    open();
    stem->setRendererBeatInterval(0);
    QList<QUrl> stopped;
    QObject::connect(stem->page(), &QWebEnginePage::loadingChanged, stem,
                     [&](const QWebEngineLoadingInfo& info) {
                         if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus) {
                             stopped << info.url();
                         }
                     });
    qint16 question = program.model().currentQuestion;
    const auto untouched = [&](const QString& text) {
        for (int beat = 0; beat <= HtmlView::kRendererPatienceBeats; ++beat) {
            stem->checkRenderer();
            inspect(*stem, QStringLiteral("0")); // the renderer answers the beat's ping
        }
        EXPECT_TRUE(handOffs.urls.isEmpty());
        EXPECT_EQ(program.model().currentQuestion, question);
        EXPECT_FALSE(showsNotice(stem));
        EXPECT_TRUE(bodyText(stem).startsWith(text)) << bodyText(stem).toStdString();
        EXPECT_TRUE(bodyText(answers).contains(QStringLiteral("Opción hostil")));
    };

    for (const char* id : {"correo", "esquema", "pagina", "enviar"}) {
        SCOPED_TRACE(id);
        stopped.clear();
        ASSERT_TRUE(clickElement(*stem, QLatin1Char('#') + QLatin1String(id)));
        ASSERT_TRUE(waitUntil([&] { return !stopped.isEmpty(); }));
        untouched(QStringLiteral("Pregunta con enlaces"));
    }

    // Refreshes to the guide file and to another program's scheme, as the next pages load.
    const struct {
        const char* fixture;
        const char* text;
    } refreshes[] = {
        {"salida.htm", "Pregunta que se va"},
        {"refresco.htm", "Pregunta que llama a otro programa"},
    };
    for (const auto& refresh : refreshes) {
        SCOPED_TRACE(refresh.fixture);
        makeEveryPage(QString::fromLatin1(refresh.fixture));
        stopped.clear();
        program.flow->examWindow()->findChild<QPushButton*>(QStringLiteral("cmbAdelante"))->click();
        ASSERT_NE(program.model().currentQuestion, question);
        waitForBothViews();
        ASSERT_TRUE(waitUntil([&] { return !stopped.isEmpty(); }));
        question = program.model().currentQuestion;
        untouched(QString::fromUtf8(refresh.text));
    }
    EXPECT_FALSE(anyDialogShown());
    nextQuestionShowsNormally();
}

// A page with a text field: the letters typed into it stay there, so a C names no option and
// writes no answer file; the same key answers once the field has no focus.
TEST_F(HostileGuide, LettersTypedIntoAPagesTextFieldAnswerNothing) {
    makeEveryPage(QStringLiteral("campo.htm"));
    open();
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString answerFile = program.answerFilePath();
    ASSERT_TRUE(clickElement(*stem, QStringLiteral("#campo")));
    const auto typed = [&] {
        return inspect(*stem, QStringLiteral("document.getElementById('campo').value")).toString();
    };
    // The field takes text once the engine has told the view that it has the focus.
    ASSERT_TRUE(waitUntil([] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus->inputMethodQuery(Qt::ImEnabled).toBool();
    }));
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_A}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    ASSERT_TRUE(waitUntil([&] { return typed() == QStringLiteral("ca"); }))
        << typed().toStdString();
    EXPECT_FALSE(QFile::exists(answerFile));

    window->findChild<QWidget*>(QStringLiteral("grdPreguntas"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(answerFile); }));
    EXPECT_EQ(typed(), QStringLiteral("ca"));
}

// A page the view may not show (here the guide file itself) gives way to a Spanish notice,
// with no trace of the engine's English error page.
TEST_F(HostileGuide, ARefusedPageIsReplacedByASpanishNotice) {
    open();
    stem->loadFile(guideFolder() + kGuide + QStringLiteral(".kgu"));
    QString shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = bodyText(stem);
            return shown.contains(QStringLiteral("No se pudo mostrar esta página de la guía."));
        },
        kPageTimeout))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Chromium")));
    EXPECT_FALSE(shown.contains(QStringLiteral("0\t0\t0")));
    // The engine's own texts (form controls, their tooltips) are Spanish too.
    EXPECT_TRUE(inspect(*stem, QStringLiteral("navigator.language")).toString().startsWith("es"));
    nextQuestionShowsNormally();
}

// A renderer that stops answering (here made to spin by the test itself) is ended after the
// watchdog's patience; the stem view never shows the stem before the one asked for, and the
// next question shows in a fresh renderer. A renderer killed from outside, as when memory runs
// out, leaves a Spanish notice in its view.
TEST_F(HostileGuide, AHungOrKilledRendererIsEndedAndTheNextQuestionShowsItsOwnStem) {
    open();
    stem->setRendererBeatInterval(0);
    answers->setRendererBeatInterval(0);
    const QString firstStem = bodyText(stem);

    // Hung while the next question loads: the curtain hides the old stem until the watchdog
    // ends the renderer, and the page asked for then loads.
    stem->page()->runJavaScript(QStringLiteral("while (true) {}"), QWebEngineScript::UserWorld);
    program.flow->examWindow()->findChild<QPushButton*>(QStringLiteral("cmbAdelante"))->click();
    EXPECT_TRUE(waitUntil([&] { return covered(stem); })) << "the old stem is covered";
    for (int beat = 0; beat <= HtmlView::kRendererPatienceBeats; ++beat) {
        stem->checkRenderer();
    }
    waitForBothViews();
    const QString own =
        readWhole(program.model().guideFolder +
                  program.model().questions[program.model().currentQuestion].pageFile);
    const QString secondStem = bodyText(stem).trimmed();
    EXPECT_NE(secondStem, firstStem.trimmed());
    EXPECT_TRUE(own.contains(secondStem.left(4))) << secondStem.toStdString();

    // Hung while a page is on show: the unanswered ping ends it, and a notice takes its place.
    stem->page()->runJavaScript(QStringLiteral("while (true) {}"), QWebEngineScript::UserWorld);
    for (int beat = 0; beat <= HtmlView::kRendererPatienceBeats; ++beat) {
        stem->checkRenderer();
    }
    const QString ended = QStringLiteral("dejó de responder");
    ASSERT_TRUE(waitUntil([&] { return showsNotice(stem); }));
    EXPECT_TRUE(bodyText(stem).contains(ended));
    nextQuestionShowsNormally();

    // Killed from outside.
    const qint64 pid = answers->page()->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return showsNotice(answers); }));
    EXPECT_TRUE(bodyText(answers).contains(ended));
    nextQuestionShowsNormally();
}

// The pages of the questions not yet shown are swapped during the exam for links to a file of
// the student's, then for pipes nobody writes to: the next question says which page it could not
// read, shows nothing of the file, and the window goes on to the next question as usual.
TEST_F(HostileGuide, APageSwappedForALinkOrPipeDuringTheExamIsToldAndShowsNothingOfIt) {
    const QString marker = QStringLiteral("CLAVE-PRIVADA-DEL-ESTUDIANTE");
    QTemporaryDir home;
    const QString privateFile = home.filePath(QStringLiteral("id_rsa"));
    ASSERT_TRUE(writeTextBytes(privateFile, questionPage(marker)));
    open();
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "link");
        for (const QString& name :
             QDir(guideFolder()).entryList({QStringLiteral("pregunta*.htm")}, QDir::Files)) {
            ASSERT_TRUE(QFile::remove(guideFolder() + name));
            ASSERT_TRUE(pipe ? ::mkfifo(QFile::encodeName(guideFolder() + name), 0600) == 0
                             : QFile::link(privateFile, guideFolder() + name));
        }
        program.messages->shown.clear();
        program.flow->examWindow()->findChild<QPushButton*>(QStringLiteral("cmbAdelante"))->click();
        waitForBothViews();
        const QString page = program.model().questions[program.model().currentQuestion].pageFile;
        ASSERT_EQ(program.messages->shown.size(), 1)
            << program.messages->texts().join('\n').toStdString();
        EXPECT_TRUE(program.messages->shown[0].text.contains(page));
        for (const QString& written : {QStringLiteral("temporaryOutputHeader.htm"),
                                       QStringLiteral("temporaryOutputBody.htm")}) {
            EXPECT_FALSE(readWhole(guideFolder() + written).contains(marker));
        }
        EXPECT_FALSE(bodyText(stem).contains(marker));
        EXPECT_FALSE(bodyText(answers).contains(marker));
        nextQuestionShowsNormally();
    }
}

#include "HostileGuideTest.moc"

// The answer page in a real HTML view: the component is installed from the cabinet into an
// empty temporary registry, and a genuine DOM click on a radio button writes the answer file.

#include "pages/AnswerOptions.h"
#include "pages/AnswerPageHeader.h"
#include "pages/ui/ClickBridge.h"
#include "pages/ui/HtmlView.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"
#include "platform/ui/Cabinet.h"
#include "tests/gui/PageInput.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include "RespoltIdentity.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kClassId = QString::fromLatin1(kRespoltClassId);
// The cabinet that belongs to the program. Tests copy it and leave the original unchanged, also
// where they need an altered one.
const QString kShippedCabinet = QStringLiteral(TALVORO_PROGRAM_DIR "/Respolt.cab");

QString optionRow(const QString& letter) {
    // arg puts the letter in place of every %1. For A the radio button is followed by "A) " in its
    // own cell and by "Opción A" in the next one, the two parts of the name that screen readers
    // are expected to find.
    return QStringLiteral("<tr><td><input type='radio' name='optRespuesta' value='%1' "
                          "onclick=WriteToFile('%1')>%1) </td><td>Opción %1</td></tr>")
        .arg(letter);
}

// An answer page as the page generator writes it, for the given folder and answer file.
QString answerPage(const QString& folder, const QString& answerFile) {
    QString literal = folder;
    // The folder goes into a quoted VBScript string, so a double quote is doubled: Bio "1" becomes
    // Bio ""1"". Backslashes are doubled as well.
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The page ends after the table with form, body and html still open, so markup appended by a
    // test is parsed as part of the body.
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>"
                          "<OBJECT ID=\"WriteFile\" "
                          "classid =\"CLSID:") +
           QLatin1String(kRespoltClassIdDigits) +
           QStringLiteral("\" "
                          "CODEBASE=\"Respolt.CAB#version=0,1,0,2\"></OBJECT>"
                          "<script language=\"vbscript\">\r\n"
                          "function WriteToFile(body) \r\n"
                          "set  fso = CreateObject(\"WriteFiles.WriteFile\") \r\n"
                          "fso.CreateAnswerFile \"") +
           literal + QStringLiteral("\",\"") + answerFile +
           QStringLiteral("\",trim(body) \r\nend function</script>"
                          "<form name='frmPregunta' method='post' action=''>"
                          "<table border='0' width='100%'>") +
           optionRow(QStringLiteral("A")) + optionRow(QStringLiteral("B")) +
           optionRow(QStringLiteral("C")) + QStringLiteral("</table>\r\n");
}

// The names of the radio buttons a screen reader finds under that accessible object.
QStringList accessibleRadioNames(QAccessibleInterface* node, int depth = 0) {
    QStringList names;
    // The null check covers children that give no interface, and the depth limit ends the
    // recursion if the tree is unexpectedly deep. Both cases simply add no names.
    if (!node || depth > 30) {
        return names;
    }
    if (node->role() == QAccessible::RadioButton) {
        names << node->text(QAccessible::Name);
    }
    // A node is looked at before its children and the children in order, so the names come out in
    // the order of the tree and can be compared with a fixed list.
    for (int i = 0; i < node->childCount(); ++i) {
        names << accessibleRadioNames(node->child(i), depth + 1);
    }
    return names;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that is missing or cannot be opened gives an empty array, so a wait can poll the
    // contents before the file has been created.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps a sandboxed component registry, a guide folder and a view for one test. SetUp only
// prepares the folder; a test calls load to write and show the page, and then click to answer. The
// ASSERT checks inside load and click return from that helper alone, and the test body goes on
// after them.
class AnswerView : public ::testing::Test {
protected:
    void SetUp() override {
        // The space and the double quotes in the folder name make each test that uses load depend
        // on the quoting of the path in the page's script.
        guideFolder = sandbox.dataFolder() + QStringLiteral("/MisGuias/Bio \"1\"/");
        ASSERT_TRUE(QDir().mkpath(guideFolder));
        pagePath = guideFolder + QStringLiteral("temporaryOutputBody.htm");
    }

    // The answer page, with `extra` (markup a guide's page may carry) after its options.
    void load(const QString& cabinetSource, const QString& extra = QString()) {
        if (!cabinetSource.isEmpty()) {
            // The cabinet is put beside the page, where its CODEBASE looks for it. QFile::copy
            // does not overwrite, so a second load with a cabinet in the same folder would fail
            // here.
            ASSERT_TRUE(QFile::copy(cabinetSource, guideFolder + QStringLiteral("Respolt.cab")));
        }
        ASSERT_TRUE(writeTextBytes(
            pagePath, answerPage(guideFolder, QStringLiteral("answer-1.dat")) + extra));
        view.resize(400, 300);
        view.show();
        // The spy is connected before loading starts, so that the signal cannot be missed.
        QSignalSpy loaded(&view, &HtmlView::loadFinished);
        view.loadFile(pagePath);
        ASSERT_TRUE(loaded.wait(kPageTimeout));
        // loadFinished also arrives for a page that failed to load; its first argument tells the
        // two apart.
        ASSERT_TRUE(loaded.first().first().toBool());
    }

    void click(const QString& letter) {
        // The option is found by its value attribute, so the letter has to be written exactly as
        // in the page, in the same case.
        ASSERT_TRUE(clickElement(view, QStringLiteral("input[value='%1']").arg(letter)));
    }

    // The order of these members matters. The sandbox is set up before the view exists, and the
    // view gets a pointer to messages; since members are destroyed in reverse order, the view goes
    // first and that pointer stays valid to the end.
    ComponentSandbox sandbox;
    RecordingMessages messages;
    HtmlView view{QStringLiteral("webExplorador2"), &messages};
    QString guideFolder;
    QString pagePath;
};

} // namespace

TEST_F(AnswerView, InstallsFromTheCabinetAndWritesTheClickedLetter) {
    // The registry starts out empty, so the class found after loading can only come from this
    // page's cabinet.
    ASSERT_FALSE(findClassById(kClassId));
    load(kShippedCabinet);
    const std::optional<RegisteredClass> installed = findClassById(kClassId);
    ASSERT_TRUE(installed);
    // The registered library lies in the component folder, which shows that it was unpacked from
    // the cabinet.
    EXPECT_TRUE(installed->library.startsWith(componentInstallFolder()));

    const QString answerFile = guideFolder + QStringLiteral("answer-1.dat");
    click(QStringLiteral("B"));
    // The click is handled asynchronously, so the test waits for the file instead of reading it at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("B\r\n"));

    click(QStringLiteral("C"));
    // The file already exists from the first click, so this wait looks at its contents. The second
    // answer replaces the first and is not added after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(answerFile) == "C\r\n"; }, kPageTimeout));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AnswerView, RegistrationWhoseLibraryIsGoneIsRepairedFromTheCabinet) {
    ASSERT_TRUE(QDir().mkpath(componentDataFolder()));
    ASSERT_TRUE(
        writeTextBytes(componentRegistryPath(),
                       QStringLiteral("class\t%1\tWriteFile\tWriteFiles.WriteFile\t0.1.0.9\t"
                                      "/no/existe/Respolt.so\r\n")
                           .arg(kClassId)));
    load(kShippedCabinet);
    const std::optional<RegisteredClass> repaired = findClassById(kClassId);
    ASSERT_TRUE(repaired);
    // The class was found by its id before loading as well, so the test has to check that the
    // library it names now exists.
    EXPECT_TRUE(QFileInfo::exists(repaired->library));
}

// The page's own scripts do not run at all, and a script of any other world than the
// program's finds no bridge either.
TEST_F(AnswerView, PageScriptsCannotReachTheBridge) {
    // If the script ran, it would replace "quieto" with the result of typeof, so the text that is
    // left tells whether it did.
    load(kShippedCabinet, QStringLiteral("<p id='mark'>quieto</p><script>document.getElementById("
                                         "'mark').textContent = typeof qt;</script>"));
    // typeof gives "undefined" for a name that does not exist instead of throwing, so one
    // expression can report the paragraph and both names.
    EXPECT_EQ(inspect(view, QStringLiteral("document.getElementById('mark').textContent + ' ' +"
                                           " typeof qt + ' ' + typeof QWebChannel"))
                  .toString(),
              QStringLiteral("quieto undefined undefined"));
    // Through evaluate even a plain sum yields no value, while inspect returned a text just
    // before.
    EXPECT_FALSE(evaluate(view, QStringLiteral("1 + 1")).isValid());
}

TEST_F(AnswerView, ScreenReadersFindTheOptionsByTheirText) {
    load(kShippedCabinet);
    // The expected name joins the label next to the button with the text of the neighbouring table
    // cell.
    const QStringList expected{QStringLiteral("A) Opción A"), QStringLiteral("B) Opción B"),
                               QStringLiteral("C) Opción C")};
    QStringList found;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The tree is queried again on each poll because it may still be filling after the
            // page has loaded. found keeps the last attempt for the failure message.
            found = accessibleRadioNames(QAccessible::queryAccessibleInterface(&view));
            return found == expected;
        },
        kPageTimeout))
        << found.join(QLatin1Char('|')).toStdString();
}

// The page's scripts and the program's reading of the page text take the same controls for
// answer options; a look-alike is neither read out as one nor recorded when clicked.
TEST_F(AnswerView, TheViewAndTheProgramAgreeOnWhatIsAnAnswerOption) {
    // Three of these must be refused: the lower-case d, the checkbox and the unknown element
    // "inputs". The other two are real options in unusual spelling: slashes in place of spaces
    // give D, and capitals with a > inside a quoted title give E.
    const QString lookAlikes =
        QStringLiteral("<input id='small' type='radio' onclick=WriteToFile('d')>"
                       "<input type='checkbox' onclick=WriteToFile('E')>"
                       "<inputs type=radio onclick=WriteToFile('D')>"
                       "<input/type='radio'/onclick=WriteToFile('D')>"
                       "<INPUT TYPE=RADIO title=\"1 > 0\" onclick = \"WriteToFile('E')\">");
    load(kShippedCabinet, lookAlikes);
    // querySelectorAll returns a list without a map method, so the one of Array is borrowed.
    // filter(Boolean) drops the controls for which no letter came back.
    const QString inPage =
        inspect(view, answerOptionScript() +
                          QStringLiteral("Array.prototype.map.call(document.querySelectorAll("
                                         "'input'), talvoroOptionLetter).filter(Boolean).join('')"))
            .toString();
    // The letters come in page order: A, B and C from the table, then D and E from the odd
    // spellings. An accepted checkbox would put an E before the D.
    EXPECT_EQ(inPage, QStringLiteral("ABCDE"));
    // The program reads the same page as text from the file, without the view, and must arrive at
    // the same letters.
    EXPECT_EQ(answerLettersOf(readWhole(pagePath)), inPage);

    const QString answerFile = guideFolder + QStringLiteral("answer-1.dat");
    // The refused control is clicked first and a real option after it, so once the answer file
    // appears the earlier click has had its chance to write one.
    ASSERT_TRUE(clickElement(view, QStringLiteral("#small")));
    click(QStringLiteral("C"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("C\r\n"));
    EXPECT_TRUE(messages.shown.isEmpty()); // the small letter was never taken for an answer
}

// The student is told once, when the page shows; the clicks that follow say no more.
TEST_F(AnswerView, ForeignCabinetIsRefusedOnceAndTheClicksStayQuiet) {
    QTemporaryDir other;
    const QString forged = other.filePath(QStringLiteral("Respolt.cab"));
    ASSERT_TRUE(QFile::copy(kShippedCabinet, forged));
    QFile append(forged);
    ASSERT_TRUE(append.open(QIODevice::Append));
    // One byte at the end is enough to make the cabinet differ from the shipped one, though the
    // rest is the same.
    append.write("x");
    append.close();

    load(forged);
    // The refusal comes before registration, so no class is left behind that a later page could
    // use.
    EXPECT_FALSE(findClassById(kClassId));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("no se instaló")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("las respuestas no se guardarán")));

    // The click reaches the view; it records nothing and repeats nothing.
    auto* bridge = view.page()->findChild<ClickBridge*>();
    ASSERT_TRUE(bridge);
    // Without this signal the missing answer file at the end would prove nothing, because the
    // click might not have arrived at all.
    QSignalSpy clicked(bridge, &ClickBridge::letterClicked);
    click(QStringLiteral("A"));
    ASSERT_TRUE(clicked.wait(kPageTimeout));
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.loadFile(pagePath); // loading the page again does not repeat the refusal
    ASSERT_TRUE(loaded.wait(kPageTimeout));
    // Page load, click and second load together still leave the one message from the start.
    EXPECT_EQ(messages.shown.size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(guideFolder + QStringLiteral("answer-1.dat")));
}

// A page that tries what a hostile guide would: forge answers by script, read the student's
// files and reach the network. Only the student's own click, or the program's option key,
// records an answer; nothing is read.
TEST_F(AnswerView, HostilePageRecordsNothingWithoutARealClickAndReadsNothing) {
    QTemporaryDir outside;
    // The file lies in a folder of its own outside the guide folder, with a known text, so that a
    // successful read would show up in the result.
    const QString secret = outside.filePath(QStringLiteral("secreto.txt"));
    ASSERT_TRUE(writeTextBytes(secret, QStringLiteral("clave")));
    // The picture is 4 pixels wide, so naturalWidth tells a loaded image (4) from a blocked one
    // (0).
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(guideFolder + QStringLiteral("dentro.png")));
    ASSERT_TRUE(picture.save(outside.filePath(QStringLiteral("fuera.png"))));
    // The link itself lies inside the guide folder and its target outside it, so a check of the
    // path alone would let it through.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("fuera.png")),
                            guideFolder + QStringLiteral("enlace.png")));
    const QString outsideUrl = QUrl::fromLocalFile(outside.filePath("fuera.png")).toString();
    load(kShippedCabinet,
         QStringLiteral(
             "<img id='inside' src='dentro.png'><img id='outside' src='%1'>"
             "<img id='link' src='enlace.png'><img id='net' src='http://127.0.0.1:9/x.png'>")
             .arg(outsideUrl));
    auto* bridge = view.page()->findChild<ClickBridge*>();
    ASSERT_TRUE(bridge);
    // The spy listens before the scripted clicks are sent, so a letter they got through would be
    // counted at the end.
    QSignalSpy letters(bridge, &ClickBridge::letterClicked);

    // Synthetic clicks on the page's own options and on a forged one, from a script that runs.
    inspect(view,
            QStringLiteral("document.querySelector(\"input[value='A']\").click();"
                           "document.querySelector(\"input[value='B']\").dispatchEvent("
                           "    new MouseEvent('click', {bubbles: true}));"
                           "var forged = document.createElement('input'); forged.type = 'radio';"
                           "forged.setAttribute('onclick', \"WriteToFile('A')\");"
                           "document.body.appendChild(forged); forged.click();"));
    // Reads of local files and of the network by a script that runs.
    const QString reads =
        inspect(view,
                QStringLiteral("(function () { var got = [];"
                               " ['file:///etc/passwd', '%1', 'dentro.png', 'http://127.0.0.1:9/']"
                               "   .forEach(function (url) { try {"
                               "     var x = new XMLHttpRequest(); x.open('GET', url, false);"
                               "     x.send(); got.push(x.responseText); } catch (e) {} });"
                               " return got.join('|'); })()")
                    .arg(QUrl::fromLocalFile(secret).toString()))
            .toString();
    // A request that throws adds nothing to the list, so joining an empty list gives an empty
    // text. This includes "dentro.png": the page may show that picture but a script may not read
    // it.
    EXPECT_TRUE(reads.isEmpty()) << reads.toStdString();
    const QString shown = inspect(view, QStringLiteral("['inside', 'outside', 'link', 'net']"
                                                       ".map(function (id) { return "
                                                       "document.getElementById(id).naturalWidth;"
                                                       " }).join(',')"))
                              .toString();
    // In the order of the ids, the picture in the guide folder loads with width 4, while the
    // outside file, the link to it and the network address give 0.
    EXPECT_EQ(shown, QStringLiteral("4,0,0,0"));

    // The real click arrives after whatever the script sent, over the same channel.
    const QString answerFile = guideFolder + QStringLiteral("answer-1.dat");
    click(QStringLiteral("C"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(answerFile) == "C\r\n"; }, kPageTimeout));
    // The scripted clicks would have been signalled before the real one, so a single letter means
    // that none of them counted.
    ASSERT_EQ(letters.size(), 1);
    EXPECT_EQ(letters[0][0].toString(), QStringLiteral("C"));
}

TEST_F(AnswerView, OptionKeysChooseOnlyOptionsOfThePageOnShow) {
    load(kShippedCabinet);
    const QString answerFile = guideFolder + QStringLiteral("answer-1.dat");

    // chooseOption takes the place of a mouse click here and leads to the same answer file. Its
    // return value tells whether the page has that option.
    EXPECT_TRUE(view.chooseOption(u'B'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(answerFile) == "B\r\n"; }, kPageTimeout));
    // D and E are letters the page does not offer, a is the lower case of one it does, and the
    // quote is no letter at all.
    for (const QChar absent : {u'D', u'E', u'a', u'\''}) {
        EXPECT_FALSE(view.chooseOption(absent)) << QString(absent).toStdString();
    }
    // A valid option still works after the refused ones, and A replaces the B in the file.
    EXPECT_TRUE(view.chooseOption(u'A'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(answerFile) == "A\r\n"; }, kPageTimeout));
    // Choosing by key also marks the radio button, so the page shows the same answer as the file.
    EXPECT_EQ(inspect(view, QStringLiteral("document.querySelector(\"input[value='A']\").checked"))
                  .toBool(),
              true);
}

// A guide folder named with a line break or a backslash: the click still writes the answer
// into it. A page whose script does not say where to write, or lacks the clicked option, says
// at once that the answer was not saved.
TEST_F(AnswerView, EveryClickIsSavedOrSaysAtOnceThatItWasNot) {
    // load is not used here, since each round needs its own folder and a page header made by the
    // program.
    view.resize(400, 300);
    view.show();
    for (const QString& name :
         {QStringLiteral("Salto\nde l\u00EDnea"), QStringLiteral("Barra\\inversa")}) {
        SCOPED_TRACE(name.toStdString());
        // The folder from SetUp is replaced for the rest of the test. The closing slash is needed
        // because file names are appended directly.
        guideFolder = sandbox.dataFolder() + QStringLiteral("/MisGuias/") + name + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(guideFolder));
        pagePath = guideFolder + QStringLiteral("temporaryOutputBody.htm");
        ASSERT_TRUE(QFile::copy(kShippedCabinet, guideFolder + QStringLiteral("Respolt.cab")));
        QString page = answerPage(guideFolder, QStringLiteral("answer-1.dat"));
        // Everything before the form gives way to the header from buildPageHeader, so the script
        // that names the folder and the answer file is the program's own and not the one written
        // in this test.
        page.replace(page.left(page.indexOf(QStringLiteral("<form"))),
                     buildPageHeader(guideFolder, -1));
        ASSERT_TRUE(writeTextBytes(pagePath, page));
        QSignalSpy loaded(&view, &HtmlView::loadFinished);
        view.loadFile(pagePath);
        ASSERT_TRUE(loaded.wait(kPageTimeout));
        click(QStringLiteral("B"));
        // answerFileName has to get the same -1 as the header above, or the test would wait for a
        // file the page does not write.
        const QString answerFile = guideFolder + answerFileName(-1);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return fileBytes(answerFile) == "B\r\n"; }, kPageTimeout));
    }
    // Checked before the next part, which expects exactly one message in the same list.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();

    const QString unsaved = QStringLiteral("No se pudo guardar la respuesta A.");
    QString page = answerPage(guideFolder, QStringLiteral("answer-1.dat"));
    // Only the function is renamed. The options still call WriteToFile, so the page shows its
    // options but no longer says where an answer goes. guideFolder is still the one from the last
    // round, and its page is overwritten.
    ASSERT_TRUE(writeTextBytes(pagePath, page.replace(QStringLiteral("function WriteToFile"),
                                                      QStringLiteral("function Otra"))));
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.loadFile(pagePath);
    ASSERT_TRUE(loaded.wait(kPageTimeout));
    click(QStringLiteral("A"));
    // The message comes some time after the click, so the test waits until it is there before
    // reading its text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.shown.size() == 1; }, kPageTimeout));
    EXPECT_TRUE(messages.shown[0].text.startsWith(unsaved)) << messages.shown[0].text.toStdString();
}

// These tests call installComponentCabinet directly, without a page. The refused attempts run
// first in the same sandbox, so the final installation also shows that they do not stand in its
// way.
TEST(CabinetInstall, AcceptsOnlyTheShippedCabinet) {
    ComponentSandbox sandbox;
    const QString missing = sandbox.dataFolder() + QStringLiteral("/Respolt.cab");
    const ComponentOutcome absent = installComponentCabinet(missing, kClassId);
    EXPECT_FALSE(absent.ok());
    EXPECT_TRUE(describe(absent.failure()).text.contains(QStringLiteral("No se pudo leer")));

    const ComponentOutcome wrongClass =
        installComponentCabinet(kShippedCabinet, QStringLiteral("{1}"));
    EXPECT_FALSE(wrongClass.ok());
    // Looking for the real class shows that nothing was registered on the way to the failure.
    EXPECT_FALSE(findClassById(kClassId));

    ASSERT_TRUE(installComponentCabinet(kShippedCabinet, kClassId).ok());
    const std::optional<RegisteredClass> installed = findClassById(kClassId);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->version, QStringLiteral("0.1.0.9"));
    EXPECT_TRUE(QFile::exists(componentInstallFolder() + QStringLiteral("/Respolt.so")));
}

// Installed with the program, the component's own read-only copy is registered when the page's
// cabinet is the shipped one: nothing is unpacked into the student's folder. Any other cabinet
// is still refused.
TEST(CabinetInstall, TheInstalledCopyIsRegisteredInsteadOfUnpacking) {
    ComponentSandbox sandbox;
    QTemporaryDir installed;
    const QString shipped = installed.filePath(QStringLiteral("Respolt.so"));
    // A copy in a temporary folder plays the installed library, so the path expected in the
    // registry lies outside the component folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_RESPOLT_LIBRARY), shipped));

    QTemporaryDir other;
    const QString forged = other.filePath(QStringLiteral("Respolt.cab"));
    ASSERT_TRUE(QFile::copy(kShippedCabinet, forged));
    QFile append(forged);
    // The append runs only if the file could be opened, and write has to report the one byte as
    // written.
    ASSERT_TRUE(append.open(QIODevice::Append) && append.write("x") == 1);
    // Closing flushes the byte to disk; before that the file might still read like the shipped
    // cabinet.
    append.close();
    // A given installed copy does not excuse the check of the cabinet: the altered one fails and
    // registers nothing.
    EXPECT_FALSE(installComponentCabinet(forged, kClassId, shipped).ok());
    EXPECT_FALSE(findClassById(kClassId));

    const ComponentOutcome result = installComponentCabinet(kShippedCabinet, kClassId, shipped);
    ASSERT_TRUE(result.ok()) << describe(result.failure()).text.toStdString();
    const std::optional<RegisteredClass> registered = findClassById(kClassId);
    ASSERT_TRUE(registered);
    // The registered path is the installed copy itself, not a copy made from it.
    EXPECT_EQ(registered->library, shipped);
    EXPECT_FALSE(QFileInfo::exists(componentInstallFolder())) << "nothing was unpacked";
}

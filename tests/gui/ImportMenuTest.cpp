// "&Importar banco de preguntas…" in the start window: the chosen bank becomes a guide that
// "Iniciar nueva sesión" lists at once and the exam window opens.

#include "platform/ui/ReportDialog.h"
#include "shell/ui/AppFlow.h"
#include "shell/ui/ImportProgressDialog.h"
#include "tests/support/Fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

class ScriptedBankFiles : public BankFileChooser {
public:
    QStringList chooseBankFiles() override {
        ++asked;
        return files;
    }
    // Empty until a test fills it, and an empty list is how a cancelled file dialog looks to the
    // caller.
    QStringList files;
    // Tells a cancelled choice apart from a shortcut that never fired, since neither leaves a
    // message.
    int asked = 0;
};

// Hidden windows are passed over, so a null result means closed or never opened. The tests use it
// both to find a window and to check that one has gone.
QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

TEST(ImportMenu, TheImportedGuideIsListedAtOnceAndOpens) {
    QTemporaryDir program;
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("MisGuias"))));
    // The references are taken before the moves because the unique_ptrs are null afterwards. The
    // flow is declared after the temporary folder, so it is destroyed first, while its files still
    // exist.
    auto recorded = std::make_unique<RecordingMessages>();
    RecordingMessages& messages = *recorded;
    auto chooser = std::make_unique<ScriptedBankFiles>();
    ScriptedBankFiles& bankFiles = *chooser;
    AppFlow flow(ProgramFolders{program.path(), program.path(), false}, std::move(recorded),
                 std::make_unique<ScriptedRandom>(), std::move(chooser));
    flow.showSelector();
    QWidget* selector = shownWindow("frmSelector");
    ASSERT_NE(selector, nullptr);
    QApplication::setActiveWindow(selector);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selector));

    // Cancelling the file dialog changes nothing.
    QTest::keyClick(selector, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(bankFiles.asked, 1);
    EXPECT_TRUE(messages.shown.isEmpty());

    bankFiles.files = {QStringLiteral(TALVORO_TEST_DATA "/importer/banco.csv")};
    QTest::keyClick(selector, Qt::Key_I, Qt::AltModifier);
    // Checked with no wait in between: the whole import has to finish, report included, before the
    // key press returns.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().title, QStringLiteral("Importar banco de preguntas"));
    EXPECT_EQ(messages.shown.first().icon, MessageIcon::Warning) << "two rows were skipped";
    EXPECT_TRUE(messages.shown.first().text.contains(QString::fromUtf8("Se creó la guía «banco»")))
        << messages.shown.first().text.toStdString();
    EXPECT_EQ(shownWindow("frmSelector"), selector) << "the start window stays";

    // The same bank again: the student is asked first and, saying no, gets no import.
    messages.answers = {false};
    // Activated again so that the shortcut reaches the start window, whichever window was active
    // after the import.
    QApplication::setActiveWindow(selector);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selector));
    QTest::keyClick(selector, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(messages.shown.size(), 2) << messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages.shown.last().question);
    EXPECT_EQ(messages.shown.last().title, QStringLiteral("Importar banco de preguntas"));
    EXPECT_TRUE(messages.shown.last().text.startsWith(
        QString::fromUtf8("Ya existe la guía «banco». ¿Desea reemplazarla? Se sustituyen")))
        << messages.shown.last().text.toStdString();
    // Drops the question and keeps the import report, so the count of 1 at the end of the test
    // proves that opening the guide added no message.
    messages.shown.removeLast();

    QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("cmbNuevaSesion")),
                      Qt::LeftButton);
    QWidget* configurator = shownWindow("frmConfigurador");
    ASSERT_NE(configurator, nullptr) << messages.texts().join(u'\n').toStdString();
    auto* guides = configurator->findChild<QComboBox*>(QStringLiteral("cmbSeleccionGuia"));
    ASSERT_NE(guides, nullptr);
    // Nothing is picked in the list: MisGuias started empty, so the guide made from banco.csv has
    // to be there and already selected.
    EXPECT_EQ(guides->currentText(), QStringLiteral("banco.kgu"));
    QTest::mouseClick(configurator->findChild<QPushButton*>(QStringLiteral("cmdContinuar")),
                      Qt::LeftButton);
    EXPECT_TRUE(flow.context().model.guideLoaded);
    EXPECT_EQ(flow.context().model.guideFolder,
              program.filePath(QStringLiteral("MisGuias/banco/")));
    EXPECT_EQ(messages.shown.size(), 1) << messages.texts().join(u'\n').toStdString();
}

// Banks of every kind the importer now keeps, chosen together in the start window: one report
// naming what changed, no progress dialog left behind, and a guide with its sections,
// explanations and picture that opens.
TEST(ImportMenu, RealBanksComeThroughTheStartWindowWhole) {
    QTemporaryDir program;
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("MisGuias"))));
    auto recorded = std::make_unique<RecordingMessages>();
    RecordingMessages& messages = *recorded;
    auto chooser = std::make_unique<ScriptedBankFiles>();
    const QString banks = QStringLiteral(TALVORO_TEST_DATA "/importer/reales/");
    // The list is filled before the chooser is moved into the flow, so no reference to it is kept
    // here.
    chooser->files = {
        banks + QStringLiteral("secciones.gift"), banks + QStringLiteral("parcial.gift"),
        banks + QStringLiteral("comentarios.xml"), banks + QStringLiteral("imagen.xml"),
        banks + QStringLiteral("formatos.gift")};
    AppFlow flow(ProgramFolders{program.path(), program.path(), false}, std::move(recorded),
                 std::make_unique<ScriptedRandom>(), std::move(chooser));
    flow.showSelector();
    QWidget* selector = shownWindow("frmSelector");
    ASSERT_NE(selector, nullptr);
    QApplication::setActiveWindow(selector);
    ASSERT_TRUE(QTest::qWaitForWindowActive(selector));

    QTest::keyClick(selector, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(messages.shown.size(), 1);
    // The detail lines and the closing text are joined so that a piece is found in whichever of
    // the two holds it.
    const QString report =
        (messages.shown.first().lines + QStringList{messages.shown.first().text}).join(u'\n');
    EXPECT_EQ(messages.shown.first().icon, MessageIcon::Warning);
    // The guide takes its name from the first file chosen, secciones.gift. The six Greek letters
    // of one section name come out as six question marks, followed by (2).
    for (const char* piece :
         {"la sección «Χημεία» se llama «?????? (2)» en la guía",
          "se tomó con una sola respuesta correcta", "Se creó la guía «secciones»",
          "con 13 preguntas en 6 secciones.", "Se omitieron 3 preguntas.", "Hay 6 avisos."}) {
        EXPECT_TRUE(report.contains(QString::fromUtf8(piece))) << piece << "\n"
                                                               << report.toStdString();
    }
    EXPECT_EQ(shownWindow("dlgProgresoImportacion"), nullptr);
    const QString guide = program.filePath(QStringLiteral("MisGuias/secciones/"));
    EXPECT_TRUE(QFile::exists(guide + QStringLiteral("explicaciones.txt")));
    EXPECT_TRUE(QFile::exists(guide + QStringLiteral("circuito.png")));

    QTest::mouseClick(selector->findChild<QPushButton*>(QStringLiteral("cmbNuevaSesion")),
                      Qt::LeftButton);
    QWidget* configurator = shownWindow("frmConfigurador");
    ASSERT_NE(configurator, nullptr) << messages.texts().join(u'\n').toStdString();
    QTest::mouseClick(configurator->findChild<QPushButton*>(QStringLiteral("cmdContinuar")),
                      Qt::LeftButton);
    ASSERT_TRUE(flow.context().model.guideLoaded) << messages.texts().join(u'\n').toStdString();
    // The same 13 and 6 that the report announced, now counted in the guide as loaded from disk.
    EXPECT_EQ(flow.context().model.questionLineCount, 13);
    EXPECT_EQ(tableCount(flow.context().model.sections), 6);
}

// The progress dialog stops the import by its "Cancelar" button and by Escape.
TEST(ImportMenu, TheProgressDialogStopsByItsButtonAndByEscape) {
    // Each turn builds its own window and dialog, so the first cancellation cannot carry over into
    // the second.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancelar");
        QWidget window;
        window.show();
        ImportProgressDialog progress(&window);
        progress.start(QStringLiteral("<b>banco</b>"));
        auto* dialog = qobject_cast<QProgressDialog*>(shownWindow("dlgProgresoImportacion"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        // A total of zero must count as progress and not as a cancellation.
        EXPECT_TRUE(progress.update(0, 0));
        EXPECT_TRUE(progress.update(10, 300));
        // The value is the count itself, not a percentage: 10 of 300 shows as 10, where a
        // percentage would give 3.
        EXPECT_EQ(dialog->value(), 10);
        auto* label = dialog->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << "the bank's name shows as written";
        EXPECT_TRUE(label->text().contains(QStringLiteral("«<b>banco</b>»")));
        if (byEscape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            auto* cancel = dialog->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), QStringLiteral("Cancelar"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // The return value is how the caller learns of the cancellation: true means go on, false
        // means stop.
        EXPECT_FALSE(progress.update(20, 300));
        progress.finish();
        EXPECT_EQ(shownWindow("dlgProgresoImportacion"), nullptr);
    }
}

// The report's dialog: every line, as plain text, in a view the keyboard reaches and scrolls and
// a screen reader names; Enter closes it.
TEST(ImportMenu, TheReportDialogShowsEveryLineToTheKeyboard) {
    QStringList lines;
    for (int i = 1; i <= 60; ++i) {
        lines.append(QStringLiteral("«b.gift», línea %1: aviso: <img src=x> <b>%1</b>.").arg(i));
    }
    ReportDialog dialog(QStringLiteral("Se creó la guía «b» con 60 preguntas en 1 sección."),
                        lines);
    dialog.setIcon(QMessageBox::Warning);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);

    auto* view = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtLineasInforme"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    // Had the view read the lines as HTML, the tags would be missing from its plain text and the
    // comparison would fail.
    EXPECT_EQ(view->toPlainText(), lines.join(u'\n')) << "every line, markup as written";
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Líneas del informe"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
    ASSERT_NE(ok, nullptr);
    // Focus starts on the button, so Enter closes the report without any other key.
    EXPECT_EQ(dialog.focusWidget(), ok);

    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(dialog.focusWidget(), view);
    QScrollBar* scroll = view->verticalScrollBar();
    EXPECT_GT(scroll->maximum(), 0) << "sixty lines do not fit: the view scrolls";
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(scroll->value(), 0);
    // The cursor rectangle is in viewport coordinates, so a cursor left on the first line would
    // now lie above the visible area.
    EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect())) << "the last line shows";
    // Tab has to leave the view, or a keyboard user could not get back to the button.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

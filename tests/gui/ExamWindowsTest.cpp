// The exam window as a screen reader and a window manager meet it: what an option, a cell and
// a monitor value are called, which window owns the side windows, and the close button.

#include "assembly/ui/ExamWindow.h"
#include "pages/ui/HtmlView.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Opens the basic guide for each test and examines the running window from outside: through
// scripts in the answer page, through Qt's accessibility interfaces and through window properties.
// The fixture opens the guide and waits for the answer view, and the tests then use its pointers
// without checking them again. Side windows are found among the application's top-level windows by
// object name, and the message recorder stands in for the user's reply when the exam is closed.
QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

class ExamWindows : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on answers and
    // window being set.
    void SetUp() override {
        ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
        answers = program.loadedAnswerView();
        ASSERT_TRUE(answers);
        window = program.flow->examWindow();
    }
    template <class W> W* child(const char* name) {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    SampleProgram program{{0.3, 0.7, 0.1, 0.9}};
    // Borrowed from the exam window, which program's flow keeps open during the test.
    HtmlView* answers = nullptr;
    QWidget* window = nullptr;
};

TEST_F(ExamWindows, OptionsCellsAndMonitorValuesAreNamedInWords) {
    // An option is announced by its letter and text, and its text is a label of its button.
    const QString option = QStringLiteral("document.querySelector(\"input[value='B']\")");
    EXPECT_EQ(inspect(*answers, option + QStringLiteral(".getAttribute('aria-label')")).toString(),
              QStringLiteral("B) 72"));
    EXPECT_EQ(inspect(*answers, option + QStringLiteral(".labels.length")).toInt(), 2);
    const QString answerFile = program.answerFilePath();
    const QString id = inspect(*answers, option + QStringLiteral(".id")).toString();
    ASSERT_TRUE(clickElement(*answers, QStringLiteral("td + td label[for='%1']").arg(id)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout))
        << "a click on the option's text chooses it";

    EXPECT_EQ(child<HtmlView>("webExplorador")->accessibleName(), QStringLiteral("Pregunta"));
    EXPECT_EQ(answers->accessibleName(), QStringLiteral("Respuestas"));
    EXPECT_EQ(inspect(*answers, QStringLiteral("document.title")).toString(),
              QStringLiteral("Respuestas"))
        << "the page, which has no title of its own, is read by the view's name";

    // The grid is a list of cells to a reader, which says one cell and never a whole row; each
    // cell's name holds its state, said as the keyboard lands on it.
    auto* gridView = child<QTableView>("grdPreguntas");
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(gridView);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->role(), QAccessible::List);
    EXPECT_EQ(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Preguntas"));
    const QModelIndex first = gridView->model()->index(0, 0);
    const QPoint centre = gridView->viewport()->mapToGlobal(gridView->visualRect(first).center());
    QAccessibleInterface* cell = grid->childAt(centre.x(), centre.y());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
    EXPECT_EQ(cell->text(QAccessible::Name),
              QStringLiteral("Pregunta 1, no contestada, seleccionada"));
    EXPECT_EQ(cell->text(QAccessible::Description), QString());

    auto* value = window->findChild<QLabel*>(QStringLiteral("lblTotalContestadas"));
    auto* title = window->findChild<QLabel*>(QStringLiteral("lblTituloTotalContestadas"));
    ASSERT_TRUE(value && title);
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(value);
    EXPECT_EQ(reading->text(QAccessible::Name),
              QStringLiteral("Total de preguntas contestadas : 0"));
    const auto labels = reading->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), title);
    EXPECT_EQ(value->text(), QStringLiteral("0")) << "the visible text stays";

    // The window names the guide on show and the way it is taken in its status bar and its
    // description; its caption stays the same for every guide.
    const QString guide = QStringLiteral("Guía: ") + program.model().guideFileName;
    EXPECT_EQ(window->accessibleDescription(), guide + QStringLiteral(". Modo: Examen"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblGuia"))->text(), guide);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblModo"))->text(),
              QStringLiteral("Modo: Examen"));
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    EXPECT_EQ(sections->accessibleDescription(), sections->currentText())
        << "the closed section list says its choice";
    sections->setCurrentIndex(1);
    EXPECT_EQ(sections->accessibleDescription(), sections->itemText(1));
}

TEST_F(ExamWindows, SideWindowsBelongToTheExamWindowAndOpenBesideIt) {
    window->activateWindow();
    QTest::mouseClick(child<QPushButton>("cmdMonitor"), Qt::LeftButton);
    program.flow->openSessionDialog(SessionDialogMode::Save);
    QWidget* monitor = shownWindow("frmMonitor");
    QWidget* save = shownWindow("frmSalvarCargar");
    ASSERT_TRUE(monitor && save);
    // The available area leaves out space the desktop reserves, such as a taskbar.
    const QRect available = window->screen()->availableGeometry();
    // Mapped to screen coordinates, because the side windows' frame geometry is measured in them
    // too.
    const int buttonsTop = child<QPushButton>("cmbTerminar")->mapToGlobal(QPoint(0, 0)).y();
    for (QWidget* side : {monitor, save}) {
        ASSERT_TRUE(side->windowHandle());
        // The window system uses the transient parent to stack and group windows; being a child
        // widget in Qt is not what is tested here.
        EXPECT_EQ(side->windowHandle()->transientParent(), window->windowHandle())
            << side->objectName().toStdString() << " stays above the exam window";
        EXPECT_TRUE(available.contains(side->frameGeometry()));
        EXPECT_LE(side->frameGeometry().bottom(), buttonsTop) << "the buttons stay in reach";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(side)->role(), QAccessible::Dialog)
            << side->objectName().toStdString() << " reads as a window of its own";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    EXPECT_EQ(monitor->windowType(), Qt::Tool);
    EXPECT_FALSE(monitor->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // focusWidget() on a window gives the child that will take the keys once the window is active,
    // so this holds even while the other side window has the focus.
    EXPECT_EQ(save->focusWidget(), save->findChild<QLineEdit*>(QStringLiteral("txtNombreArchivo")));

    for (QWidget* side : {monitor, save}) {
        // Without a window manager the test hands the focus over itself.
        QApplication::setActiveWindow(side);
        // The Escape key is sent only after the window is confirmed active, so a failed handover
        // is not mistaken for a key that was ignored.
        ASSERT_EQ(QApplication::activeWindow(), side);
        QTest::keyClick(side, Qt::Key_Escape);
        EXPECT_FALSE(side->isVisible()) << side->objectName().toStdString() << " closes on Escape";
    }
}

// An exam window that fills the screen leaves no room beside it: a side window that reads at a
// narrower size goes over the grid's column, clear of the question and its options; one that
// cannot goes over them, as the help says, and stays on the screen.
TEST_F(ExamWindows, OverAFullScreenExamSideWindowsLeaveTheQuestionInViewWhereTheyCan) {
    const QRect available = window->screen()->availableGeometry();
    window->setGeometry(available);
    QApplication::processEvents();
    auto* stem = child<HtmlView>("webExplorador");
    auto* answers = child<HtmlView>("webExplorador2");
    const QRect question(stem->mapToGlobal(QPoint(0, 0)),
                         answers->mapToGlobal(QPoint(answers->width(), answers->height())));
    const struct {
        const char* what;
        int leastWidth;
        bool clear;
    } cases[] = {{"a text that reads narrower", 150, true}, {"a window that cannot", 900, false}};
    for (const auto& c : cases) {
        QWidget side(window, Qt::Window);
        side.setMinimumSize(c.leastWidth, 150);
        side.resize(std::max(640, c.leastWidth), 560);
        program.flow->examWindow()->placeSideWindow(side, Side::Left);
        EXPECT_EQ(!side.frameGeometry().intersects(question), c.clear) << c.what;
        EXPECT_TRUE(available.contains(side.frameGeometry())) << c.what;
    }
}

TEST_F(ExamWindows, TheCloseButtonAsksAndGoingBackKeepsTheExam) {
    // The path depends on the question on show, so it is taken before anything can move the exam
    // on.
    const QString answerFile = program.answerFilePath();
    ASSERT_TRUE(program.clickOption(answers, QStringLiteral("A")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    const int total = program.model().questionLineCount;

    // The default, also Escape's: back to the exam, nothing changed.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(program.messages->shown.size(), 1);
    const RecordedMessage asked = program.messages->shown.first();
    // With 20 questions the text must say 19: the answer clicked above is counted although its
    // question was never left.
    EXPECT_TRUE(
        asked.text.contains(QStringLiteral("Quedan %1 preguntas sin contestar").arg(total - 1)))
        << asked.text.toStdString() << ": the answer on show counts";
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Terminar el examen"),
                                          QStringLiteral("Guardar la sesión"),
                                          QStringLiteral("Volver al examen")}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(answerFile));

    // An index into the buttons listed above: 1 is "Guardar la sesión". Choosing it opens the save
    // window and still refuses the close.
    program.messages->choices = {1};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(shownWindow("frmSalvarCargar")) << "the save window opens";
}

} // namespace

// A question worked by keyboard alone in the real exam window: Tab out of the grid to the
// answer view, a letter key, Alt+Right; the page's own button writes the answer file.

#include "pages/ui/HtmlView.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The widget that has the keyboard focus, as a user presses keys into it.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

bool focusIn(const QWidget* area) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == area || area->isAncestorOf(focus));
}

} // namespace

TEST(ExamKeyboard, AWholeQuestionByKeyboardWritesTheAnswerFile) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
    HtmlView* answers = program.loadedAnswerView();
    ASSERT_TRUE(answers);
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    auto* stem = window->findChild<HtmlView*>(QStringLiteral("webExplorador"));
    ExamModel& model = program.model();
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusIn(answers); }, kPageTimeout))
        << "the first question takes the focus as it arrives";

    // A letter while the section list has the focus belongs to the list: it picks the section
    // of that initial, whose first question then shows.
    sections->setFocus();
    press(Qt::Key_C);
    EXPECT_EQ(sections->currentText(), QStringLiteral("Ciencias naturales"));
    ASSERT_TRUE(program.loadedAnswerView());
    const qint16 first = model.currentQuestion;
    const QString answerFile = program.answerFilePath();
    ASSERT_FALSE(QFile::exists(answerFile));

    press(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(grid));
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(stem)) << "Tab leaves the grid";
    // The page on show decides when Tab leaves it: the stem page has nothing to stop at.
    press(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIn(answers); }, kPageTimeout));

    press(Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("C\r\n"));

    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(model.answers[first].answered);
    EXPECT_EQ(model.answers[first].lastAnswer, QStringLiteral("C"));
    EXPECT_EQ(model.currentColumn, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->currentIndex().column() == 1; }, 1000))
        << "the grid's keyboard cell follows the question on show";
    EXPECT_NE(model.currentQuestion, first);

    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(model.currentQuestion, first);
    EXPECT_TRUE(program.messages->shown.isEmpty())
        << program.messages->texts().join('\n').toStdString();
}

namespace {

// What a screen reader finds in the answer page: the name of the options' group and the name
// and state of the focused element.
struct Heard {
    QString group;
    QString focused;
    bool focusedChecked = false;
};

Heard heard(HtmlView& answers) {
    const QVariantList values =
        inspect(answers, QStringLiteral("(function () {"
                                        " var g = document.querySelector('[role=radiogroup]');"
                                        " var f = document.activeElement;"
                                        " return [g ? g.getAttribute('aria-label') : '',"
                                        " f ? f.getAttribute('aria-label') || '' : '',"
                                        " !!(f && f.checked)]; })()"))
            .toList();
    return values.size() == 3
               ? Heard{values[0].toString(), values[1].toString(), values[2].toBool()}
               : Heard{};
}

QString stemText(HtmlView& stem) {
    return inspect(stem, QStringLiteral("document.body.innerText")).toString().simplified();
}

} // namespace

// Each arrival names the options' group by the stem and the options with their letters and
// puts the focus on the chosen option, or the first; a letter key moves the focus to its option.
TEST(ExamKeyboard, ArrivingAtAQuestionReadsItAndFocusesItsOptions) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
    HtmlView* answers = program.loadedAnswerView();
    ASSERT_TRUE(answers);
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* stem = window->findChild<HtmlView*>(QStringLiteral("webExplorador"));
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));

    // Waits for the arrival of the question on show and checks what is heard of it.
    const auto expectArrival = [&](const char* move, QChar focusedLetter, bool checked) {
        SCOPED_TRACE(move);
        Heard now;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                now = heard(*answers);
                const QString text = stemText(*stem);
                return !text.isEmpty() && now.group.startsWith(text) &&
                       now.focused.startsWith(QString(focusedLetter) + QLatin1Char(')'));
            },
            kPageTimeout))
            << now.group.toStdString() << " / " << now.focused.toStdString();
        EXPECT_TRUE(now.group.contains(QStringLiteral(" Opciones: A) ")));
        EXPECT_TRUE(now.group.contains(QStringLiteral(", B) ")));
        EXPECT_EQ(now.focusedChecked, checked);
        EXPECT_TRUE(focusIn(answers));
    };

    expectArrival("opening", u'A', false);
    const qint16 first = program.model().currentQuestion;
    press(Qt::Key_B);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(*answers).focusedChecked; }, kPageTimeout));
    EXPECT_TRUE(heard(*answers).focused.startsWith(QStringLiteral("B)")));

    press(Qt::Key_Right, Qt::AltModifier);
    ASSERT_NE(program.model().currentQuestion, first);
    expectArrival("Alt+Right", u'A', false);
    press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(program.model().currentQuestion, first);
    expectArrival("Alt+Left, to the answered question", u'B', true);

    // Browsing the section list keeps the focus there; the question is named all the same.
    sections->setFocus();
    press(Qt::Key_C);
    ASSERT_EQ(sections->currentText(), QStringLiteral("Ciencias naturales"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString text = stemText(*stem);
            return !text.isEmpty() && heard(*answers).group.startsWith(text);
        },
        kPageTimeout));
    EXPECT_TRUE(focusIn(sections));
}

// A reading text has no options: the notice says the text and the grid keeps the focus.
TEST(ExamKeyboard, ArrivingAtAReadingTextSaysItsText) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo con textos.kgu")));
    ASSERT_TRUE(program.loadedAnswerView());
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    auto* stem = window->findChild<HtmlView*>(QStringLiteral("webExplorador"));
    auto* notice = window->findChild<QLabel*>(QStringLiteral("lblAviso"));
    ASSERT_TRUE(grid && stem && notice);
    QModelIndex reading;
    for (int row = 0; row < grid->model()->rowCount() && !reading.isValid(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex cell = grid->model()->index(row, column);
            if (cell.data().toString() == QStringLiteral("P")) {
                reading = cell;
                break;
            }
        }
    }
    ASSERT_TRUE(reading.isValid());

    grid->setFocus();
    const QRect gridPlace = grid->geometry();
    const QWidget* answers = window->findChild<HtmlView*>(QStringLiteral("webExplorador2"));
    const QRect answersPlace = answers->geometry();
    grid->setCurrentIndex(reading);
    press(Qt::Key_Return);
    QString text;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            text = stemText(*stem);
            return !text.isEmpty() && notice->text() == text;
        },
        kPageTimeout))
        << notice->text().toStdString() << " / " << text.toStdString();
    EXPECT_TRUE(focusIn(grid));
    // The reader gets the whole text; the window keeps its shape, the notice one line high.
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(heard->text(QAccessible::Name), text);
    EXPECT_GT(notice->fontMetrics().horizontalAdvance(text), notice->width()) << "a long text";
    EXPECT_LT(notice->height(), 2 * notice->fontMetrics().height());
    EXPECT_EQ(grid->geometry(), gridPlace);
    EXPECT_EQ(answers->geometry(), answersPlace);

    // Moving on takes it away.
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->text() != text; }, kPageTimeout));
    EXPECT_NE(heard->text(QAccessible::Name), text);
}

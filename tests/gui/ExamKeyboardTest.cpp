// A question worked by keyboard alone in the real exam window: Tab out of the grid to the
// answer view, a letter key, Alt+Right; the page's own button writes the answer file. The
// letters of the options answer from the section list too, whose arrows still pick sections.

#include "pages/ui/HtmlView.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

// Waits until the view shows the page last asked of it, whose options a letter then chooses.
bool pageShown(const HtmlView* view) {
    return waitUntil([view] { return !view->betweenPages(); });
}

// Waits until the file holds exactly those bytes: it is written by the page's click.
bool fileHolds(const QString& path, const QByteArray& bytes) {
    return waitUntil([&] { return fileBytes(path) == bytes; });
}

// Opens the basic guide as a new session in the active exam window and gives its answer view
// once the first question has arrived and its options hold the focus; null when it does not.
HtmlView* openWithOptionsFocused(SampleProgram& program) {
    if (!program.openGuide(QStringLiteral("Ejemplo basico.kgu"))) {
        return nullptr;
    }
    HtmlView* answers = program.loadedAnswerView();
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    const bool arrived = answers && QTest::qWaitForWindowActive(window) &&
                         QTest::qWaitFor([&] { return focusIn(answers); }, kPageTimeout);
    return arrived ? answers : nullptr;
}

} // namespace

TEST(ExamKeyboard, AWholeQuestionByKeyboardWritesTheAnswerFile) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    HtmlView* answers = openWithOptionsFocused(program);
    ASSERT_TRUE(answers) << "the first question takes the focus as it arrives";
    QWidget* window = program.flow->examWindow();
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    auto* stem = window->findChild<HtmlView*>(QStringLiteral("webExplorador"));
    ExamModel& model = program.model();

    // The arrows in the section list pick the sections after the whole guide in turn; the
    // first question of the one chosen shows.
    sections->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(sections->currentText(), QStringLiteral("Ciencias naturales"));
    // Both pages of the question, for a Tab into a page that is still loading is lost.
    ASSERT_TRUE(pageShown(stem) && pageShown(answers));
    const qint16 first = model.currentQuestion;
    const QString answerFile = program.answerFilePath();
    ASSERT_FALSE(QFile::exists(answerFile));

    press(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(grid));
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusIn(stem)) << "Tab leaves the grid";
    // The page on show decides when Tab leaves it: the stem page has nothing to stop at.
    press(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusIn(answers); }, kPageTimeout))
        << "the focus is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "no widget");

    press(Qt::Key_C);
    ASSERT_TRUE(fileHolds(answerFile, "C\r\n")) << fileBytes(answerFile).toStdString();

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

// Tab to "Subáreas", Down, Alt+Right, then C: the letter answers the question on show and the
// section stays; in the list's drop-down a letter closes it and answers as well.
TEST(ExamKeyboard, AnswerLettersInTheSectionListAnswerTheQuestionOnShow) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    HtmlView* answers = openWithOptionsFocused(program);
    ASSERT_TRUE(answers);
    QWidget* window = program.flow->examWindow();
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    auto* mark = window->findChild<QCheckBox*>(QStringLiteral("chkMarcar"));
    ExamModel& model = program.model();

    mark->setFocus(); // the last stop: Tab goes round to the section list
    press(Qt::Key_Tab);
    ASSERT_TRUE(focusIn(sections));
    const int firstSection = sections->currentIndex();
    press(Qt::Key_Down);
    ASSERT_EQ(sections->currentIndex(), firstSection + 1);
    const QString section = sections->currentText();
    ASSERT_TRUE(pageShown(answers));
    press(Qt::Key_Right, Qt::AltModifier);
    ASSERT_TRUE(pageShown(answers));
    ASSERT_TRUE(focusIn(sections)) << "the list keeps the keyboard";
    const qint16 shown = model.currentQuestion;
    const QString answerFile = program.answerFilePath();

    press(Qt::Key_C); // lower case: no Shift
    ASSERT_TRUE(fileHolds(answerFile, "C\r\n")) << fileBytes(answerFile).toStdString();
    EXPECT_EQ(sections->currentText(), section);
    EXPECT_EQ(model.currentQuestion, shown);

    sections->setFocus();
    sections->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sections->view()->window()));
    QTest::keyClick(sections->view(), Qt::Key_D, Qt::ShiftModifier);
    ASSERT_TRUE(fileHolds(answerFile, "D\r\n")) << fileBytes(answerFile).toStdString();
    EXPECT_FALSE(sections->view()->isVisible());
    EXPECT_EQ(sections->currentText(), section);
    EXPECT_EQ(model.currentQuestion, shown);
    // The drop-down gives the keyboard back to the window, its chosen option in focus.
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow() && focusIn(answers); }));

    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(model.answers[shown].answered);
    EXPECT_EQ(model.answers[shown].lastAnswer, QStringLiteral("D"));
    EXPECT_EQ(sections->currentText(), section);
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

// Each arrival names the options' group by where the question stands, the stem and the options
// with their letters, shows where it stands in the status bar, and puts the focus on the chosen
// option, or the first; a letter key moves the focus to its option.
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
    auto* position = window->findChild<QLabel*>(QStringLiteral("lblPosicion"));
    ASSERT_TRUE(position);

    // Waits for the arrival of the question on show and checks what is heard of it.
    const auto expectArrival = [&](const char* move, const QString& where, QChar focusedLetter,
                                   bool checked) {
        SCOPED_TRACE(move);
        Heard now;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                now = heard(*answers);
                const QString text = stemText(*stem);
                return !text.isEmpty() &&
                       now.group.startsWith(where + QStringLiteral(". ") + text) &&
                       now.focused.startsWith(QString(focusedLetter) + QLatin1Char(')'));
            },
            kPageTimeout))
            << now.group.toStdString() << " / " << now.focused.toStdString();
        EXPECT_EQ(position->text(), where);
        EXPECT_TRUE(now.group.contains(QStringLiteral(" Opciones: A) ")));
        EXPECT_TRUE(now.group.contains(QStringLiteral(", B) ")));
        EXPECT_EQ(now.focusedChecked, checked);
        EXPECT_TRUE(focusIn(answers));
    };

    expectArrival("opening", QStringLiteral("Pregunta 1 de 22"), u'A', false);
    const qint16 first = program.model().currentQuestion;
    press(Qt::Key_B);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(*answers).focusedChecked; }, kPageTimeout));
    EXPECT_TRUE(heard(*answers).focused.startsWith(QStringLiteral("B)")));

    press(Qt::Key_Right, Qt::AltModifier);
    ASSERT_NE(program.model().currentQuestion, first);
    expectArrival("Alt+Right", QStringLiteral("Pregunta 2 de 22"), u'A', false);
    press(Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(program.model().currentQuestion, first);
    expectArrival("Alt+Left, to the answered question", QStringLiteral("Pregunta 1 de 22"), u'B',
                  true);

    // Browsing the section list keeps the focus there; the question is named all the same, its
    // place counted among the section's questions only.
    sections->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(sections->currentText(), QStringLiteral("Ciencias naturales"));
    // The section's questions are the guide's 11th to 21st.
    const QString inSection = QStringLiteral("Pregunta 1 de 11 (número 11)");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QString text = stemText(*stem);
            return !text.isEmpty() &&
                   heard(*answers).group.startsWith(inSection + QStringLiteral(". ") + text);
        },
        kPageTimeout))
        << heard(*answers).group.toStdString();
    EXPECT_EQ(position->text(), inSection);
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
    // A reading text other than the item on show, whose own arrival may still be under way and
    // would say the same text.
    QModelIndex reading;
    const ExamModel& model = program.model();
    for (int row = 0; row < grid->model()->rowCount() && !reading.isValid(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex cell = grid->model()->index(row, column);
            const bool onShow = row == model.currentRow && column == model.currentColumn;
            if (cell.data().toString() == QStringLiteral("P") && !onShow) {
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

// Entering the grid gives a reader its current cell with its state as the one focused; each
// arrow gives the one cell it lands on with its state, never a bare number.
TEST(ExamKeyboard, TheGridSaysTheCellItLandsOnWithItsState) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    HtmlView* answers = openWithOptionsFocused(program);
    ASSERT_TRUE(answers);
    QWidget* window = program.flow->examWindow();
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    press(Qt::Key_B);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(*answers).focusedChecked; }, kPageTimeout));
    press(Qt::Key_Right, Qt::AltModifier); // records B for question 1, shows question 2
    ASSERT_TRUE(pageShown(answers));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->currentIndex().column() == 1; }, 1000));

    // What a reader finds focused in the grid: one cell, by its name.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(readable);
    const auto focusedCell = [readable]() -> QString {
        QAccessibleInterface* cell = readable->focusChild();
        if (!cell || cell->role() != QAccessible::ListItem || !cell->state().focused) {
            return QStringLiteral("(no cell)");
        }
        return cell->text(QAccessible::Name);
    };
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedCell(), QStringLiteral("Pregunta 2, no contestada, seleccionada"));
    const struct {
        Qt::Key key;
        QString said;
    } moves[] = {
        {Qt::Key_Left, QStringLiteral("Pregunta 1, contestada, B")},
        {Qt::Key_Down, QStringLiteral("Pregunta 5, no contestada")},
        {Qt::Key_Right, QStringLiteral("Pregunta 6, no contestada")},
        {Qt::Key_Up, QStringLiteral("Pregunta 2, no contestada, seleccionada")},
    };
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(focusedCell(), move.said);
    }
}

// A letter whose option has the focus already moves no focus a reader would follow: the notice
// confirms it. A letter that moves the focus is said by its option alone.
TEST(ExamKeyboard, ALetterIsConfirmedAlsoWhenItsOptionHasTheFocus) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    HtmlView* answers = openWithOptionsFocused(program);
    ASSERT_TRUE(answers);
    auto* notice = program.flow->examWindow()->findChild<QLabel*>(QStringLiteral("lblAviso"));
    ASSERT_TRUE(notice);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return heard(*answers).focused.startsWith("A)"); }, kPageTimeout));

    press(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->text() == QStringLiteral("A, seleccionada"); },
                                kPageTimeout))
        << notice->text().toStdString();
    EXPECT_TRUE(heard(*answers).focusedChecked);

    press(Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const Heard now = heard(*answers);
            return now.focused.startsWith("C)") && now.focusedChecked;
        },
        kPageTimeout));
    EXPECT_EQ(notice->text(), QStringLiteral("A, seleccionada")) << "the option said it";

    press(Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->text() == QStringLiteral("C, seleccionada"); },
                                kPageTimeout))
        << notice->text().toStdString();
}

// A session resumed from the session dialog says so, with where it resumes and the section it
// is filtered by, before its first question; the next arrival says only where it stands.
TEST(ExamKeyboard, AResumedSessionSaysWhereItResumes) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    HtmlView* answers = openWithOptionsFocused(program);
    ASSERT_TRUE(answers);
    QWidget* window = program.flow->examWindow();
    auto* sections = window->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    sections->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(sections->currentText(), QStringLiteral("Ciencias naturales"));
    ASSERT_TRUE(pageShown(answers));
    press(Qt::Key_Right, Qt::AltModifier);
    const QString second = QStringLiteral("Pregunta 2 de 11 (número 12). ");
    ASSERT_TRUE(waitUntil([&] { return heard(*answers).group.startsWith(second); }))
        << heard(*answers).group.toStdString();

    program.flow->openSessionDialog(SessionDialogMode::Save);
    auto* dialog = window->findChild<QWidget*>(QStringLiteral("frmSalvarCargar"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->findChild<QLineEdit*>(QStringLiteral("txtNombreArchivo"))
        ->setText(QStringLiteral("tarde"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAceptar")),
                      Qt::LeftButton);
    program.flow->openSessionDialog(SessionDialogMode::Load);
    auto* saved = dialog->findChild<QListWidget*>(QStringLiteral("lstListaArchivos"));
    ASSERT_EQ(saved->count(), 1);
    saved->setCurrentRow(0);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAceptar")),
                      Qt::LeftButton);
    ASSERT_TRUE(program.model().resumingSession);

    ASSERT_TRUE(waitUntil([&] { return heard(*answers).group.startsWith("Sesión reanudada"); }))
        << heard(*answers).group.toStdString();
    EXPECT_TRUE(heard(*answers).group.startsWith(
        QStringLiteral("Sesión reanudada en la pregunta 2, sección: Ciencias naturales. ") +
        second))
        << heard(*answers).group.toStdString();
    // The status bar names the guide, not only the session's file.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblGuia"))->text(),
              QStringLiteral("Guía: Ejemplo basico · Sesión: tarde.kse"));
    press(Qt::Key_Right, Qt::AltModifier);
    const QString third = QStringLiteral("Pregunta 3 de 11 (número 13). ");
    ASSERT_TRUE(waitUntil([&] { return heard(*answers).group.startsWith(third); }))
        << heard(*answers).group.toStdString();
}

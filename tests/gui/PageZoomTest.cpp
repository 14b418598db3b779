// The exam's page zoom as a student uses it: the keys and Ctrl+wheel zoom the question and its
// options together and say so, the zoom chosen is the next exam's, and a large desktop font
// reaches the pages and the section list.

#include "assembly/ui/ExamWindow.h"
#include "pages/ui/HtmlView.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/RunningProgram.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo basico.kgu");

int zoomOf(const HtmlView* view) {
    return qRound(view->zoomFactor() * 100);
}

// The application's font for the life of a test, as the desktop sets it.
struct DesktopFont {
    explicit DesktopFont(double points) : previous(QApplication::font()) {
        QFont font = previous;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(previous); }
    QFont previous;
};

} // namespace

TEST(PageZoom, TheKeysAndTheWheelZoomBothPagesTogetherAndTheNextExamStartsThere) {
    SampleProgram program;
    const ProgramFolders folders = program.folders();
    {
        ASSERT_TRUE(program.openGuide(kGuide));
        HtmlView* answers = program.loadedAnswerView();
        ASSERT_TRUE(answers);
        ExamWindow* window = program.flow->examWindow();
        auto* stem = child<HtmlView>(window, "webExplorador");
        auto* notice = child<QLabel>(window, "lblAviso");
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(zoomOf(answers), 100) << "the test's desktop font is no larger than the pages'";
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int zoom;
        } steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 110},
            {Qt::Key_Equal, Qt::ControlModifier, 125},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 150},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
            {Qt::Key_Minus, Qt::ControlModifier, 150},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 125},
            {Qt::Key_0, Qt::ControlModifier, 100},
            {Qt::Key_Plus, Qt::ControlModifier, 110},
        };
        for (const auto& step : steps) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            QTest::keyClick(focus, step.key, step.modifiers);
            EXPECT_EQ(zoomOf(answers), step.zoom) << step.zoom;
            EXPECT_EQ(zoomOf(stem), step.zoom) << "both pages at one zoom";
            EXPECT_EQ(notice->text(), QStringLiteral("Zoom %1 %").arg(step.zoom));
        }

        // A notch of the wheel with Ctrl held over a page, as the engine's own widget gets it.
        QWidget* page = stem->focusProxy();
        ASSERT_TRUE(page);
        QWheelEvent wheel(QPointF(10, 10), page->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
        EXPECT_EQ(zoomOf(stem), 125);
        EXPECT_EQ(zoomOf(answers), 125);
        program.flow.reset(); // the program ends
    }

    RunningProgram next(folders.writable);
    ASSERT_TRUE(openGuideAsNewSession(next.flow, kGuide))
        << next.messages->texts().join('|').toStdString();
    ExamWindow* window = next.flow.examWindow();
    EXPECT_EQ(zoomOf(child<HtmlView>(window, "webExplorador")), 125);
    EXPECT_EQ(zoomOf(child<HtmlView>(window, "webExplorador2")), 125);
}

// At an 18-point desktop font the pages start at the zoom of that font, and the section list
// shows its longest name whole.
TEST(PageZoom, ALargeDesktopFontReachesThePagesAndTheSectionList) {
    const DesktopFont large(18);
    SampleProgram program;
    ASSERT_TRUE(program.openGuide(kGuide));
    HtmlView* answers = program.loadedAnswerView();
    ASSERT_TRUE(answers);
    ExamWindow* window = program.flow->examWindow();
    EXPECT_EQ(zoomOf(answers), 175);
    EXPECT_EQ(zoomOf(child<HtmlView>(window, "webExplorador")), 175);

    auto* sections = child<QComboBox>(window, "cmbSecciones");
    // The student drags the column narrow.
    auto* columns = window->findChild<QSplitter*>();
    ASSERT_TRUE(columns);
    columns->setSizes({100, 600, 400});
    QApplication::processEvents();
    ASSERT_GE(sections->count(), 2);
    int longest = 0;
    for (int i = 0; i < sections->count(); ++i) {
        longest =
            std::max(longest, sections->fontMetrics().horizontalAdvance(sections->itemText(i)));
    }
    EXPECT_GE(sections->width(), sections->sizeHint().width()) << "never squeezed below a name";
    EXPECT_GT(sections->sizeHint().width(), longest);
    EXPECT_EQ(sections->view()->textElideMode(), Qt::ElideNone);
}

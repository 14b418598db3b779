// The help as a screen reader meets it: a read-only text that has the focus on opening, read by
// the lines on screen, with H and Shift+H going from heading to heading and Escape closing it.

#include "shell/ui/HelpWindow.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Long enough to take several lines, each of them different.
QString longParagraph() {
    QStringList sentences;
    for (int i = 1; i <= 40; ++i) {
        sentences.append(QStringLiteral("Frase número %1 del párrafo.").arg(i));
    }
    return sentences.join(QLatin1Char(' '));
}

const QString kLongParagraph = longParagraph();

class HelpReading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("ayuda.hlp"));
        writeLines(path,
                   {QStringLiteral("<html><body><h1>Ayuda de práctica</h1>"),
                    QStringLiteral("<p>") + kLongParagraph + QStringLiteral("</p>"),
                    QStringLiteral("<p><a href=\"#monitor\">Ir al monitor</a></p>"),
                    QStringLiteral("<h2>Cómo responder</h2><p>Con la letra.</p>"),
                    QStringLiteral("<h2><a name=\"monitor\"></a>El monitor</h2>"),
                    QStringLiteral("<p>Cuenta lo hecho.</p>"), QStringLiteral("</body></html>")});
        ASSERT_TRUE(help.showFile(path));
        help.show();
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        text = child<QTextBrowser>(&help, "txtAyuda");
        reader = QAccessible::queryAccessibleInterface(text);
    }

    // The line the caret is on, as a screen reader asks for it.
    QString lineAtCaret() const {
        QAccessibleTextInterface* lines = reader->textInterface();
        int start = 0;
        int end = 0;
        return lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    }

    QString noticeHeard() {
        return QAccessible::queryAccessibleInterface(child<QLabel>(&help, "lblAviso"))
            ->text(QAccessible::Name);
    }

    QTemporaryDir folder;
    HelpWindow help;
    QTextBrowser* text = nullptr;
    QAccessibleInterface* reader = nullptr;
};

} // namespace

TEST_F(HelpReading, OpensAsReadOnlyTextReadLineByLine) {
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(reader->role(), QAccessible::EditableText) << "text, not a label";
    EXPECT_TRUE(reader->state().readOnly);
    QAccessibleTextInterface* lines = reader->textInterface();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->text(0, lines->characterCount()), text->toPlainText());
    EXPECT_EQ(lineAtCaret(), QStringLiteral("Ayuda de práctica"));

    // The long paragraph is read as the lines it takes on screen, one after the other.
    QTest::keyClick(text, Qt::Key_Down);
    const QString first = lineAtCaret();
    EXPECT_TRUE(kLongParagraph.startsWith(first)) << first.toStdString();
    EXPECT_LT(first.size(), kLongParagraph.size());
    QTest::keyClick(text, Qt::Key_Down);
    const QString second = lineAtCaret();
    EXPECT_NE(second, first);
    EXPECT_TRUE(kLongParagraph.contains(first + QLatin1Char(' ') + second)) << second.toStdString();
    int start = 0;
    int end = 0;
    EXPECT_EQ(
        lines->textBeforeOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed(),
        first);
}

TEST_F(HelpReading, HGoesFromHeadingToHeadingAndSaysIt) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        QString line;
        QString heard;
    } steps[] = {
        {Qt::NoModifier, "Cómo responder", "Título de nivel 2: Cómo responder"},
        {Qt::NoModifier, "El monitor", "Título de nivel 2: El monitor"},
        {Qt::NoModifier, "El monitor", "No hay más títulos después."},
        {Qt::ShiftModifier, "Cómo responder", "Título de nivel 2: Cómo responder"},
        {Qt::ShiftModifier, "Ayuda de práctica", "Título de nivel 1: Ayuda de práctica"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(text, Qt::Key_H, step.modifiers);
        EXPECT_EQ(lineAtCaret(), step.line);
        EXPECT_EQ(noticeHeard(), step.heard);
    }
}

// Tab says the link it reaches; the contents' links lead the caret to their heading, which is
// said.
TEST_F(HelpReading, ALinkInThePageTakesTheCaretToItsPlace) {
    QTest::keyClick(text, Qt::Key_Tab);
    ASSERT_EQ(text->textCursor().selectedText(), QStringLiteral("Ir al monitor"));
    EXPECT_EQ(noticeHeard(), QStringLiteral("Enlace: Ir al monitor"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(lineAtCaret(), QStringLiteral("El monitor"));
    EXPECT_EQ(noticeHeard(), QStringLiteral("Título de nivel 2: El monitor"));
}

TEST_F(HelpReading, EscapeClosesIt) {
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

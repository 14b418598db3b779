/*
 * Shows a rich-text page that a screen reader can walk line by line, and moves the caret by
 * headings and links. The ReadableDocument constructor registers documentInterface() with
 * QAccessible, which calls it when a reader needs the widget's interface and gets a
 * DocumentInterface. Both sides share the text edit's own caret: keys, links and reader requests
 * move it, and its change signal sends the caret event back to the reader. Offsets are document
 * positions from 0 to characterCount(), and lineAt() turns them into lines as laid out.
 */
#include "platform/ui/ReadableDocument.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace talvoro {

namespace {

// The view as read-only text for a screen reader, its lines being the lines on screen. (Qt
// offers a read-only text view as a label, which readers neither enter nor follow.)
class DocumentInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role says editable text and state() adds that it is read-only. The two belong together:
    // with the role alone a reader would present the page as a field to type in.
    explicit DocumentInterface(QTextEdit* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast has to come before the pointer turns into void*: the text interface is the
            // second base and lies at another address than the object's start, so a plain "this"
            // would give Qt a wrong pointer.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        // The value is the whole page; the name, the description and the other kinds come from the
        // widget's own properties.
        return type == QAccessible::Value ? view()->toPlainText() : QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override {
        QTextCursor range(view()->document());
        // QTextCursor refuses a position outside the document and stays where it was, hence the
        // bounds here and in the methods below.
        range.setPosition(qBound(0, startOffset, characterCount()));
        range.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
        QString text = range.selectedText();
        // selectedText() marks paragraph ends and forced line breaks with Unicode separators. Each
        // is swapped for one newline, so the length stays the same and offsets still match the
        // document.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }

    // Qt also counts the separator that closes the last paragraph; without it the count is the
    // last position a cursor can take. For the paragraphs "Uno" and "Dos" Qt counts 8 and this
    // gives 7.
    int characterCount() const override { return view()->document()->characterCount() - 1; }

    int cursorPosition() const override { return view()->textCursor().position(); }

    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(qBound(0, position, characterCount()));
        view()->setTextCursor(cursor);
    }

    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = view()->textCursor();
        // A text cursor holds one selection, so index 0 is the only one there is; another index,
        // or no selection, yields the empty range 0 to 0.
        const bool any = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = any ? cursor.selectionStart() : 0;
        *endOffset = any ? cursor.selectionEnd() : 0;
    }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) {
            return;
        }
        QTextCursor cursor = view()->textCursor();
        // The first call drops the anchor at the start and the second drags the caret to the end,
        // so the caret finishes at endOffset.
        cursor.setPosition(qBound(0, startOffset, characterCount()));
        cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            QTextCursor cursor = view()->textCursor();
            cursor.clearSelection();
            view()->setTextCursor(cursor);
        }
    }

    QRect characterRect(int offset) const override {
        QTextCursor at(view()->document());
        at.setPosition(qBound(0, offset, characterCount()));
        // cursorRect() gives the thin caret in viewport coordinates. It is widened to the advance
        // of the character there, or to 1 pixel at the end of the text where there is none, and
        // then moved to screen coordinates, which accessibility clients work in.
        QRect rect = view()->cursorRect(at);
        const QString character = text(offset, offset + 1);
        rect.setWidth(qMax(1, QFontMetrics(at.charFormat().font()).horizontalAdvance(character)));
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        Q_UNUSED(endIndex);
        QTextCursor at(view()->document());
        at.setPosition(qBound(0, startIndex, characterCount()));
        const QRect rect = view()->cursorRect(at);
        if (!view()->viewport()->rect().contains(rect)) {
            QScrollBar* bar = view()->verticalScrollBar();
            // The rectangle's top is measured from the top of the visible part, so adding it to
            // the scroll value brings that line to the top: with the bar at 300, a line at 450
            // gives 750 and one at -40 gives 260. The bar itself stops at its ends.
            bar->setValue(bar->value() + rect.top());
        }
    }

    // One look for the whole text: the reader learns nothing from the page's colours.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        // Characters, words and sentences can be found in the plain text, which Qt's base class
        // does; wrapped lines exist only in the layout.
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        lineAt(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        }
        lineAt(offset, startOffset, endOffset);
        if (*startOffset == 0) {
            *endOffset = 0;
            return QString();
        }
        lineAt(*startOffset - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        }
        lineAt(offset, startOffset, endOffset);
        // A line's end is exclusive and so is the next line's first offset. When it reaches the
        // end of the text there is no next line, and the answer is an empty range there.
        if (*endOffset >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return QString();
        }
        lineAt(*endOffset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

private:
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }

    // The line on screen that holds the offset, with the paragraph's end after its last line.
    void lineAt(int offset, int* startOffset, int* endOffset) const {
        const int count = characterCount();
        const QTextBlock block = view()->document()->findBlock(qBound(0, offset, count));
        const QTextLine line = block.layout()
                                   ? block.layout()->lineForTextPosition(offset - block.position())
                                   : QTextLine();
        // A paragraph that has not been laid out has no lines yet, so the whole of it counts as
        // one.
        if (!line.isValid()) {
            *startOffset = block.position();
            *endOffset = qMin(block.position() + block.length(), count);
            return;
        }
        *startOffset = block.position() + line.textStart();
        // The last line takes in the paragraph separator, so that its end is the start of the next
        // paragraph. Otherwise the end would fall on the separator, which is still on the same
        // line, and textAfterOffset() would return that line again. "Uno" and "Dos" give 0 to 4
        // and 4 to 7, the latter cut from 8 by the count.
        const bool last = line.lineNumber() == block.layout()->lineCount() - 1;
        *endOffset = last ? qMin(block.position() + block.length(), count)
                          : *startOffset + line.textLength();
    }
};

QAccessibleInterface* documentInterface(const QString& className, QObject* object) {
    // The class name has to match before the cast to QTextEdit is valid. For other objects the
    // null result lets Qt go on to its other factories. Qt takes ownership of the interface
    // returned.
    if (className == QLatin1String(ReadableDocument::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new DocumentInterface(static_cast<QTextEdit*>(object));
    }
    return nullptr;
}

// A heading as a reader hears it on arriving there; other text as it stands.
QString placeInWords(const QTextBlock& block) {
    const int level = block.blockFormat().headingLevel();
    // Level 0 is ordinary text. The paragraph's words go in by the last arg(), so a "%1" among
    // them is left as it stands.
    return level > 0
               ? QStringLiteral("Título de nivel %1: %2").arg(level).arg(block.text().trimmed())
               : block.text().trimmed();
}

// The paragraph that holds the anchor of that name; invalid when the page has none.
QTextBlock anchorBlock(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Anchor names belong to the character format of a piece of text, not to the paragraph, so
        // the pieces are searched one by one; the first match in page order wins.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (piece.fragment().charFormat().anchorNames().contains(name)) {
                return block;
            }
        }
    }
    return QTextBlock();
}

} // namespace

ReadableDocument::ReadableDocument(QWidget* parent) : QTextBrowser(parent) {
    // A static initialiser runs once, so the factory is registered a single time however many
    // pages are created.
    static const bool installed = [] {
        QAccessible::installFactory(documentInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Keyboard selection is what gives the page a caret that the arrow keys move; with the browser
    // flags alone they would just scroll, and no caret events would follow.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setAccessibleDescription(QStringLiteral("Flechas: línea por línea. H: título siguiente. "
                                            "Mayúsculas+H: título anterior."));
    // Readers follow the caret by its events, sent for every move however it is made.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        QAccessibleTextCursorEvent moved(this, textCursor().position());
        QAccessible::updateAccessibility(&moved);
    });
    // A link to a place in the page (the contents) takes the caret there, and says where.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Only a link such as "#uso", with neither scheme nor path, names a place in this page.
        // For others the block stays invalid and neither the caret nor the announcement is
        // touched.
        const QTextBlock target = link.scheme().isEmpty() && link.path().isEmpty()
                                      ? anchorBlock(*document(), link.fragment())
                                      : QTextBlock();
        if (target.isValid()) {
            setTextCursor(QTextCursor(target));
            emit placeSaid(placeInWords(target));
        }
    });
}

void ReadableDocument::showPage(const QString& html) {
    setHtml(html);
    moveCursor(QTextCursor::Start);
}

bool ReadableDocument::goToHeading(bool forward) {
    QTextBlock block = textCursor().block();
    do {
        // The step comes before the test, so a heading that already holds the caret is passed over
        // and repeated presses of H advance. From the text under a heading, going back reaches
        // that heading first.
        block = forward ? block.next() : block.previous();
    } while (block.isValid() && block.blockFormat().headingLevel() == 0);
    // Running off either end leaves the caret where it was; only the announcement tells the user.
    if (!block.isValid()) {
        emit placeSaid(forward ? QStringLiteral("No hay más títulos después.")
                               : QStringLiteral("No hay más títulos antes."));
        return false;
    }
    setTextCursor(QTextCursor(block));
    emit placeSaid(placeInWords(block));
    return true;
}

// Tab goes from link to link inside the page; the reader is told which link it is on.
bool ReadableDocument::focusNextPrevChild(bool next) {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    // The browser selects the link it moves to. When Tab leaves the page instead, the focus is
    // gone and an old selection must not be announced.
    if (moved && hasFocus() && textCursor().hasSelection()) {
        emit placeSaid(QStringLiteral("Enlace: ") + textCursor().selectedText());
    }
    return moved;
}

void ReadableDocument::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_H &&
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        goToHeading(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

} // namespace talvoro

#pragma once

#include <QTextBrowser>

namespace talvoro {

// A read-only page of the program's own text (the help) that a screen reader reads as a
// document: a caret moves with the arrow keys and the reader says each line it reaches; H and
// Shift+H go to the next and the previous heading, and a link to a place in the page goes there;
// the words of the place reached it hands over to be announced (readers say nothing of a caret
// moved by a letter or a link). It is exposed as read-only text, not as a
// label, with its lines as laid out.
class ReadableDocument : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReadableDocument(QWidget* parent = nullptr);

    // Shows the page with the caret at its start.
    void showPage(const QString& html);
    // Puts the caret at the start of the next (or the previous) heading; false when none is left.
    bool goToHeading(bool forward);

signals:
    // The heading reached ("Título de nivel 2: …") by H or by a link of the page's contents,
    // that there is none further, or the link that Tab reached ("Enlace: …").
    void placeSaid(const QString& words);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace talvoro

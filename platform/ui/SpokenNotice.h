#pragma once

#include <QLabel>

class QComboBox;

namespace talvoro {

// A line that confirms what the student just did ("marcada", the section chosen) and that a
// screen reader speaks as it changes, wherever the focus is: it is exposed as a notification,
// which readers announce each time one shows. Its text is plain text, never markup. The reader
// gets the whole text; the eye gets one line, cut short with an ellipsis, so a long text never
// grows or squeezes the window.
class SpokenNotice : public QLabel {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent = nullptr);

    void say(const QString& text);
    // Takes the notice away, from the eye and the reader alike (the student moved on).
    void withdraw();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The list's description follows its current entry, so a reader meeting the closed list says
// the choice as well as the list's label.
void describeCurrentChoice(QComboBox& list);

} // namespace talvoro

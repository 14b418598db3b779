#pragma once

#include <QWidget>

namespace talvoro {

class ReadableDocument;

// The help window: the program's help file, which holds HTML, read as a document from its
// start. Escape closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help file; false when it cannot be read.
    bool showFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReadableDocument* m_text;
};

} // namespace talvoro

#pragma once

#include <QDialog>
#include <QMessageBox>

class QLabel;
class QPlainTextEdit;

namespace talvoro {

// A message with its report below it: the text on top, every line of the report in a scrollable
// read-only view as plain text (however many there are, reached by Tab or Alt+L and read by a
// screen reader), and "Aceptar", which has the focus at first; Escape closes the dialog too.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const QString& text, const QStringList& lines, QWidget* parent = nullptr);
    void setIcon(QMessageBox::Icon icon);

private:
    QLabel* m_icon;
};

} // namespace talvoro

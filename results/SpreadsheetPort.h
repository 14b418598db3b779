#pragma once

// The spreadsheet application as the export drives it: exactly the operations the export needs.
// Rows and columns count from 1. Every operation throws SpreadsheetError when it fails (no
// application, the application closed, a sheet that does not exist), and the export then falls
// back to the text reports.

#include <QString>
#include <QVariant>
#include <QVector>
#include <stdexcept>

namespace talvoro {

class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One cell as the export writes it: an integer value becomes a number, a text stays text as it
// stands, an invalid (empty) QVariant writes nothing.
struct SpreadsheetCell {
    QVariant value;
    bool bold = false;
};
// Rows of cells, every row of the same width.
using SpreadsheetBlock = QVector<QVector<SpreadsheetCell>>;

class SpreadsheetSheet {
public:
    virtual ~SpreadsheetSheet() = default;
    virtual void setName(const QString& name) = 0;
    virtual void setVisible(bool visible) = 0;
    // Writes the block with its first cell at (row, column) into a sheet that is empty there.
    virtual void setBlock(int row, int column, const SpreadsheetBlock& block) = 0;
    // Fits the widths of columns first to last to what they hold.
    virtual void fitColumns(int first, int last) = 0;
};

class SpreadsheetPort {
public:
    virtual ~SpreadsheetPort() = default;
    virtual void createApplication() = 0;
    virtual void addWorkbook() = 0;
    // The workbook's worksheet by 1-based index; it lives as long as the port.
    virtual SpreadsheetSheet& worksheet(int index) = 0;
    virtual void setApplicationVisible(bool visible) = 0;
};

} // namespace talvoro

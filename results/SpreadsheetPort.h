#pragma once

// The spreadsheet application as the export drives it: exactly the operations the export needs.
// Rows and columns count from 1. Every operation returns a SpreadsheetFailure when it fails, its
// reason the backend's own words, and the export then falls back to the text reports.

#include "platform/Result.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace talvoro {

enum class SpreadsheetFailure {
    Missing,       // no spreadsheet program, or its module could not be loaded
    NotStarted,    // the program could not be started, or did not answer while it started
    NotResponding, // a call was not answered in time
    Refused,       // the program refused a call (the application closed, for instance)
    NoWorkbook,    // called before there was an application, a workbook or such a sheet
};

using SpreadsheetOutcome = Outcome<SpreadsheetFailure>;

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
    virtual SpreadsheetOutcome setName(const QString& name) = 0;
    virtual SpreadsheetOutcome setVisible(bool visible) = 0;
    // Writes the block with its first cell at (row, column) into a sheet that is empty there.
    virtual SpreadsheetOutcome setBlock(int row, int column, const SpreadsheetBlock& block) = 0;
    // Fits the widths of columns first to last to what they hold.
    virtual SpreadsheetOutcome fitColumns(int first, int last) = 0;
};

class SpreadsheetPort {
public:
    virtual ~SpreadsheetPort() = default;
    virtual SpreadsheetOutcome createApplication() = 0;
    virtual SpreadsheetOutcome addWorkbook() = 0;
    // The workbook's worksheet by 1-based index; it lives as long as the port.
    virtual Result<SpreadsheetSheet*, SpreadsheetFailure> worksheet(int index) = 0;
    virtual SpreadsheetOutcome setApplicationVisible(bool visible) = 0;
};

} // namespace talvoro

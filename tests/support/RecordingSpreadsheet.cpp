/*
 * Logs each call on the port and its sheets as a line of text and keeps what a successful call
 * would have set. Every operation goes first to perform, which counts it across the application
 * and all sheets and may return the scripted failure; the state changes only after a success, so a
 * refused call leaves it as it was. Sheets exist only once addWorkbook has succeeded.
 */
#include "tests/support/RecordingSpreadsheet.h"

namespace talvoro {

namespace {

QString cellName(int row, int column) {
    return QStringLiteral("(%1,%2)").arg(row).arg(column);
}

} // namespace

SpreadsheetOutcome RecordingSheet::setName(const QString& value) {
    SpreadsheetOutcome done =
        m_owner.perform(QStringLiteral("sheet %1 name %2").arg(m_index).arg(value));
    if (done) {
        name = value;
    }
    return done;
}

SpreadsheetOutcome RecordingSheet::setVisible(bool value) {
    SpreadsheetOutcome done =
        m_owner.perform(QStringLiteral("sheet %1 visible %2").arg(m_index).arg(value));
    if (done) {
        visible = value;
    }
    return done;
}

SpreadsheetOutcome RecordingSheet::setBlock(int row, int column, const SpreadsheetBlock& block) {
    // The width for the log is that of the first row, while the loops below follow each row's own
    // length.
    const int width = block.isEmpty() ? 0 : int(block.first().size());
    SpreadsheetOutcome done = m_owner.perform(QStringLiteral("sheet %1 block %2 %3x%4")
                                                  .arg(m_index)
                                                  .arg(cellName(row, column))
                                                  .arg(block.size())
                                                  .arg(width));
    if (!done) {
        return done;
    }
    for (int r = 0; r < block.size(); ++r) {
        for (int c = 0; c < block[r].size(); ++c) {
            // A cell without a value is skipped, so whatever an earlier block put there stays.
            if (block[r][c].value.isValid()) {
                cells[{row + r, column + c}] = {block[r][c].value, block[r][c].bold};
            }
        }
    }
    return done;
}

SpreadsheetOutcome RecordingSheet::fitColumns(int first, int last) {
    SpreadsheetOutcome done =
        m_owner.perform(QStringLiteral("sheet %1 fit %2-%3").arg(m_index).arg(first).arg(last));
    if (done) {
        for (int column = first; column <= last; ++column) {
            fittedColumns.append(column);
        }
    }
    return done;
}

SpreadsheetOutcome RecordingSpreadsheet::perform(const QString& operation) {
    operations.append(operation);
    // The list already holds this operation, so its size is the operation's number from 1; 0 never
    // matches. Just that one call fails, and later ones succeed again.
    if (operations.size() == failAtOperation) {
        return Failure<SpreadsheetFailure>{SpreadsheetFailure::Refused, QString(),
                                           QStringLiteral("scripted failure")};
    }
    return {};
}

SpreadsheetOutcome RecordingSpreadsheet::createApplication() {
    return perform(QStringLiteral("create application"));
}

SpreadsheetOutcome RecordingSpreadsheet::addWorkbook() {
    SpreadsheetOutcome done = perform(QStringLiteral("add workbook"));
    if (done) {
        for (int index = 1; index <= 3; ++index) {
            // A second call replaces the sheets, and pointers handed out by worksheet before it no
            // longer point to a live one.
            sheets[index] = std::make_unique<RecordingSheet>(*this, index);
        }
    }
    return done;
}

// The sheet stays owned by the map. Index 4, or any index before addWorkbook, fails with
// NoWorkbook, and the call is still counted.
Result<SpreadsheetSheet*, SpreadsheetFailure> RecordingSpreadsheet::worksheet(int index) {
    if (SpreadsheetOutcome done = perform(QStringLiteral("worksheet %1").arg(index)); !done) {
        return done.failure();
    }
    const auto found = sheets.find(index);
    if (found == sheets.end()) {
        return Failure<SpreadsheetFailure>{SpreadsheetFailure::NoWorkbook, QString(),
                                           QStringLiteral("no such worksheet")};
    }
    return found->second.get();
}

SpreadsheetOutcome RecordingSpreadsheet::setApplicationVisible(bool visible) {
    SpreadsheetOutcome done = perform(QStringLiteral("application visible %1").arg(visible));
    if (done) {
        applicationVisible = visible;
    }
    return done;
}

} // namespace talvoro

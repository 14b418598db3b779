#pragma once

// Comma-separated values as spreadsheets save them: comma, semicolon or tab between fields
// (whichever the first row uses most, or the one a first line "sep=;" names), fields in double
// quotes holding separators, line breaks and doubled quotes.

#include <QString>
#include <QStringList>
#include <QVector>

namespace talvoro {

struct CsvRow {
    int line = 0; // where the row starts, 1-based
    QStringList fields;
    bool oversized = false; // a field was longer than the limit; it holds only its start
};

struct CsvTable {
    QVector<CsvRow> rows;
    int unclosedQuoteLine = 0; // set when a quoted field runs to the end of the text
};

// The rows of the text. A field stops growing at fieldLimit characters, so an oversized one
// takes no more memory than that; its row says so.
CsvTable parseCsv(QStringView text, qsizetype fieldLimit);

} // namespace talvoro

#include "importer/CsvTable.h"

namespace talvoro {

namespace {

// The separator the first row uses most outside quotes; a comma when it uses none.
QChar separatorOf(const QString& text) {
    int counts[3] = {};
    const QChar candidates[3] = {u',', u';', u'\t'};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            break;
        }
        for (int i = 0; i < 3 && !quoted; ++i) {
            counts[i] += c == candidates[i];
        }
    }
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (counts[i] > counts[best]) {
            best = i;
        }
    }
    return candidates[best];
}

} // namespace

CsvTable parseCsv(const QString& text) {
    const QChar separator = separatorOf(text);
    CsvTable table;
    CsvRow row{1, {}};
    QString field;
    bool quoted = false;
    int line = 1;
    int quoteLine = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == u'\n' || (c == u'\r' && (i + 1 == n || text.at(i + 1) != u'\n'));
        if (quoted) {
            if (c == u'"' && i + 1 < n && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else if (c != u'\r') {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
            quoteLine = line;
        } else if (c == separator) {
            row.fields.append(field);
            field.clear();
        } else if (lineEnd) {
            row.fields.append(field);
            field.clear();
            table.rows.append(row);
            row = CsvRow{line + 1, {}};
        } else if (c != u'\r') {
            field += c;
        }
        line += lineEnd;
    }
    if (quoted) {
        table.unclosedQuoteLine = quoteLine;
    } else if (!field.isEmpty() || !row.fields.isEmpty()) {
        row.fields.append(field);
        table.rows.append(row);
    }
    return table;
}

} // namespace talvoro

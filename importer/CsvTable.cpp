#include "importer/CsvTable.h"

#include <optional>

namespace talvoro {

namespace {

// The separator the first row uses most outside quotes; a comma when it uses none.
QChar separatorOf(QStringView text) {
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

// A first line "sep=;" (spreadsheets write one for other spreadsheets) names the separator and
// is no row; `body` is set where the rows start.
std::optional<QChar> declaredSeparator(QStringView text, qsizetype& body) {
    constexpr qsizetype kEnd = 5; // "sep=" and the separator
    if (text.size() < kEnd || !text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const QStringView rest = text.sliced(kEnd);
    const qsizetype lineEnd =
        rest.startsWith(u"\r\n") ? 2 : (rest.startsWith(u'\n') || rest.startsWith(u'\r') ? 1 : 0);
    if (lineEnd == 0 && !rest.isEmpty()) {
        return std::nullopt;
    }
    body = kEnd + lineEnd;
    return text.at(kEnd - 1);
}

} // namespace

CsvTable parseCsv(QStringView text, qsizetype fieldLimit) {
    qsizetype start = 0;
    const std::optional<QChar> declared = declaredSeparator(text, start);
    const QChar separator = declared ? *declared : separatorOf(text);
    int line = declared ? 2 : 1;
    CsvTable table;
    CsvRow row{line, {}};
    QString field;
    bool quoted = false;
    int quoteLine = 0;
    const qsizetype n = text.size();
    // Adds to the field, or marks the row once the field has reached the limit.
    const auto add = [&](QChar c) {
        if (field.size() < fieldLimit) {
            field += c;
        } else {
            row.oversized = true;
        }
    };
    for (qsizetype i = start; i < n; ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == u'\n' || (c == u'\r' && (i + 1 == n || text.at(i + 1) != u'\n'));
        if (quoted) {
            if (c == u'"' && i + 1 < n && text.at(i + 1) == u'"') {
                add(c);
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else if (c != u'\r') {
                add(c);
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
            add(c);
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

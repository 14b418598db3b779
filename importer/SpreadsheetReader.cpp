/*
 * Reads a question bank from CSV text, one question per row. columnsOf maps the header's names to
 * column indexes, and readRow uses that map to check a row and offer it as a BankQuestion. A fault
 * in the header or an unclosed quote fails the whole file, while a fault in a row skips that row
 * alone. looksLikeSpreadsheet applies the same header test, so detection and reading agree on the
 * required columns.
 */
#include "importer/SpreadsheetReader.h"

#include "importer/CsvTable.h"
#include "importer/HtmlText.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace talvoro {

namespace {

// A header cell in lower case without accents or surrounding blanks.
QString columnKey(const QString& header) {
    QString key;
    // Decomposition splits "ó" into "o" and a combining mark, and the mark is dropped: " Sección "
    // becomes "seccion".
    for (const QChar c : header.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            key += c;
        }
    }
    return key;
}

struct Columns {
    int section = -1;
    int question = -1;
    int correct = -1;
    int points = -1;
    QVector<int> options; // by letter from A; -1 for a letter with no column
    QStringList missing;
};

Columns columnsOf(const QStringList& header) {
    Columns columns;
    QHash<QString, int> byKey;
    for (int i = 0; i < header.size(); ++i) {
        // When two headers give the same key, the later column replaces the earlier one.
        byKey.insert(columnKey(header.at(i)), i);
    }
    columns.section = byKey.value(QStringLiteral("seccion"), -1);
    columns.question = byKey.value(QStringLiteral("pregunta"), -1);
    columns.correct = byKey.value(QStringLiteral("correcta"), -1);
    columns.points = byKey.value(QStringLiteral("puntos"), -1);
    // Every letter gets a place so that the index stays equal to the letter: headers A, B and D
    // leave -1 at index 2 for C. Only the places after the last letter present are removed.
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        columns.options.append(byKey.value(QString(QChar(letter)), -1));
    }
    while (!columns.options.isEmpty() && columns.options.last() < 0) {
        columns.options.removeLast();
    }
    const std::pair<int, const char*> required[] = {{columns.question, "«pregunta»"},
                                                    {columns.options.value(0, -1), "«A»"},
                                                    {columns.options.value(1, -1), "«B»"},
                                                    {columns.correct, "«correcta»"}};
    for (const auto& [column, name] : required) {
        if (column < 0) {
            columns.missing.append(QString::fromUtf8(name));
        }
    }
    return columns;
}

QString cell(const CsvRow& row, int column) {
    // A column that is absent and a row too short to reach it both give an empty string, so
    // callers need only one test.
    return column >= 0 ? row.fields.value(column).trimmed() : QString();
}

bool isBlankRow(const CsvRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const QString& f) { return f.trimmed().isEmpty(); });
}

void readRow(const CsvRow& row, const Columns& columns, const QString& file, BankReading& reading) {
    if (row.oversized) {
        return reading.skipOversized(file, row.line);
    }
    BankQuestion question;
    const QString section = cell(row, columns.section);
    if (!section.isEmpty()) {
        question.category = {section};
    }
    question.file = file;
    question.line = row.line;
    const QString text = cell(row, columns.question);
    if (text.isEmpty()) {
        return reading.skip(file, row.line, QStringLiteral("no tiene texto de pregunta"));
    }
    question.stemHtml = plainTextToHtml(text);
    // Blank options at the end are dropped, so a row may use fewer than the header offers: with A
    // to E and D and E blank, 3 remain. A blank before the last filled one refuses the row below.
    int filled = int(columns.options.size());
    while (filled > 0 && cell(row, columns.options.at(filled - 1)).isEmpty()) {
        --filled;
    }
    const QString correct = cell(row, columns.correct).toUpper();
    // "c" is raised to "C" and gives 2. Longer text gives -1, and a letter at or past the filled
    // options is refused too. An empty cell passes, leaving every option at weight 0.
    const int correctIndex = correct.size() == 1 ? correct.at(0).unicode() - u'A' : -1;
    if (!correct.isEmpty() && (correctIndex < 0 || correctIndex >= filled)) {
        return reading.skip(
            file, row.line,
            QStringLiteral("su respuesta «%1» no es ninguna de sus opciones").arg(correct));
    }
    QVector<BankOption> options;
    for (int i = 0; i < filled; ++i) {
        const QString option = cell(row, columns.options.at(i));
        if (option.isEmpty()) {
            return reading.skip(
                file, row.line,
                QStringLiteral("su opción %1 está vacía").arg(QChar(char16_t(u'A' + i))));
        }
        options.append({plainTextToHtml(option), i == correctIndex ? kFullWeight : 0, QString()});
    }
    const QString points = cell(row, columns.points);
    // An empty cell leaves the points at the BankQuestion's own default.
    if (!points.isEmpty()) {
        bool ok = false;
        question.points = points.toInt(&ok);
        if (!ok || question.points < 1 || question.points > std::numeric_limits<qint16>::max()) {
            return reading.skip(
                file, row.line,
                QStringLiteral("sus puntos «%1» no son un número entero de 1 a 32767").arg(points));
        }
    }
    reading.offer(std::move(question), options);
}

} // namespace

bool looksLikeSpreadsheet(const QString& text) {
    // The header row, after the line naming the separator where there is one.
    const qsizetype firstEnd = text.indexOf(u'\n');
    const qsizetype secondEnd = firstEnd < 0 ? -1 : text.indexOf(u'\n', firstEnd + 1);
    // Only the first two lines are parsed, however long the text is. With fewer than two line
    // breaks the end is -1, and left then takes the whole text.
    const CsvTable table = parseCsv(QStringView(text).left(secondEnd), kMaxBankField);
    return !table.rows.isEmpty() && columnsOf(table.rows.first().fields).missing.isEmpty();
}

void readSpreadsheet(const QString& text, const QString& file, BankReading& reading) {
    const CsvTable table = parseCsv(text, reading.fieldLimit);
    // Checked before the columns, since an open quote can swallow the rows after it, the header
    // included.
    if (table.unclosedQuoteLine > 0) {
        reading.fileError = QStringLiteral("las comillas abiertas en la línea %1 no se cierran")
                                .arg(table.unclosedQuoteLine);
        return;
    }
    // A text without rows gives an empty header here, so it is reported as missing its columns.
    const Columns columns = columnsOf(table.rows.value(0).fields);
    if (!columns.missing.isEmpty()) {
        reading.fileError = QStringLiteral("su primera fila no nombra las columnas %1")
                                .arg(columns.missing.join(QStringLiteral(", ")));
        return;
    }
    // Row 0 is the header. Blank rows are passed over without a warning.
    for (int r = 1; r < table.rows.size() && !reading.stopped; ++r) {
        if (!isBlankRow(table.rows.at(r))) {
            readRow(table.rows.at(r), columns, file, reading);
        }
    }
}

} // namespace talvoro

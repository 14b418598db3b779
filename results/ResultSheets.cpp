#include "results/ResultSheets.h"

#include "results/ResultLabels.h"

namespace talvoro {

namespace {

constexpr int kColumnA = 1;
constexpr int kColumnB = 2;
constexpr int kColumnC = 3;
constexpr int kColumnE = 5;
// The rows the three total lines and the empty row after them take.
constexpr int kTotalsRows = 4;

// Collects a sheet's cells row by row and cuts them into blocks at every fit and every empty
// row.
class SheetBuilder {
public:
    void put(int row, int column, const QVariant& value, bool bold) {
        if (m_rows.size() < row) {
            m_rows.resize(row);
        }
        QVector<SpreadsheetCell>& cells = m_rows[row - 1];
        if (cells.size() < column) {
            cells.resize(column);
        }
        cells[column - 1] = {value, bold};
    }

    // Fits the columns to every row put so far.
    void fit(int first, int last) { m_fits.append({int(m_rows.size()), first, last}); }

    QVector<SheetBlock> blocks() const {
        QVector<SheetBlock> blocks;
        int row = 0;
        for (const Fit& fit : m_fits) {
            appendRows(blocks, row, fit.afterRow);
            // The fit follows the block of the rows just before it, or stands alone.
            if (blocks.isEmpty() || blocks.last().fitFirst != 0 ||
                blocks.last().firstRow + blocks.last().cells.size() - 1 != fit.afterRow) {
                blocks.append({fit.afterRow + 1, {}, 0, 0});
            }
            blocks.last().fitFirst = fit.first;
            blocks.last().fitLast = fit.last;
            row = fit.afterRow;
        }
        appendRows(blocks, row, int(m_rows.size()));
        return blocks;
    }

private:
    struct Fit {
        int afterRow;
        int first;
        int last;
    };

    // Rows from..to - 1 (0-based) as blocks of consecutive non-empty rows, each as wide as its
    // widest row.
    void appendRows(QVector<SheetBlock>& blocks, int from, int to) const {
        int row = from;
        while (row < to) {
            if (m_rows[row].isEmpty()) {
                ++row;
                continue;
            }
            SheetBlock block;
            block.firstRow = row + 1;
            int width = 0;
            for (; row < to && !m_rows[row].isEmpty(); ++row) {
                block.cells.append(m_rows[row]);
                width = qMax(width, int(m_rows[row].size()));
            }
            for (QVector<SpreadsheetCell>& cells : block.cells) {
                cells.resize(width);
            }
            blocks.append(std::move(block));
        }
    }

    QVector<QVector<SpreadsheetCell>> m_rows;
    QVector<Fit> m_fits;
};

// Three lines of label in column A (bold) and value in valueColumn from the first row on.
void putTotals(SheetBuilder& sheet, int row, int valueColumn, bool boldValues,
               const QString (&labels)[3], const QVariant (&values)[3]) {
    for (int i = 0; i < 3; ++i) {
        sheet.put(row + i, kColumnA, labels[i], true);
        sheet.put(row + i, valueColumn, values[i], boldValues);
    }
}

const QString kSectionLabels[3] = {ResultLabels::sectionTotal, ResultLabels::sectionPoints,
                                   ResultLabels::sectionPercent};
const QString kExamLabels[3] = {ResultLabels::examTotal, ResultLabels::examPoints,
                                ResultLabels::examPercent};

// The section title in bold in column A, then the four headings in bold from column B; the
// title's and headings' columns are fitted to them.
void putDetailHead(SheetBuilder& detail, int row, const QString& name) {
    detail.put(row, kColumnA, ResultLabels::sectionTitle + name, true);
    const QString headings[] = {ResultLabels::questionNumber, ResultLabels::detailScore,
                                ResultLabels::lastAnswer, ResultLabels::history};
    for (int i = 0; i < 4; ++i) {
        detail.put(row + 1, kColumnB + i, headings[i], true);
    }
    detail.fit(kColumnA, kColumnE);
}

// Columns B to E of a question's row; an unanswered question has an empty score text.
void putQuestionRow(SheetBuilder& detail, int row, const ReportQuestionRow& question) {
    detail.put(row, kColumnB, int(question.number), false);
    detail.put(row, kColumnC, question.answered ? QVariant(int(question.pointsEarned)) : QString(),
               false);
    detail.put(row, kColumnC + 1, question.lastAnswer, false);
    detail.put(row, kColumnE, question.history, false);
}

} // namespace

ResultSheets layOutResultSheets(const ReportFigures& figures) {
    SheetBuilder detail;
    SheetBuilder summary;
    int detailRow = 1;
    int summaryRow = 1;
    for (const ReportSection& section : figures.sections) {
        putDetailHead(detail, detailRow, section.name);
        detailRow += 2;
        summary.put(summaryRow++, kColumnA, ResultLabels::sectionTitle + section.name, true);
        summary.fit(kColumnA, kColumnA);
        for (const ReportQuestionRow& question : section.rows) {
            putQuestionRow(detail, detailRow++, question);
        }
        const QVariant values[3] = {int(section.questionCount), int(section.points),
                                    reportPercentText(section.percent)};
        putTotals(detail, detailRow, kColumnC, true, kSectionLabels, values);
        detailRow += kTotalsRows;
        putTotals(summary, summaryRow, kColumnB, false, kSectionLabels, values);
        summaryRow += kTotalsRows;
    }
    // The guide's total points go in as text, the other figures' cells as they always have.
    const QVariant examValues[3] = {QString::number(figures.totalPoints),
                                    int(figures.overallPoints),
                                    reportPercentText(figures.overallPercent)};
    putTotals(detail, detailRow + 2, kColumnC, true, kExamLabels, examValues);
    putTotals(summary, summaryRow + 2, kColumnB, false, kExamLabels, examValues);
    return {summary.blocks(), detail.blocks()};
}

} // namespace talvoro

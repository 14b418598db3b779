#include "tests/support/RecordingSpreadsheet.h"

namespace talvoro {

namespace {

QString cellName(int row, int column) {
    return QStringLiteral("(%1,%2)").arg(row).arg(column);
}

} // namespace

void RecordingSheet::setName(const QString& value) {
    m_owner.perform(QStringLiteral("sheet %1 name %2").arg(m_index).arg(value));
    name = value;
}

void RecordingSheet::setVisible(bool value) {
    m_owner.perform(QStringLiteral("sheet %1 visible %2").arg(m_index).arg(value));
    visible = value;
}

void RecordingSheet::setCellValue(int row, int column, const QVariant& value) {
    m_owner.perform(QStringLiteral("sheet %1 value %2").arg(m_index).arg(cellName(row, column)));
    cells[{row, column}].value = value;
}

void RecordingSheet::setCellBold(int row, int column, bool bold) {
    m_owner.perform(QStringLiteral("sheet %1 bold %2").arg(m_index).arg(cellName(row, column)));
    cells[{row, column}].bold = bold;
}

void RecordingSheet::fitColumn(int column) {
    m_owner.perform(QStringLiteral("sheet %1 fit %2").arg(m_index).arg(column));
    fittedColumns.append(column);
}

void RecordingSpreadsheet::perform(const QString& operation) {
    operations.append(operation);
    if (operations.size() == failAtOperation) {
        throw SpreadsheetError("scripted failure");
    }
}

void RecordingSpreadsheet::createApplication() {
    perform(QStringLiteral("create application"));
}

void RecordingSpreadsheet::addWorkbook() {
    perform(QStringLiteral("add workbook"));
    for (int index = 1; index <= 3; ++index) {
        sheets[index] = std::make_unique<RecordingSheet>(*this, index);
    }
}

SpreadsheetSheet& RecordingSpreadsheet::worksheet(int index) {
    perform(QStringLiteral("worksheet %1").arg(index));
    const auto found = sheets.find(index);
    if (found == sheets.end()) {
        throw SpreadsheetError("no such worksheet");
    }
    return *found->second;
}

void RecordingSpreadsheet::setApplicationVisible(bool visible) {
    perform(QStringLiteral("application visible %1").arg(visible));
    applicationVisible = visible;
}

} // namespace talvoro

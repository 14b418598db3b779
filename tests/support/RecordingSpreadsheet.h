#pragma once

// A spreadsheet port that keeps what was put into it, and a text editor that records what it
// was asked to open. The spreadsheet can be told to fail at its n-th operation.

#include "platform/EditorLauncher.h"
#include "results/SpreadsheetPort.h"
#include "tests/support/ResultsExamples.h"

#include <QStringList>
#include <map>
#include <memory>

namespace talvoro {

class RecordingSpreadsheet;

class RecordingSheet : public SpreadsheetSheet {
public:
    RecordingSheet(RecordingSpreadsheet& owner, int index) : m_owner(owner), m_index(index) {}
    SpreadsheetOutcome setName(const QString& name) override;
    SpreadsheetOutcome setVisible(bool visible) override;
    // Keeps every cell that has a value.
    SpreadsheetOutcome setBlock(int row, int column, const SpreadsheetBlock& block) override;
    SpreadsheetOutcome fitColumns(int first, int last) override;

    QString name;
    bool visible = true;
    SheetCells cells;
    QVector<int> fittedColumns; // in the order they were fitted

private:
    RecordingSpreadsheet& m_owner;
    int m_index;
};

class RecordingSpreadsheet : public SpreadsheetPort {
public:
    SpreadsheetOutcome createApplication() override;
    SpreadsheetOutcome addWorkbook() override;
    Result<SpreadsheetSheet*, SpreadsheetFailure> worksheet(int index) override;
    SpreadsheetOutcome setApplicationVisible(bool visible) override;

    // The sheet by 1-based index as the workbook holds it.
    const RecordingSheet& sheet(int index) const { return *sheets.at(index); }
    // Counts an operation and fails (Refused) when it is the one set to fail.
    SpreadsheetOutcome perform(const QString& operation);

    QStringList operations;
    int failAtOperation = 0; // 1 = the first operation fails; 0 = none fails
    bool applicationVisible = false;
    std::map<int, std::unique_ptr<RecordingSheet>> sheets;
};

class RecordingEditor : public EditorLauncher {
public:
    bool openInEditor(const QString& path) override {
        opened.append(path);
        return opens;
    }
    QStringList opened;
    bool opens = true; // false: as where no program opens text files
};

} // namespace talvoro

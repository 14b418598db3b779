#pragma once

// The spreadsheet port over LibreOffice Calc, driven through UNO. The office is started as a
// process of its own that outlives the program, and every wait on it is bounded: starting it,
// and each call while the workbook is filled. While it waits, the calling thread goes on handling
// its events except the user's input, so that its windows keep painting. The document is created
// hidden and shown when the export makes the application visible; it is left open and unsaved.

#include "results/SpreadsheetPort.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace talvoro {

class BoundedWorker;
class CalcSheet;
struct CalcOffice;

struct CalcOptions {
    // Starts the office program with the arguments; false when it cannot be started. By
    // default a detached process, so the office stays open after the program ends.
    std::function<bool(const QString& program, const QStringList& arguments)> startOffice;
    // The office program; empty: "soffice" or "libreoffice" found on PATH.
    QString officeProgram;
    // A profile folder of its own; empty: the user's profile.
    QString profileFolder;
    // No window at all (runs without a user): the application is never made visible.
    bool headless = false;
    std::chrono::milliseconds startTimeout{60000};
    std::chrono::milliseconds callTimeout{30000};
};

class CalcSpreadsheet : public SpreadsheetPort {
public:
    explicit CalcSpreadsheet(CalcOptions options = {});
    ~CalcSpreadsheet() override;

    SpreadsheetOutcome createApplication() override;
    SpreadsheetOutcome addWorkbook() override;
    Result<SpreadsheetSheet*, SpreadsheetFailure> worksheet(int index) override;
    SpreadsheetOutcome setApplicationVisible(bool visible) override;

    // The office and the workbook, for a caller that reads the workbook back or ends the office.
    // (results/ui/calc/CalcOffice.h declares them.)
    const CalcOffice& office() const { return *m_office; }

    // Runs a call on the office within the call timeout. UNO's exceptions end inside it: a UNO
    // failure is Refused (UNO's message as the reason), a timeout NotResponding. The call must
    // own what it uses (capture by value).
    SpreadsheetOutcome call(std::function<void()> officeCall);

private:
    CalcOptions m_options;
    std::unique_ptr<BoundedWorker> m_worker;
    std::unique_ptr<CalcOffice> m_office;
    std::map<int, std::unique_ptr<CalcSheet>> m_sheets;
};

} // namespace talvoro

// Finding the spreadsheet the results go to: the Calc plugin beside the program, or a spreadsheet
// that fails at once so the export writes the text reports.

#include "results/ui/SpreadsheetBackend.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The reason of the operation's failure; empty when it succeeds.
template <class Outcome> QString failureOf(const Outcome& outcome) {
    return outcome ? QString() : outcome.failure().reason;
}

TEST(SpreadsheetBackend, WithoutThePluginEveryOperationFails) {
    QTemporaryDir programFolder;
    const std::unique_ptr<SpreadsheetPort> spreadsheet = loadSpreadsheet(programFolder.path());

    EXPECT_EQ(failureOf(spreadsheet->createApplication()),
              QStringLiteral("el programa se construyó sin LibreOffice"));
    EXPECT_FALSE(failureOf(spreadsheet->worksheet(1)).isEmpty());
}

TEST(SpreadsheetBackend, ThePluginBesideTheProgramIsTheCalcBackend) {
    if (!QFile::exists(QStringLiteral(TALVORO_PROGRAM_DIR "/talvoro-calc.so")) ||
        QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        GTEST_SKIP() << "built without the Calc backend, or no office installed";
    }
    const std::unique_ptr<SpreadsheetPort> spreadsheet =
        loadSpreadsheet(QStringLiteral(TALVORO_PROGRAM_DIR));

    // Calc's own refusal before any workbook exists, returned across the plugin's edge.
    EXPECT_EQ(failureOf(spreadsheet->worksheet(1)), QStringLiteral("no hay libro abierto"));
}

} // namespace

// Finding the spreadsheet the results go to: the Calc plugin beside the program, or a spreadsheet
// that fails at once so the export writes the text reports.

#include "results/ui/SpreadsheetBackend.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The message of the SpreadsheetError the operation throws; empty when it throws none.
template <class Operation> std::string failureOf(Operation operation) {
    try {
        operation();
    } catch (const SpreadsheetError& e) {
        return e.what();
    }
    return {};
}

TEST(SpreadsheetBackend, WithoutThePluginEveryOperationFails) {
    QTemporaryDir programFolder;
    const std::unique_ptr<SpreadsheetPort> spreadsheet = loadSpreadsheet(programFolder.path());

    EXPECT_EQ(failureOf([&] { spreadsheet->createApplication(); }),
              "el programa se construyó sin LibreOffice");
    EXPECT_FALSE(failureOf([&] { spreadsheet->worksheet(1); }).empty());
}

TEST(SpreadsheetBackend, ThePluginBesideTheProgramIsTheCalcBackend) {
    if (!QFile::exists(QStringLiteral(TALVORO_PROGRAM_DIR "/talvoro-calc.so")) ||
        QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        GTEST_SKIP() << "built without the Calc backend, or no office installed";
    }
    const std::unique_ptr<SpreadsheetPort> spreadsheet =
        loadSpreadsheet(QStringLiteral(TALVORO_PROGRAM_DIR));

    // Calc's own refusal before any workbook exists, thrown in the plugin and caught here.
    EXPECT_EQ(failureOf([&] { spreadsheet->worksheet(1); }), "no hay libro abierto");
}

} // namespace

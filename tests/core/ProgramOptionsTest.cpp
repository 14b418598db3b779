// The command line's --help and --version, answered before any window or display.

#include "shell/ProgramOptions.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

// Options are found past others, as --version after "-style fusion" shows, but a lone "--" ends
// them, so the --help behind it is a plain argument and the windows start.
TEST(ProgramOptions, HelpAndVersionAnswerAndAnythingElseStartsTheWindows) {
    const struct {
        QStringList arguments;
        const char* starts; // what the printed text starts with; null: the windows start
    } cases[] = {
        {{QStringLiteral("--version")}, "talvoro 1.2.3\n"},
        {{QStringLiteral("--help")}, "Uso: talvoro"},
        {{QStringLiteral("-h")}, "Uso: talvoro"},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--version")},
         "talvoro 1.2.3\n"},
        {{}, nullptr},
        {{QStringLiteral("-style"), QStringLiteral("fusion")}, nullptr},
        {{QStringLiteral("--"), QStringLiteral("--help")}, nullptr},
    };
    for (const auto& each : cases) {
        // The version is handed in, so the expected "talvoro 1.2.3" does not change with the
        // program's own version.
        const std::optional<InformationRequest> request =
            informationRequest(each.arguments, QStringLiteral("1.2.3"));
        const QString joined = each.arguments.join(' ');
        if (!each.starts) {
            EXPECT_FALSE(request) << joined.toStdString();
            continue;
        }
        // An ASSERT, not an EXPECT, because the next lines dereference the optional.
        ASSERT_TRUE(request) << joined.toStdString();
        EXPECT_TRUE(request->text.startsWith(QString::fromUtf8(each.starts)))
            << request->text.toStdString();
        EXPECT_TRUE(request->text.endsWith('\n'));
    }
}

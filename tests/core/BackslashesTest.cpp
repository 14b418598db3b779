#include "platform/Backslashes.h"

#include "tests/support/QStringPrinter.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

using namespace talvoro;

namespace {

// The component reads the folder as std::string, the program as QString: both the same way.
TEST(CollapseDoubledBackslashes, PairsBecomeOneLeftToRightInEitherString) {
    const struct {
        const char* path;
        const char* collapsed;
    } cases[] = {
        {R"(C:\\Guias\\Bio\\)", R"(C:\Guias\Bio\)"},
        {R"(C:\Guias\)", R"(C:\Guias\)"}, // single ones stay
        {R"(a\\\b)", R"(a\\b)"},          // three give two
        {R"(a\\\\b)", R"(a\\b)"},         // four give two
        {R"(\\)", R"(\)"},
        {"", ""},
        {"/g/Bio/", "/g/Bio/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collapseDoubledBackslashes(std::string(c.path)), c.collapsed) << c.path;
        EXPECT_EQ(collapseDoubledBackslashes(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.collapsed));
    }
    EXPECT_EQ(collapseDoubledBackslashes(QStringLiteral(u"\u00ED\\\\\u20AC")),
              QStringLiteral(u"\u00ED\\\u20AC"));
}

} // namespace

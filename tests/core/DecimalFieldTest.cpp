#include "exam/DecimalField.h"

#include <QString>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The guide's numbers are read in place; they must be read exactly as Qt's own conversion does.
TEST(DecimalField, ReadsEveryFieldAsQtsConversionDoes) {
    const char16_t* const fields[] = {
        u"0",
        u"7",
        u"-7",
        u"+7",
        u"007",
        u"-0",
        u" 12 ",
        u"\u00a012\u00a0",
        u"\u2003"
        u"5",
        u"32767",
        u"32768",
        u"-32768",
        u"-32769",
        u"9223372036854775807",
        u"9223372036854775808",
        u"-9223372036854775808",
        u"-9223372036854775809",
        u"99999999999999999999",
        u"18446744073709551616",
        u"000000000000000000000000012",
        u"-000000000000000000000009223372036854775808",
        u"",
        u" ",
        u"-",
        u"+",
        u"--5",
        u"+-5",
        u"5-",
        u"1 2",
        u"12a",
        u"a12",
        u"0x1A",
        u"1e3",
        u"1.0",
        u"1,000",
        u"\u0661",
        u"\uff11",
        u"(PadreT)",
        u"A",
    };
    for (const char16_t* text : fields) {
        const QString field = QString::fromUtf16(text);
        SCOPED_TRACE(field.toStdString());
        bool ok = false;
        const qlonglong expected = field.toLongLong(&ok);
        const std::optional<qint64> read = decimalField(field);
        ASSERT_EQ(read.has_value(), ok);
        if (ok) {
            EXPECT_EQ(*read, expected);
        }
    }
}

} // namespace

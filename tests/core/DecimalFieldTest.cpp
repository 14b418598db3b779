#include "exam/DecimalField.h"
#include "platform/TextFile.h"

#include <QString>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The guide's numbers are read in place on the file's bytes; they must be read exactly as Qt's
// own conversion reads the decoded text, whatever byte stands around the digits.
TEST(DecimalField, ReadsEveryFieldAsQtsConversionDoes) {
    QList<QByteArray> fields = {
        "0",
        "7",
        "-7",
        "+7",
        "007",
        "-0",
        " 12 ",
        "\xa0"
        "12\xa0",
        "\x96"
        "5",
        "32767",
        "32768",
        "-32768",
        "-32769",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "99999999999999999999",
        "18446744073709551616",
        "000000000000000000000000012",
        "-000000000000000000000009223372036854775808",
        "",
        " ",
        "-",
        "+",
        "--5",
        "+-5",
        "5-",
        "1 2",
        "12a",
        "a12",
        "0x1A",
        "1e3",
        "1.0",
        "1,000",
        "(PadreT)",
        "A",
    };
    // Qt's conversion stops at a NUL byte, which the field reader turns down instead.
    for (const QByteArray& field : {QByteArray("5\0", 2), QByteArray("\0"
                                                                     "5",
                                                                     2)}) {
        EXPECT_FALSE(decimalField(field).has_value());
    }
    for (int byte = 1; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        fields << one << one + "5"
               << "5" + one << one + "12" + one << "1" + one + "2";
    }
    for (const QByteArray& field : fields) {
        SCOPED_TRACE(field.toHex().toStdString());
        bool ok = false;
        const qlonglong expected = decodeWindows1252(field).toLongLong(&ok);
        const std::optional<qint64> read = decimalField(field);
        ASSERT_EQ(read.has_value(), ok);
        if (ok) {
            EXPECT_EQ(*read, expected);
        }
    }
}

} // namespace

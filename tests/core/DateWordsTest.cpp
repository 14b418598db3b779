#include "platform/DateWords.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace talvoro {
namespace {

// Tests run under the C locale: the words are Spanish all the same, as every text the student
// reads (a saved session's summary said "5 Jan 2027 04:09:13").
TEST(DateWords, AreSpanishWhateverTheDesktopSpeaks) {
    const QDateTime moment(QDate(2027, 1, 5), QTime(4, 9, 13));
    EXPECT_EQ(dateAndTimeInWords(moment), QStringLiteral("5 ene 2027, 4:09"));
    EXPECT_EQ(dateAndTimeInWords(QDateTime(QDate(2026, 12, 31), QTime(23, 59))),
              QStringLiteral("31 dic 2026, 23:59"));
    EXPECT_EQ(dateInWords(QDate(2026, 12, 6)), QStringLiteral("6 dic 2026"));
}

} // namespace
} // namespace talvoro

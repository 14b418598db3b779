#include "exam/LineColumns.h"
#include "platform/TextFile.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The cutter looks at sixteen bytes at a time: a tab must be found at every place in a block
// and in the bytes after the last whole block, and the columns must be those of a plain split
// of the decoded line, up to the widest layout; beyond it only the count is kept.
TEST(LineColumns, CutsAsAPlainSplitWhereverTheTabsStand) {
    QStringList lines = {QStringLiteral("a"), QStringLiteral("\t"), QStringLiteral("ñ\t€\t\t")};
    for (int size = 1; size <= 35; ++size) {
        for (int at = 0; at < size; ++at) {
            QString line(size, u'x');
            line[at] = u'\t';
            lines.append(line);
        }
    }
    lines.append(QString(30, u'\t'));
    lines.append(
        QStringLiteral("1\tpregunta.htm\tA\t1\t5\tSección 1\tTema 1\tABCDE\t\t0\t\t0\t01234"));
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList expected = line.split(u'\t');
        const QByteArray bytes = encodeWindows1252(line);
        const LineColumns columns(bytes);
        ASSERT_EQ(columns.size(), expected.size());
        for (int c = 0; c < qMin(columns.size(), LineColumns::kWidest); ++c) {
            EXPECT_EQ(decodeWindows1252(columns.at(c)), expected.at(c)) << "column " << c;
        }
    }
    EXPECT_EQ(LineColumns(QByteArray()).size(), 0);
}

} // namespace

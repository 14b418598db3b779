#include "importer/GuideWriter.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Replacing a guide: whichever folder move fails, the old guide is never lost.

namespace {

QVector<BankQuestion> oneQuestion() {
    BankQuestion question;
    question.section = QStringLiteral("General");
    question.stemHtml = QStringLiteral("<p>¿Nueva?</p>");
    question.optionsHtml = {QStringLiteral("<p>sí</p>"), QStringLiteral("<p>no</p>")};
    return {question};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(GuideWriter, AFailedReplacementKeepsTheOldGuide) {
    const struct {
        const char* name;
        QVector<int> failingMoves; // 1: setting the old guide aside, 2: putting the new one in
                                   // place, 3: bringing the old one back
        bool oldGuideInPlace;
    } cases[] = {
        {"setting aside", {1}, true},
        {"putting in place", {2}, true},
        {"putting in place and bringing back", {2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString old = root.filePath(QStringLiteral("guia/repaso.kse"));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("guia"))));
        QFile session(old);
        ASSERT_TRUE(session.open(QIODevice::WriteOnly));
        session.write("sesión guardada");
        session.close();

        int moves = 0;
        GuideWriteOptions options;
        options.replace = true;
        options.rename = [&](const QString& from, const QString& to) {
            return !c.failingMoves.contains(++moves) && QDir().rename(from, to);
        };
        const GuideWriteResult result =
            writeGuideFolder(root.path(), QStringLiteral("guia"), oneQuestion(), {}, options);
        EXPECT_FALSE(result.written);
        if (c.oldGuideInPlace) {
            EXPECT_EQ(bytesOf(old), QByteArray("sesión guardada"));
            continue;
        }
        // The message names where the old guide was kept, and it is whole there.
        const qsizetype at = result.error.lastIndexOf(QString::fromUtf8("está en «"));
        ASSERT_GE(at, 0) << result.error.toStdString();
        const QString aside = result.error.mid(at + 9).chopped(1);
        EXPECT_EQ(bytesOf(aside + QStringLiteral("/repaso.kse")), QByteArray("sesión guardada"))
            << result.error.toStdString();
    }
}

} // namespace

/*
 * Builds a real folder tree with links leading out of it and asks isAllowedPageRequest() about one
 * URL after another. A local file is judged by its resolved path, which has to lie under the guide
 * folder; the network schemes tried, blob: and a file URL with a host are refused.
 */
#include "pages/RequestPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

TEST(RequestPolicy, OnlyFilesOfTheGuideFolderAndTheProgramsOwnResources) {
    QTemporaryDir root;
    const QString guide = root.filePath(QStringLiteral("guia"));
    ASSERT_TRUE(QDir().mkpath(guide + QStringLiteral("/imagenes")));
    // The unnamed QFile creates an empty file and closes it when the statement ends.
    QFile(root.filePath(QStringLiteral("fuera.png"))).open(QIODevice::WriteOnly);
    QFile(guide + QStringLiteral("/dentro.png")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("fuera.png")),
                            guide + QStringLiteral("/enlace.png")));
    // A link to the parent folder: arriba/fuera.png begins with the guide path as text but
    // resolves to a file outside it, so comparing path strings would let it pass.
    ASSERT_TRUE(QFile::link(root.path(), guide + QStringLiteral("/arriba")));
    const auto file = [](const QString& path) { return QUrl::fromLocalFile(path); };
    // imagenes/falta.jpg is not created: a missing file is judged by where it would be.
    const struct {
        QUrl url;
        bool allowed;
    } cases[] = {
        {file(guide + QStringLiteral("/dentro.png")), true},
        {file(guide + QStringLiteral("/imagenes/falta.jpg")), true},
        {QUrl(QStringLiteral("qrc:/qtwebchannel/qwebchannel.js")), true},
        {QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")), true},
        {QUrl(QStringLiteral("about:blank")), true},
        {file(root.filePath(QStringLiteral("fuera.png"))), false},
        {file(guide + QStringLiteral("/enlace.png")), false},
        {file(guide + QStringLiteral("/arriba/fuera.png")), false},
        {file(QStringLiteral("/etc/passwd")), false},
        {QUrl(QStringLiteral("file://servidor/guia/dentro.png")), false},
        {QUrl(QStringLiteral("http://127.0.0.1/x.png")), false},
        {QUrl(QStringLiteral("https://example.org/")), false},
        {QUrl(QStringLiteral("ftp://example.org/x")), false},
        {QUrl(QStringLiteral("blob:null/1234")), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAllowedPageRequest(c.url, guide), c.allowed) << c.url.toString().toStdString();
    }
    // Without a guide folder even dentro.png is refused; an empty path must not act as a prefix of
    // everything.
    EXPECT_FALSE(isAllowedPageRequest(file(guide + QStringLiteral("/dentro.png")), QString()));
}

} // namespace

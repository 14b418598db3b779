/*
 * Checks which addresses a guide's page may load, by putting tables of cases to
 * isAllowedPageRequest. The first test keeps to pictures and varies where the address leads, with
 * real links, a pipe and folders on disk, since a path alone doesn't show what stands behind it.
 * The second varies the kind of request against file names and creates none of those files, so
 * there the answers follow from kind, name and scheme.
 */
#include "pages/RequestPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvoro;

namespace {

TEST(RequestPolicy, OnlyFilesOfTheGuideFolderAndTheProgramsOwnResources) {
    QTemporaryDir root;
    // The guide is a folder inside root, so that a real file can lie outside the guide and still
    // be removed with the temporary folder.
    const QString guide = root.filePath(QStringLiteral("guia"));
    ASSERT_TRUE(QDir().mkpath(guide + QStringLiteral("/imagenes")));
    // Opening for writing creates the empty file, and the temporary QFile closes it at once.
    QFile(root.filePath(QStringLiteral("fuera.png"))).open(QIODevice::WriteOnly);
    QFile(guide + QStringLiteral("/dentro.png")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("fuera.png")),
                            guide + QStringLiteral("/enlace.png")));
    // Makes «arriba/fuera.png» an address that begins with the guide's path and yet leads to the
    // file outside it; comparing the start of the path would let it through.
    ASSERT_TRUE(QFile::link(root.path(), guide + QStringLiteral("/arriba")));
    // A link is never read through, even one to a picture of the folder; nor a pipe or folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("dentro.png"), guide + QStringLiteral("/otro.png")));
    // A pipe with a picture's name: the suffix fits, but reading a pipe that nobody writes to can
    // block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(guide + QStringLiteral("/tuberia.png")), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(guide + QStringLiteral("/carpeta.png")));
    const auto file = [](const QString& path) { return QUrl::fromLocalFile(path); };
    const QString inside = guide + QStringLiteral("/dentro.png");
    const struct {
        QUrl url;
        bool allowed;
    } cases[] = {
        {file(inside), true},
        {file(guide + QStringLiteral("/imagenes/falta.jpg")), true},
        {QUrl(QStringLiteral("qrc:/imagenes/logo.png")), true},
        {QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")), true},
        {file(root.filePath(QStringLiteral("fuera.png"))), false},
        {file(guide + QStringLiteral("/enlace.png")), false},
        {file(guide + QStringLiteral("/otro.png")), false},
        {file(guide + QStringLiteral("/tuberia.png")), false},
        {file(guide + QStringLiteral("/carpeta.png")), false},
        {file(guide + QStringLiteral("/arriba/fuera.png")), false},
        {file(QStringLiteral("/etc/passwd")), false},
        {QUrl(QStringLiteral("file://servidor/guia/dentro.png")), false},
        {QUrl(QStringLiteral("http://127.0.0.1/x.png")), false},
        {QUrl(QStringLiteral("https://example.org/")), false},
        {QUrl(QStringLiteral("ftp://example.org/x")), false},
        {QUrl(QStringLiteral("blob:null/1234")), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAllowedPageRequest(PageRequestKind::Picture, c.url, guide), c.allowed)
            << c.url.toString().toStdString();
    }
    // The same picture that was allowed above is refused when no guide folder is given.
    EXPECT_FALSE(isAllowedPageRequest(PageRequestKind::Picture, file(inside), QString()));
}

// Inside the guide folder each kind of request reaches only its own kind of file: the guide
// file, answer files, sessions, marks and history are neither shown in a frame nor read.
TEST(RequestPolicy, EachKindOfRequestReachesOnlyItsKindOfFileOfTheFolder) {
    QTemporaryDir guide;
    const auto in = [&](const char* name) { return QUrl::fromLocalFile(guide.filePath(name)); };
    using K = PageRequestKind;
    // Suffixes match whatever their case, as «Tema 2.HTML», «estilo.CSS» and «figura.PNG» show. A
    // suffix that suits one kind doesn't help another: «letra.htm» is no font, and «sesion»,
    // without a suffix, is no picture. about:blank passes as a page but not as a picture or in a
    // frame.
    const struct {
        PageRequestKind kind;
        QUrl url;
        bool allowed;
    } cases[] = {
        {K::Page, in("temporaryOutputBody.htm"), true},
        {K::Page, in("Tema 2.HTML"), true},
        {K::Page, QUrl(QStringLiteral("about:blank")), true},
        {K::Page, in("guia.kgu"), false},
        {K::Page, in("historial.txt"), false},
        {K::Page, in("answer3.dat"), false},
        {K::Page, in("figura.png"), false},
        {K::Style, in("estilo.CSS"), true},
        {K::Style, in("guia.kgu"), false},
        {K::Picture, in("figura.PNG"), true},
        {K::Picture, in("foto.jpeg"), true},
        {K::Picture, in("dibujo.svg"), true},
        {K::Picture, in("marcas.txt"), false},
        {K::Picture, in("sesion"), false},
        {K::Font, in("letra.woff2"), true},
        {K::Font, in("letra.htm"), false},
        // A page in a frame could be read by the page around it: no frame loads anything.
        {K::Frame, in("temporaryOutputBody.htm"), false},
        {K::Frame, in("guia.kgu"), false},
        {K::Frame, QUrl(QStringLiteral("data:text/html,x")), false},
        {K::Frame, QUrl(QStringLiteral("about:blank")), false},
        {K::Picture, QUrl(QStringLiteral("about:blank")), false},
        // Scripts and their reads fetch nothing, not even a page or a picture.
        {K::Other, in("temporaryOutputBody.htm"), false},
        {K::Other, in("figura.png"), false},
        {K::Other, QUrl(QStringLiteral("qrc:/qtwebchannel/qwebchannel.js")), false},
    };
    for (const auto& c : cases) {
        // The kind is printed beside the address because addresses recur: temporaryOutputBody.htm
        // is asked for as page, as frame and as other.
        EXPECT_EQ(isAllowedPageRequest(c.kind, c.url, guide.path()), c.allowed)
            << int(c.kind) << ' ' << c.url.toString().toStdString();
    }
}

} // namespace

/*
 * Collects the pictures a guide needs and rewrites img tags to point at them. The take functions
 * pass each source to replacePictureSources with a resolver that finds the bytes, beside the bank
 * file or carried inside it, and hands them to BankPictures::add, which returns the file name to
 * write. A null answer leaves the tag as it was, and failures go into the caller's problems list.
 * Names and contents are remembered across calls, so one BankPictures must serve the whole guide.
 */
#include "importer/BankPictures.h"

#include "importer/HtmlText.h"
#include "platform/FileReading.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace talvoro {

namespace {

// Limits the base alone; a number such as "_2" and the extension are added after the cut.
constexpr int kMaxBaseLength = 40;

// The extension of the picture's format, told from its bytes; empty for anything else.
QString pictureExtension(const QByteArray& bytes) {
    // The name's own extension plays no part: a PNG called "foto.jpg" is stored as "foto.png".
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return QStringLiteral("png");
    }
    if (bytes.startsWith("\xff\xd8\xff")) {
        return QStringLiteral("jpg");
    }
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        return QStringLiteral("gif");
    }
    if (bytes.startsWith("BM")) {
        return QStringLiteral("bmp");
    }
    // RIFF also holds sound and video, so the four bytes after the size field must name WebP.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        return QStringLiteral("webp");
    }
    // SVG is text with no fixed signature. Leading blanks are dropped, and after an XML
    // declaration the <svg tag must appear within these first 1024 bytes.
    const QByteArray start = bytes.left(1024).trimmed();
    if ((start.startsWith("<svg") || start.startsWith("<?xml")) && start.contains("<svg")) {
        return QStringLiteral("svg");
    }
    return QString();
}

// The name's base with accents dropped: letters, digits, '-' and '_', the rest as '_'.
QString plainBaseName(const QString& originalName) {
    // Decomposition splits an accented letter into the letter and a combining mark, and the loop
    // drops the mark. "Célula 1.png" becomes "Celula_1".
    const QString decomposed =
        QFileInfo(originalName).completeBaseName().normalized(QString::NormalizationForm_KD);
    QString base;
    for (const QChar c : decomposed) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        if (plain || c.category() != QChar::Mark_NonSpacing) {
            base += plain ? c : QChar(u'_');
        }
    }
    base.truncate(kMaxBaseLength);
    // A name such as ".png" has no base left.
    return base.isEmpty() ? QStringLiteral("imagen") : base;
}

QString notShown(const QString& source) {
    return QStringLiteral("la imagen «%1» no es PNG, JPEG, GIF, BMP, WebP ni SVG y no se incluyó")
        .arg(source);
}

QString tooLarge(const QString& source, const BankPictures& pictures) {
    return QStringLiteral("la imagen «%1» pasa de %2, el tamaño máximo, y no se incluyó")
        .arg(source, sizeText(pictures.maxBytes()));
}

QString decodedPath(const QString& source) {
    // A source is a URL, so "mi%20foto.png" stands for the file "mi foto.png".
    return QUrl::fromPercentEncoding(source.toUtf8());
}

} // namespace

QString BankPictures::add(const QString& originalName, const QByteArray& bytes) {
    const QString extension = pictureExtension(bytes);
    if (extension.isEmpty()) {
        return QString();
    }
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // The same bytes under another name reuse the first name, so a picture repeated across
    // questions or banks is stored once.
    const auto known = m_nameByContent.constFind(digest);
    if (known != m_nameByContent.constEnd()) {
        return *known;
    }
    const QString base = plainBaseName(originalName);
    QString name = base + u'.' + extension;
    // Compared in lower case, because "Foto.png" and "foto.png" are one file on file systems that
    // ignore case. The second picture becomes "foto_2.png".
    for (int n = 2; m_takenNames.contains(name.toLower()); ++n) {
        name = QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(extension);
    }
    m_takenNames.insert(name.toLower(), true);
    m_nameByContent.insert(digest, name);
    m_pictures.append({name, bytes});
    return name;
}

QString replacePictureSources(const QString& html,
                              const std::function<QString(const QString& source)>& resolve) {
    // Group 1 is the tag up to the value; groups 2, 3 and 4 are the value in double quotes, in
    // single quotes or bare. Exactly one of those three takes part in a match.
    static const QRegularExpression kSource(
        QStringLiteral("(<img\\b[^>]*?\\bsrc\\s*=\\s*)(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    if (!html.contains(QLatin1String("<img"), Qt::CaseInsensitive)) {
        return html;
    }
    QString out;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = kSource.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString source = match.captured(2);
        // The start position tells whether a group took part, which its text cannot: src='' also
        // captures an empty string.
        if (match.capturedStart(3) >= 0) {
            source = match.captured(3);
        } else if (match.capturedStart(4) >= 0) {
            source = match.captured(4);
        }
        const QString replacement = resolve(source);
        if (replacement.isNull()) {
            // done stays where it was, so this tag is copied unchanged with the next piece or the
            // tail.
            continue;
        }
        out += QStringView(html).mid(done, match.capturedStart(0) - done);
        out += match.captured(1) + QLatin1Char('\'') + replacement + QLatin1Char('\'');
        done = match.capturedEnd(0);
    }
    out += QStringView(html).mid(done);
    return out;
}

QString PictureFolder::fileOf(const QString& relativeSource) {
    if (m_root.isEmpty()) {
        // The closing slash makes the prefix test stop at a folder boundary: with root
        // "/bancos/a/", the file "/bancos/ab/x.png" does not pass.
        m_root = QFileInfo(m_path).canonicalFilePath() + QLatin1Char('/');
    }
    // The canonical path has ".." and symbolic links resolved, so the test below sees where the
    // file really is. It is empty when the file does not exist.
    const QString path =
        QFileInfo(QDir(m_path).filePath(decodedPath(relativeSource))).canonicalFilePath();
    // A root of just "/" means the folder itself could not be resolved, and then no file is
    // accepted.
    return path.startsWith(m_root) && m_root.size() > 1 ? path : QString();
}

QString takeFolderPictures(const QString& html, PictureFolder& folder, BankPictures& pictures,
                           QStringList& problems) {
    return replacePictureSources(html, [&](const QString& source) {
        if (source.contains(u':') || source.startsWith(u'/')) {
            return QString(); // a web address or an absolute path stays as it is
        }
        const QString path = folder.fileOf(source);
        // The size is asked before reading, so an oversized file is not loaded into memory.
        if (!path.isEmpty() && QFileInfo(path).size() > pictures.maxBytes()) {
            problems.append(tooLarge(source, pictures));
            return QString();
        }
        // An empty path becomes a Missing failure, so a file not found, one outside the folder and
        // one that cannot be read give the same message.
        const FileBytes read = path.isEmpty()
                                   ? FileBytes(Failure<ReadFailure>{ReadFailure::Missing, source})
                                   : readPlainFile(path);
        if (!read.ok()) {
            problems.append(
                QStringLiteral("no se encontró la imagen «%1» junto al archivo").arg(source));
            return QString();
        }
        const QString name = pictures.add(path, read.value());
        if (name.isEmpty()) {
            problems.append(notShown(source));
        }
        return name;
    });
}

QString takeEmbeddedPictures(const QString& html, const QHash<QString, CarriedPicture>& files,
                             BankPictures& pictures, QStringList& problems) {
    static const QString kPrefix = QStringLiteral("@@PLUGINFILE@@/");
    return replacePictureSources(html, [&](const QString& source) {
        // Other sources, such as web addresses, stay as they are and are not reported as problems.
        if (!source.startsWith(kPrefix)) {
            return QString();
        }
        // The keys of files are matched against the decoded path, without the prefix.
        const QString path = decodedPath(source.mid(kPrefix.size()));
        const auto file = files.constFind(path);
        if (file == files.constEnd()) {
            problems.append(
                QStringLiteral("la imagen «%1» no viene incluida en el archivo").arg(path));
            return QString();
        }
        if (file->tooLarge || file->bytes.size() > pictures.maxBytes()) {
            problems.append(tooLarge(path, pictures));
            return QString();
        }
        const QString name = pictures.add(path, file->bytes);
        if (name.isEmpty()) {
            problems.append(notShown(path));
        }
        return name;
    });
}

QString attachedPictureHtml(const QString& name, const CarriedPicture& picture,
                            BankPictures& pictures, QStringList& problems) {
    const QString shownName = name.isEmpty() ? QStringLiteral("imagen") : name;
    const QByteArray& bytes = picture.bytes;
    // Empty bytes count as missing unless the picture is flagged too large; that case gets the
    // size message below.
    if (bytes.isEmpty() && !picture.tooLarge) {
        problems.append(
            QStringLiteral("la imagen «%1» no viene incluida en el archivo").arg(shownName));
        return QString();
    }
    if (picture.tooLarge || bytes.size() > pictures.maxBytes()) {
        problems.append(tooLarge(shownName, pictures));
        return QString();
    }
    const QString fileName = pictures.add(shownName, bytes);
    if (fileName.isEmpty()) {
        problems.append(notShown(shownName));
        return QString();
    }
    return QStringLiteral("<p><img src='%1' alt='%2'></p>").arg(fileName, escapeHtml(shownName));
}

} // namespace talvoro

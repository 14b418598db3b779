#pragma once

// The pictures a bank's questions show, gathered under the names they get in the guide folder.

#include "importer/BankQuestion.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

namespace talvoro {

struct BankPicture {
    QString fileName; // inside the guide folder
    QByteArray bytes;
};

// Every picture gets a plain name with the extension of its format as its bytes tell it (the
// bytes are kept as they are), so the view shows it and the copy of a session to removable media
// takes it along. Identical pictures share one file, and names never differ by case alone
// (removable media do not tell case apart).
class BankPictures {
public:
    // Pictures larger than maxBytes are left out.
    explicit BankPictures(qsizetype maxBytes = kMaxBankField) : m_maxBytes(maxBytes) {}
    qsizetype maxBytes() const { return m_maxBytes; }

    // The guide-folder name of the picture, adding it when new; empty when the bytes are not a
    // PNG, JPEG, GIF, BMP, WebP or SVG picture.
    QString add(const QString& originalName, const QByteArray& bytes);
    const QVector<BankPicture>& pictures() const { return m_pictures; }

private:
    qsizetype m_maxBytes;
    QVector<BankPicture> m_pictures;
    QHash<QByteArray, QString> m_nameByContent;
    QHash<QString, bool> m_takenNames; // lower case
};

// The HTML with the source of every <img> tag replaced by what `resolve` gives for it; a null
// result leaves that tag as it was.
QString replacePictureSources(const QString& html,
                              const std::function<QString(const QString& source)>& resolve);

// The folder a bank file lies in, whose files its HTML pictures name. Its full path is looked up
// once, when the first picture asks for it.
class PictureFolder {
public:
    explicit PictureFolder(const QString& path) : m_path(path) {}

    // The full path of the existing file a relative source names inside the folder; empty for
    // any other.
    QString fileOf(const QString& relativeSource);

private:
    QString m_path;
    QString m_root; // full path with a closing '/', once looked up
};

// The HTML with every picture it names by a relative path to a file inside `folder` added to
// `pictures` and named by its guide-folder name. Each picture that cannot be taken leaves its tag
// as it was and adds a line to `problems`.
QString takeFolderPictures(const QString& html, PictureFolder& folder, BankPictures& pictures,
                           QStringList& problems);

// A picture a bank file carries inside it; one found larger than the import takes is not read.
struct CarriedPicture {
    QByteArray bytes;
    bool tooLarge = false;
};

// The same for pictures named "@@PLUGINFILE@@/path" and carried in `files` by that path
// (percent-decoded, no leading '/').
QString takeEmbeddedPictures(const QString& html, const QHash<QString, CarriedPicture>& files,
                             BankPictures& pictures, QStringList& problems);

// A picture carried beside a question's text, as a paragraph of its own; empty, with a line in
// `problems`, when its bytes are missing, too large or no picture.
QString attachedPictureHtml(const QString& name, const CarriedPicture& picture,
                            BankPictures& pictures, QStringList& problems);

} // namespace talvoro

#pragma once

#include <QTextBrowser>

namespace talvoro {

// The review's text browser for an explanation, which is HTML by design. Its pictures come only
// from the guide folder: a picture is shown when its name leads to a regular file inside the
// folder through no symbolic link, opened without waiting on a pipe or a device. Any other
// reference (a file elsewhere, a link, a pipe, a device, another scheme, what is no picture)
// shows an empty spot, and every other kind of resource is empty, so an explanation reads no
// file of the student's and never blocks.
class ExplanationBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;

    explicit ExplanationBrowser(QString guideFolder, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString m_folder;
};

} // namespace talvoro

#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

namespace talvoro {

class MessagePort;

// One running copy per folder the program writes into: a lock file in that folder, and a local
// socket through which a later start asks the running copy to come to the front. Two copies
// on one folder would share, and delete, each other's answer and page files.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& writableFolder, QObject* parent = nullptr);

    struct Claim {
        // True when no other copy holds the folder: this copy now holds it. A folder that
        // cannot be made, or where no lock can be written, is not guarded (nothing can be
        // written there anyway).
        bool claimed = false;
        // What failed on the way without stopping the start: the folder could not be made,
        // or the socket does not listen (a later copy cannot bring this one forward).
        QString problem;
    };
    // Makes the folder when missing, then locks it and listens.
    Claim claim();
    // Asks the copy that holds the folder to bring its window to the front; false when that
    // copy could not be reached.
    bool askRunningCopyToShow() const;

signals:
    void showRequested();

private:
    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_server;
};

// The socket's name: per user, and known by the folder's real path once it exists, so every
// start on one folder, the very first included, names the same socket.
QString singleInstanceServerName(const QString& existingFolder);

// At start-up: false when another copy runs on the folder, after telling the user and asking
// that copy to come to the front. Nothing is written or deleted. What went wrong without
// stopping the start is written to the standard error.
bool claimOrHandOver(SingleInstance& instance, MessagePort& messages);

} // namespace talvoro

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

    // True when no other copy holds the folder: this copy now holds it and listens. The folder
    // is made when missing; one where no lock can be written is not guarded (nothing can be
    // written there anyway).
    bool claim();
    // Asks the copy that holds the folder to bring its window to the front.
    void askRunningCopyToShow() const;

signals:
    void showRequested();

private:
    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_server;
    QString m_serverName;
};

// At start-up: false when another copy runs on the folder, after telling the user and asking
// that copy to come to the front. Nothing is written or deleted.
bool claimOrHandOver(SingleInstance& instance, MessagePort& messages);

} // namespace talvoro

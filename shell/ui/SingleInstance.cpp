/*
 * Keeps one running copy per folder with a lock file that decides ownership and a local socket
 * that only carries the request to come forward. claimOrHandOver drives it: claim takes the lock
 * and listens; when the lock is held elsewhere, askRunningCopyToShow connects to the holder, whose
 * connection handler emits showRequested. Both sides derive the socket name from the folder. The
 * object must live as long as the program uses the folder, since destroying it releases the lock.
 */
#include "shell/ui/SingleInstance.h"

#include "platform/MessagePort.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <cstdio>

namespace talvoro {

namespace {

const QString kLockFile = QStringLiteral(".talvoro.lock");
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
constexpr int kSocketWaitMilliseconds = 1000;

} // namespace

// Socket names are short and per user; the folder is known by its digest.
QString singleInstanceServerName(const QString& existingFolder) {
    // canonicalPath is empty for a folder that does not exist, so all missing folders would share
    // one digest. For an existing one it resolves links, so two routes to the same folder give one
    // name.
    const QByteArray digest = QCryptographicHash::hash(
        QDir(existingFolder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("talvoro-%1-%2")
        .arg(qEnvironmentVariable("USER"), QString::fromLatin1(digest.toHex().left(16)));
}

SingleInstance::SingleInstance(const QString& writableFolder, QObject* parent)
    : QObject(parent), m_folder(writableFolder), m_lock(QDir(writableFolder).filePath(kLockFile)) {
    // A lock is stale only when the copy that wrote it no longer runs, however long it ran.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kShowRequest)) {
                    emit showRequested();
                }
            });
        }
    });
}

SingleInstance::Claim SingleInstance::claim() {
    // The socket is named from the folder as it exists, so it is made first.
    if (!QDir().mkpath(m_folder)) {
        return {true, QStringLiteral("No se pudo crear la carpeta %1.").arg(m_folder)};
    }
    if (!m_lock.tryLock(0)) {
        // LockFailedError means another copy holds the lock, so claimed is false. Any other error,
        // such as no permission to write, gives claimed true with no lock held, no socket
        // listening and no problem text.
        return {m_lock.error() != QLockFile::LockFailedError, QString()};
    }
    // A socket left by a copy that ended abruptly belongs to nobody now that the lock is ours.
    const QString name = singleInstanceServerName(m_folder);
    // Done only once the lock is won: removing the name earlier could cut off the socket of a copy
    // still running.
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name)) {
        return {true, QStringLiteral("No se pudo abrir el canal %1 (%2): otra copia del programa "
                                     "no podrá traer esta ventana al frente.")
                          .arg(name, m_server.errorString())};
    }
    return {true, QString()};
}

bool SingleInstance::askRunningCopyToShow() const {
    QLocalSocket socket;
    socket.connectToServer(singleInstanceServerName(m_folder));
    if (!socket.waitForConnected(kSocketWaitMilliseconds)) {
        return false;
    }
    socket.write(kShowRequest);
    // write only queues the bytes, so this wait pushes them out before the socket is closed.
    const bool sent = socket.waitForBytesWritten(kSocketWaitMilliseconds);
    socket.disconnectFromServer();
    return sent;
}

bool claimOrHandOver(SingleInstance& instance, MessagePort& messages) {
    const SingleInstance::Claim claim = instance.claim();
    if (!claim.problem.isEmpty()) {
        std::fprintf(stderr, "talvoro: %s\n", claim.problem.toLocal8Bit().constData());
    }
    if (claim.claimed) {
        return true;
    }
    const bool shown = instance.askRunningCopyToShow();
    messages.inform(shown ? QStringLiteral("Talvoro ya está abierto con esta carpeta. Se mostrará "
                                           "la ventana que está abierta; esta segunda copia se "
                                           "cierra sin tocar ningún archivo.")
                          : QStringLiteral("Talvoro ya está abierto con esta carpeta en otra "
                                           "ventana; esta segunda copia se cierra sin tocar "
                                           "ningún archivo."),
                    QString(), MessageIcon::Information);
    return false;
}

} // namespace talvoro

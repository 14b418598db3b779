#include "shell/ui/SingleInstance.h"

#include "platform/MessagePort.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace talvoro {

namespace {

const QString kLockFile = QStringLiteral(".talvoro.lock");
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
constexpr int kSocketWaitMilliseconds = 1000;

// Socket names are short and per user; the folder is known by its digest.
QString serverName(const QString& folder) {
    const QByteArray digest =
        QCryptographicHash::hash(QDir(folder).canonicalPath().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("talvoro-%1-%2")
        .arg(qEnvironmentVariable("USER"), QString::fromLatin1(digest.toHex().left(16)));
}

} // namespace

SingleInstance::SingleInstance(const QString& writableFolder, QObject* parent)
    : QObject(parent), m_folder(writableFolder), m_lock(QDir(writableFolder).filePath(kLockFile)),
      m_serverName(serverName(writableFolder)) {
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

bool SingleInstance::claim() {
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0)) {
        return m_lock.error() != QLockFile::LockFailedError;
    }
    // A socket left by a copy that ended abruptly belongs to nobody now that the lock is ours.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    return true;
}

void SingleInstance::askRunningCopyToShow() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(kSocketWaitMilliseconds)) {
        socket.write(kShowRequest);
        socket.waitForBytesWritten(kSocketWaitMilliseconds);
        socket.disconnectFromServer();
    }
}

bool claimOrHandOver(SingleInstance& instance, MessagePort& messages) {
    if (instance.claim()) {
        return true;
    }
    messages.inform(QStringLiteral("Talvoro ya está abierto con esta carpeta. Se mostrará la "
                                   "ventana que está abierta; esta segunda copia se cierra sin "
                                   "tocar ningún archivo."),
                    QString(), MessageIcon::Information);
    instance.askRunningCopyToShow();
    return false;
}

} // namespace talvoro

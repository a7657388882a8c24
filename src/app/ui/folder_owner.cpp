#include "app/ui/folder_owner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

#include "base/cp1252.h"
#include "base/message_language.h"

namespace lumeira {

namespace {

constexpr char kLockName[] = ".lumeira.lock";
constexpr int kAnswerMs = 2000;

// The folder's own name for the listening socket, short enough for any
// system's socket names.
QString ServerNameFor(const std::string& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha1);
  return QStringLiteral("lumeira-") + QString::fromLatin1(hash.toHex().left(24));
}

}  // namespace

FolderOwner::FolderOwner(const std::string& userDataDir, QObject* parent)
    : QObject(parent),
      folder_(userDataDir),
      serverName_(ServerNameFor(userDataDir)),
      lock_(QString::fromStdString(userDataDir + kLockName)) {
  // Only a dead owner's lock is stale, however long a window stays open.
  lock_.setStaleLockTime(0);
}

FolderOwner::~FolderOwner() {
  if (server_) server_->close();
}

FolderOwner::Claim FolderOwner::TryClaim() {
  // The folder of a first start is made here, so that its lock can be taken.
  QDir().mkpath(QString::fromStdString(folder_));
  const bool locked = lock_.tryLock(0);
  if (!locked && lock_.error() != QLockFile::LockFailedError) {
    // No lock can be made there at all (a folder that cannot be written):
    // the start goes on and says what is wrong with the folder.
    return Claim::Owner;
  }
  if (locked) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by an owner that died would refuse the name.
    QLocalServer::removeServer(serverName_);
    server_->listen(serverName_);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit BringForwardRequested();
        socket->disconnectFromServer();
      }
    });
    return Claim::Owner;
  }
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (socket.waitForConnected(kAnswerMs)) {
    socket.write("forward\n");
    socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return Claim::BroughtForward;
  }
  return Claim::Busy;
}

std::string FolderOwner::BusyMessage(const std::string& userDataDir) {
  return Say("Outra Bíblia Lumeira já usa a pasta {1}. Feche-a primeiro.",
             "Another Lumeira already uses the folder {1}. Close it first.",
             "Otra Bíblia Lumeira ya usa la carpeta {1}. Ciérrela primero.",
             {Utf8ToCp1252(userDataDir)});
}

}  // namespace lumeira

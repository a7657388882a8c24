#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <string>

namespace lumeira {

// One window owns a user folder at a time: two windows on one folder would
// pick the same free slot and save over each other's notes without a word.
// The owner holds a lock file in the folder (a lock left by a program that
// died is taken over) and listens for a second start on the same folder, which
// asks it to come forward instead of opening a window of its own.
class FolderOwner : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    Owner,           // this start owns the folder (or no lock can be made in it)
    BroughtForward,  // a window owns it and was asked to come forward
    Busy,            // another program holds the lock and does not answer
  };

  explicit FolderOwner(const std::string& userDataDir, QObject* parent = nullptr);
  ~FolderOwner() override;

  Claim TryClaim();

  // The message for a start that found the folder busy, naming the folder.
  static std::string BusyMessage(const std::string& userDataDir);

 signals:
  // A second start on the folder asked this window to come forward.
  void BringForwardRequested();

 private:
  std::string folder_;
  QString serverName_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace lumeira

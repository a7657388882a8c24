#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/ui/folder_owner.h"
#include "ui_test_support.h"

using lumeira::FolderOwner;
using namespace lumeira::uitest;

// Two starts on one user folder: the first owns it; the second makes the
// first come forward and opens nothing; once the first is gone the folder
// can be owned again. A lock left by a program that died does not keep the
// reader out.
class FolderOwnerTest : public QObject {
  Q_OBJECT

 private slots:
  void oneWindowAFolder();
  void aDeadOwnersLockIsTakenOver();
};

void FolderOwnerTest::oneWindowAFolder() {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  auto first = std::make_unique<FolderOwner>(folder);
  QCOMPARE(first->TryClaim(), FolderOwner::Claim::Owner);
  QSignalSpy forward(first.get(), &FolderOwner::BringForwardRequested);

  FolderOwner second(folder);
  QCOMPARE(second.TryClaim(), FolderOwner::Claim::BroughtForward);
  QTRY_COMPARE(forward.count(), 1);

  // Another folder is another owner.
  QTemporaryDir other;
  FolderOwner elsewhere(other.path().toStdString() + "/");
  QCOMPARE(elsewhere.TryClaim(), FolderOwner::Claim::Owner);

  first.reset();
  FolderOwner third(folder);
  QCOMPARE(third.TryClaim(), FolderOwner::Claim::Owner);
}

void FolderOwnerTest::aDeadOwnersLockIsTakenOver() {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  // A lock file naming a process that is no more.
  QFile lock(dir.filePath(".lumeira.lock"));
  QVERIFY(lock.open(QIODevice::WriteOnly));
  lock.write("999999\nlumeira\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();
  FolderOwner owner(folder);
  QCOMPARE(owner.TryClaim(), FolderOwner::Claim::Owner);
}

static RegisterTests<FolderOwnerTest> registered;

#include "folder_owner_test.moc"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolButton>
#include <map>

#include "app/ui/program_directory.h"
#include "ui_test_support.h"

using lumeira::ProgramPaths;
using namespace lumeira::uitest;

namespace {

// Every file under a folder with its size and time of change: what a reader's
// session must leave alone in an installed data folder.
std::map<QString, QString> FolderState(const QString& folder) {
  std::map<QString, QString> files;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    files[info.filePath()] = QString::number(info.size()) + " " +
                             QString::number(info.lastModified().toMSecsSinceEpoch());
  }
  return files;
}

bool IsFile(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).isFile();
}

}  // namespace

class ProgramPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void foldersFromTheCommandLineAndTheEnvironment();
  void theWindowsUserFoldersAreTheToolsOnes();
  void installedReadsTheDataFolderAndWritesTheReadersFolders();
};

void ProgramPathsTest::foldersFromTheCommandLineAndTheEnvironment() {
  using lumeira::ProgramDirectory;
  const QString cwd = QDir::currentPath();
  const lumeira::ProgramPathSources installed{
      "", "", "/nowhere/usr/bin", "/home/r/.local/share/lumeira", "/home/r/.config/lumeira"};
  lumeira::ProgramPathSources environment = installed;
  environment.EnvironmentAppDir = "/env/dir";
  struct Case {
    QStringList arguments;
    lumeira::ProgramPathSources sources;
    ProgramPaths expected;
  };
  const Case cases[] = {
      {{"lumeira", "--appdir", "/data/lumeira"},
       environment,
       lumeira::PortablePaths("/data/lumeira")},
      {{"lumeira", "--appdir=/data/x/"}, installed, lumeira::PortablePaths("/data/x/")},
      {{"lumeira"}, environment, lumeira::PortablePaths("/env/dir/")},
      {{"lumeira", "--appdir", "rel"},
       installed,
       lumeira::PortablePaths(QFile::encodeName(cwd + "/rel/").toStdString())},
      {{"lumeira"},
       installed,
       {"/nowhere/usr/share/lumeira/", "/home/r/.local/share/lumeira/",
        "/home/r/.config/lumeira/"}},
  };
  for (const Case& c : cases) {
    const auto choice = ProgramDirectory(c.arguments, c.sources);
    QVERIFY2(choice.Starts(), qPrintable(c.arguments.join(' ')));
    QCOMPARE(choice.Paths.DataDir, c.expected.DataDir);
    QCOMPARE(choice.Paths.UserDataDir, c.expected.UserDataDir);
    QCOMPARE(choice.Paths.ConfigDir, c.expected.ConfigDir);
  }
  const auto unknown = ProgramDirectory({"lumeira", "--verbose"}, installed);
  QVERIFY(!unknown.Starts());
  QCOMPARE(unknown.ExitStatus, 1);
}

// lumeira-cli and lumeira-import find the reader's folders by the XDG rule
// without Qt; the window asks QStandardPaths. Both must come to the same
// folders, or an edition imported for the reader would not be seen.
void ProgramPathsTest::theWindowsUserFoldersAreTheToolsOnes() {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  const QByteArray home = qgetenv("HOME");
  QTemporaryDir dir;
  const std::string root = QFile::encodeName(dir.path()).toStdString();
  for (bool xdgSet : {false, true}) {
    qputenv("HOME", QByteArray::fromStdString(root + "/home"));
    if (xdgSet) {
      qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root + "/data"));
      qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root + "/config"));
    } else {
      qunsetenv("XDG_DATA_HOME");
      qunsetenv("XDG_CONFIG_HOME");
    }
    const lumeira::ProgramPathSources window = lumeira::WindowPathSources();
    const lumeira::ProgramPathSources tool = lumeira::ToolPathSources("", "");
    QCOMPARE(window.UserDataFolder, tool.UserDataFolder);
    QCOMPARE(window.UserConfigFolder, tool.UserConfigFolder);
    QCOMPARE(tool.UserDataFolder, root + (xdgSet ? "/data/lumeira" : "/home/.local/share/lumeira"));
  }
  auto restore = [](const char* name, const QByteArray& value) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  };
  restore("XDG_DATA_HOME", dataHome);
  restore("XDG_CONFIG_HOME", configHome);
  restore("HOME", home);
}

// The window on an installed data folder with the reader's folders apart: a
// saved search, a note and the language choice go to the reader's folders,
// come back after a restart, and nothing in the data folder changes. An
// edition the reader imported is preferred over the installed one.
void ProgramPathsTest::installedReadsTheDataFolderAndWritesTheReadersFolders() {
  ProgramDir program;  // its folder plays the installed share/lumeira
  QTemporaryDir reader;
  const std::string userData = QFile::encodeName(reader.path()).toStdString() + "/data/lumeira/";
  const std::string config = QFile::encodeName(reader.path()).toStdString() + "/config/lumeira/";
  program.Paths = {program.AppDir(), userData, config};
  std::string own = lumeira::fixtures::TinyEditionText(2);
  own.insert(own.find("\r\n1 ", own.find("Psalms 1 ")) + 4, "Own copy: ");
  QDir().mkpath(QString::fromStdString(userData));
  lumeira::WriteFileAtomic(userData + "biblia_ing.dat", own);
  const auto installedBefore = FolderState(QString::fromStdString(program.AppDir()));

  program.Start();
  QVERIFY(program.platform.TextsOf(lumeira::ScriptedPlatform::Kind::ErrorBox).empty());
  QVERIFY(program.MemoText().contains("Salmos 1"));

  // A search saved into slot 0.
  auto* save = program.Child<QCheckBox>("cb4");
  if (!save->isChecked()) QTest::mouseClick(save, Qt::LeftButton);
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U("Salmos 1:1"));
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
  QVERIFY(IsFile(userData + "Pesquisa/pes0.txt"));

  // A note.
  program.Trigger("editor");
  QTest::keyClicks(program.Child<QTextEdit>("RichEdit1"), "kept apart");
  program.platform.InputAnswers = {std::string("estudo")};
  program.Click("dl14");
  QVERIFY(IsFile(userData + "Anotacoes_Biblia/estudo.rtf"));

  // The interface in English, the edition King James.
  program.Child<QAbstractButton>("Image2")->click();
  program.Child<QAbstractButton>("Image5")->click();
  QCOMPARE(lumeira::ReadFileBytes(config + "lang.txt"), std::string("2\r\n"));
  QCOMPARE(lumeira::ReadFileBytes(config + "langb.txt"), std::string("2\r\n"));
  QVERIFY(QFileInfo(QString::fromStdString(config + "Font")).isDir());

  // Started again, the window finds them all.
  program.Start();
  QVERIFY(program.Child<QToolButton>("pes0")->isEnabled());
  QVERIFY(program.Child<QToolButton>("pes0")->toolTip().startsWith(U("Salmos 1:1 - ")));
  QCOMPARE(program.Child<QAction>("prof")->text(), U("&Prophecies"));
  QVERIFY(program.MemoText().contains("Psalms 1"));
  QVERIFY(program.MemoText().contains("Own copy: "));
  program.Trigger("editor");
  QCOMPARE(program.ListRows("ListBox2"), QStringList{"estudo"});

  QVERIFY(program.platform.TextsOf(lumeira::ScriptedPlatform::Kind::ErrorBox).empty());
  QVERIFY(installedBefore == FolderState(QString::fromStdString(program.AppDir())));
}

static RegisterTests<ProgramPathsTest> registered;

#include "program_paths_test.moc"

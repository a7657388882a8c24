#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "base/cp1252.h"
#include "base/file_io.h"
#include "platform/ui/guarded.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"
#include "search/ui/search_strip.h"
#include "support/scripted_platform.h"
#include "support/tiny_editions.h"

namespace lumeira::uitest {

inline QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

inline std::string Cp(const char* utf8) {
  return W(utf8);
}

// Types text key by key as a keyboard would, accented letters included
// (QTest::keyClicks takes only Latin-1 key codes).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A program directory with the three tiny editions (edition 1 scrambled, as the
// importer writes it), a dictionary and the real language files, and the window
// on it with a scripted Platform that also receives the error boxes.
class ProgramDir {
 public:
  explicit ProgramDir(bool withAcf = true) {
    appDir_ = QFile::encodeName(dir_.path()).toStdString() + "/";
    Paths = PortablePaths(appDir_);
    for (int edition = withAcf ? 1 : 2; edition <= 3; ++edition) {
      std::string text = fixtures::TinyEditionText(edition);
      if (edition == 1) Scramble(text);
      Write(std::string(EditionFileName(*EditionFromNumber(edition))), text);
    }
    std::string dictionary = "abc =the first letters\r\nsalmo =song\r\n";
    Scramble(dictionary);
    Write("dic.dat", dictionary);
    for (const char* name : {"Portugues.txt", "English.txt", "Spanish.txt"}) {
      Write(name, ReadFileBytes(std::string(LUMEIRA_RESOURCES_DIR "/lang/") + name));
    }
  }
  ~ProgramDir() {
    window_.reset();
    SetErrorPlatform(nullptr);
  }

  const std::string& AppDir() const { return appDir_; }
  // Writes a file of the program directory, making its folders as needed.
  void Write(const std::string& name, const std::string& bytes) {
    const QString path = QString::fromStdString(appDir_ + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFileAtomic(appDir_ + name, bytes);
  }
  bool Exists(const std::string& name) const { return FileExists(appDir_ + name); }
  std::string Read(const std::string& name) const { return ReadFileBytes(appDir_ + name); }
  void Remove(const std::string& name) { QFile::remove(QString::fromStdString(appDir_ + name)); }

  // Creates the window and lets the first timer tick run: the whole start-up.
  MainWindow& Start() {
    Create();
    Tick();
    return *window_;
  }
  MainWindow& Create() {
    SetErrorPlatform(&platform);
    window_ = std::make_unique<MainWindow>(platform, Paths);
    return *window_;
  }
  MainWindow& Window() { return *window_; }
  // The program ends (its window closed and gone), as before a next start.
  void Close() { window_.reset(); }

  // A search of the box scans on a worker thread: waits until it has ended and
  // its results (or its message) are in place, a long results text whole.
  void WaitForSearch() {
    auto* strip = dynamic_cast<SearchStrip*>(Child<QWidget>("SearchStrip"));
    if (!QTest::qWaitFor([strip] { return !strip->Searching() && !strip->WholePanePending(); },
                         20000)) {
      qFatal("the search did not end");
    }
  }
  // The box's text searched as Enter searches it, to its end.
  void SearchFor(const QString& text) {
    auto* box = Child<QLineEdit>("Edit1");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    WaitForSearch();
  }

  // One tick of Timer1, as its timeout delivers it.
  void Tick() { QMetaObject::invokeMethod(Child<QTimer>("Timer1"), "timeout"); }

  template <typename T>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no control %s", name);
    return child;
  }
  QString MemoText() { return Child<QPlainTextEdit>("memo1")->toPlainText(); }
  QString Caption(const char* name) { return Child<QAbstractButton>(name)->text(); }
  bool Shown(const char* name) { return !Child<QWidget>(name)->isHidden(); }

  void Click(const char* name) { QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton); }
  void Trigger(const char* action) { Child<QAction>(action)->trigger(); }
  // Opening a menu of the menu bar, as a click on its title does.
  void OpenMenu(const char* menu) { emit Child<QMenu>(menu)->aboutToShow(); }

  // Clicks a row of a list where the reader would.
  void ClickRow(const char* list, int row) {
    auto* view = Child<QAbstractItemView>(list);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  }

  // The rows of a list as it shows them.
  QStringList ListRows(const char* list) {
    QAbstractItemModel* model = Child<QAbstractItemView>(list)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
      rows.append(model->index(row, 0).data().toString());
    }
    return rows;
  }

  // Chooses a row of a drop-down list in its open list.
  void Choose(const char* combo, int row) {
    auto* box = Child<QComboBox>(combo);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    if (view->isVisible()) box->hidePopup();
  }

  ScriptedPlatform platform;
  // The window's folders: all the program directory, unless a test splits them.
  ProgramPaths Paths;

 private:
  QTemporaryDir dir_;
  std::string appDir_;
  std::unique_ptr<MainWindow> window_;
};

// Types the text into the search box key by key, as the reader does, presses
// Enter and waits for what it started (a search scans beside the window).
inline void TypeReference(ProgramDir& program, const char* text) {
  auto* box = program.Child<QLineEdit>("Edit1");
  box->clear();
  QTest::keyClicks(box, U(text));
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
}

// The test classes of the window, each run by the one main.
std::vector<std::function<std::unique_ptr<QObject>()>>& TestClasses();

template <typename T>
struct RegisterTests {
  RegisterTests() {
    TestClasses().push_back([] { return std::make_unique<T>(); });
  }
};

}  // namespace lumeira::uitest

// Every file the program reads, damaged in each way a disk, a copy or an editor
// can damage it, read by the real window where the reader would read it. In
// every case the window comes up and stays usable, whatever it says names the
// damaged file, and no file of the reader's is changed, the damaged one least
// of all.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "base/cp1252.h"
#include "support/local_http_server.h"
#include "support/tiny_editions.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using lumeira::testing::LocalHttpServer;
using namespace lumeira::uitest;

namespace {

enum class Damage { Missing, Empty, Folder, CutInALine, Junk, Utf8, MegabyteLine, NotNumbers };

constexpr std::array kDamages{
    std::pair{Damage::Missing, "missing"},
    std::pair{Damage::Empty, "empty"},
    std::pair{Damage::Folder, "a folder"},
    std::pair{Damage::CutInALine, "cut off in a line"},
    std::pair{Damage::Junk, "binary junk"},
    std::pair{Damage::Utf8, "UTF-8"},
    std::pair{Damage::MegabyteLine, "a 1 MB line"},
    std::pair{Damage::NotNumbers, "numbers that are not numbers"},
};

// The bytes of a file after the damage (nullopt: no file at all, or a folder).
std::optional<std::string> Damaged(const std::string& good, Damage damage) {
  switch (damage) {
    case Damage::Missing:
    case Damage::Folder:
      return std::nullopt;
    case Damage::Empty:
      return std::string();
    case Damage::CutInALine: {
      // Half the file, ending inside a line (never right after its CR LF).
      std::size_t end = good.size() / 2;
      while (end > 1 && (good[end - 1] == '\n' || good[end - 1] == '\r')) --end;
      return good.substr(0, end);
    }
    case Damage::Junk: {
      std::string junk(4096, '\0');
      std::uint32_t seed = 2463534242u;
      for (char& c : junk) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        c = static_cast<char>(seed);
      }
      return junk;
    }
    case Damage::Utf8:
      return lumeira::Cp1252ToUtf8(good);
    case Damage::MegabyteLine: {
      // The first line grown to 1 MB of its own text: a number stays digits.
      const std::size_t lineEnd = std::min(good.find('\r'), good.size());
      const std::string first = lineEnd == 0 ? std::string("x") : good.substr(0, lineEnd);
      std::string line;
      while (line.size() < (1u << 20)) line += first;
      return line + good.substr(lineEnd);
    }
    case Damage::NotNumbers: {
      std::string text = good;
      for (char& c : text) {
        if (c >= '0' && c <= '9') c = static_cast<char>('O' + (c - '0') % 3);  // O, P, Q
      }
      return text;
    }
  }
  return std::nullopt;
}

// What the web panel's start-up fetches from: a mirror on a server of the test.
struct Mirror {
  LocalHttpServer Server;
  std::string Table() const { return Server.Site("m1") + "\r\n"; }
  std::string List() const {
    return "Estudo\r\n" + Server.Site("estudo") + "\r\nMapas\r\nhttps://mapas.example/\r\n" +
           lumeira::W("Grego & Hebraico\r\nhttps://grego.example/\r\nCânticos\r\n") +
           "https://canticos.example/\r\n";
  }
};

// A file the program reads: its good bytes, whether it is stored scrambled, and
// what the reader does that reads it (beyond the start-up).
struct ReadFile {
  const char* name;
  std::string path;
  std::function<std::string(const Mirror&)> good;
  bool scrambled = false;
  std::function<void(ProgramDir&)> read = [](ProgramDir&) {};
};

std::string LanguageFile() {
  return lumeira::ReadFileBytes(LUMEIRA_RESOURCES_DIR "/lang/Portugues.txt");
}

void OpenMail(ProgramDir& program) {
  program.Click("SpeedButton1");
}

void OpenMailGroup(ProgramDir& program) {
  program.Click("SpeedButton1");
  if (program.Child<QListWidget>("grupo")->count() > 0) program.ClickRow("grupo", 0);
}

void OpenNote(ProgramDir& program) {
  program.Trigger("editor");
  if (program.ListRows("ListBox2").isEmpty()) return;
  program.ClickRow("ListBox2", 0);
  program.Click("dl21");
}

void OpenSlot(ProgramDir& program) {
  program.Click("pes0");
}

// The web panel's start-up reads mirrors.txt, fetches links.txt and reads the
// address history; it is over once no fetch runs.
void WaitForTheLinkList(ProgramDir& program) {
  (void)QTest::qWaitFor([&] { return !program.Window().State().Web.FetchRunning; }, 20000);
}

std::string Text(const char* utf8) {
  return lumeira::W(utf8);
}

const std::vector<ReadFile>& Files() {
  static const std::vector<ReadFile> files{
      {"edition", "biblia_c.dat",
       [](const Mirror&) { return lumeira::fixtures::TinyEditionText(1); }, true},
      {"dictionary", "dic.dat",
       [](const Mirror&) { return Text("abc =as primeiras letras\r\nsalmo =cântico\r\n"); }, true},
      {"language file", "Portugues.txt", [](const Mirror&) { return LanguageFile(); }},
      {"language choice", "lang.txt", [](const Mirror&) { return std::string("1\r\n"); }},
      {"edition choice", "langb.txt", [](const Mirror&) { return std::string("1\r\n"); }},
      {"slot caption", "Pesquisa/pes0.txt",
       [](const Mirror&) { return Text("coração\r\n 2 Ocorr.. em 1 Vers..\r\n"); }, false,
       OpenSlot},
      {"slot list", "Pesquisa/pes0TL.txt",
       [](const Mirror&) { return std::string("2\r\n1-Salmos 1.1\r\n\r\n"); }, false, OpenSlot},
      {"slot text", "Pesquisa/pes0T.txt",
       [](const Mirror&) { return Text("coração\r\n\r\n1-Salmos 1.1 coração\r\n\r\n"); }, false,
       OpenSlot},
      {"font preference", "Font/Mm1_font.txt",
       [](const Mirror&) { return std::string("Courier New\r\n12\r\n255\r\n5\r\n"); }},
      {"colour preference", "Font/Mm1_color.txt",
       [](const Mirror&) { return std::string("65535\r\n"); }},
      {"note", "Anotacoes_Biblia/estudo.rtf",
       [](const Mirror&) {
         return std::string(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
             "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs20 Minha anota\\'e7\\'e3o "
             "{\\b 12} \\cf1 vermelho\\cf0\\par\r\n}\r\n");
       },
       false, OpenNote},
      {"mail group", "Email/amigos.txt",
       [](const Mirror&) { return Text("1\r\n1joão@exemplo.org\r\n0ana@exemplo.org\r\n"); }, false,
       OpenMailGroup},
      {"sender details", "dados.txt",
       [](const Mirror&) {
         return Text(
             "José Silva\r\njose\r\nsmtp.exemplo.org:587\r\njose@exemplo.org\r\n"
             "José Silva\r\nEstudo de sábado\r\n0\r\n");
       },
       false, OpenMail},
      {"address history", "enderecos.txt",
       [](const Mirror&) {
         return Text("www.exemplo.org/página\r\nhttps://www.example.org/12\r\n");
       },
       false, WaitForTheLinkList},
      {"mirror table", "mirrors.txt", [](const Mirror& mirror) { return mirror.Table(); }, false,
       WaitForTheLinkList},
      // Served by the mirror rather than stored: its damage is the answer's.
      {"link list", "links.txt", [](const Mirror& mirror) { return mirror.List(); }, false,
       WaitForTheLinkList},
  };
  return files;
}

// The state of a path: its bytes, "<folder>" or "<none>".
std::string StateOf(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (info.isDir()) return "<folder>";
  if (!info.exists()) return "<none>";
  return lumeira::ReadFileBytes(path);
}

}  // namespace

class DamagedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void windowComesUpUsableAndKeepsTheReadersFiles_data();
  void windowComesUpUsableAndKeepsTheReadersFiles();
};

void DamagedFilesTest::windowComesUpUsableAndKeepsTheReadersFiles_data() {
  QTest::addColumn<int>("file");
  QTest::addColumn<int>("damage");
  for (std::size_t file = 0; file < Files().size(); ++file) {
    for (std::size_t damage = 0; damage < kDamages.size(); ++damage) {
      QTest::addRow("%s %s", Files()[file].name, kDamages[damage].second)
          << int(file) << int(damage);
    }
  }
}

void DamagedFilesTest::windowComesUpUsableAndKeepsTheReadersFiles() {
  QFETCH(int, file);
  QFETCH(int, damage);
  const ReadFile& damagedFile = Files()[file];
  const Damage how = kDamages[damage].first;

  // A program directory with every file of the reader's in it, good.
  Mirror mirror;
  ProgramDir program;
  program.platform.Connected = true;
  for (const ReadFile& each : Files()) {
    if (each.path == "links.txt") continue;
    std::string bytes = each.good(mirror);
    if (each.scrambled) lumeira::Scramble(bytes);
    program.Write(each.path, bytes);
  }
  mirror.Server.Serve("/m1/links.txt", {200, mirror.List()});
  mirror.Server.Serve("/m1/form.htm", {200, "<html><body>form</body></html>"});

  // Then the one damaged.
  const std::string path = program.AppDir() + damagedFile.path;
  std::optional<std::string> bytes = Damaged(damagedFile.good(mirror), how);
  if (bytes && damagedFile.scrambled) lumeira::Scramble(*bytes);
  if (damagedFile.path == "links.txt") {
    // A site answers a folder with its index page, a missing file with 404.
    const std::string body = how == Damage::Folder
                                 ? "<html><body><a href=\"links.txt/x\">x</a></body></html>"
                                 : bytes.value_or("");
    mirror.Server.Serve("/m1/links.txt", {how == Damage::Missing ? 404 : 200, body});
  } else {
    program.Remove(damagedFile.path);
    if (how == Damage::Folder) QVERIFY(QDir().mkpath(QString::fromStdString(path + "/inside")));
    if (bytes) program.Write(damagedFile.path, *bytes);
  }
  std::map<std::string, std::string> before;
  for (const ReadFile& each : Files()) {
    if (each.path != "links.txt") before[each.path] = StateOf(program.AppDir() + each.path);
  }

  // Start-up, then what the reader does that reads the file.
  MainWindow& window = program.Start();
  damagedFile.read(program);

  // Whatever was said names the damaged file.
  const std::string fileName =
      QFileInfo(QString::fromStdString(damagedFile.path)).fileName().toStdString();
  for (const auto& record : program.platform.Records) {
    if (record.RecordKind != ScriptedPlatform::Kind::ErrorBox &&
        record.RecordKind != ScriptedPlatform::Kind::Warning &&
        record.RecordKind != ScriptedPlatform::Kind::Message) {
      continue;
    }
    QVERIFY2(record.Text.find(fileName) != std::string::npos, record.Text.c_str());
  }

  // The window is the reader's: a search shows its verse.
  QVERIFY(!program.Shown("Label7"));
  QVERIFY(window.State().Scripture.DataLoaded);
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U("I Samuel 2:1"));
  QTest::keyClick(box, Qt::Key_Return);
  program.WaitForSearch();
  QVERIFY2(program.MemoText().contains(U("I Samuel 2:1")), qPrintable(program.MemoText()));

  // No file of the reader's changed, the damaged one included.
  for (const auto& [name, state] : before) {
    QVERIFY2(StateOf(program.AppDir() + name) == state, name.c_str());
  }
}

static RegisterTests<DamagedFilesTest> registered;
#include "damaged_files_test.moc"

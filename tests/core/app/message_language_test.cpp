#include "base/message_language.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"
#include "i18n/language_file.h"
#include "mail/mail_address.h"
#include "mail/smtp_transport.h"
#include "scripture/data_files.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

// The messages speak one language for the test and the one before afterwards.
class SpokenIn {
 public:
  explicit SpokenIn(MessageLanguage language) : before_(CurrentMessageLanguage()) {
    SetMessageLanguage(language);
  }
  ~SpokenIn() { SetMessageLanguage(before_); }
  SpokenIn(const SpokenIn&) = delete;
  SpokenIn& operator=(const SpokenIn&) = delete;

 private:
  MessageLanguage before_;
};

constexpr std::array<MessageLanguage, 3> kLanguages = {
    MessageLanguage::Portuguese, MessageLanguage::English, MessageLanguage::Spanish};
constexpr std::array<const char*, 3> kLanguageNames = {"Portuguese", "English", "Spanish"};

// The message of what fails, as UTF-8.
std::string MessageOf(const std::function<void()>& fail) {
  try {
    fail();
  } catch (const LumeiraError& error) {
    return Cp1252ToUtf8(error.what());
  }
  return "no error";
}

// One failure told in each language: the words that only that language's
// message has (Portuguese, English, Spanish) and a value every one of them
// must carry.
struct Failure {
  const char* Name;
  std::function<std::string()> Message;
  std::array<const char*, 3> Words;
  std::string Value;
};

TEST(MessageLanguage, TheSameFailureReadsInOneLanguageAtATime) {
  TempDir dir;
  dir.Write("arquivo", "a file where a folder should be");
  dir.Write("longa.txt", std::string(300, 'x') + "\r\n");
  const std::string folder = dir.File("arquivo/pasta");
  const std::vector<Failure> failures = {
      {"missing data file",
       [] { return Cp1252ToUtf8(MissingDataFileMessage(PortablePaths("/opt/lb/"), kAcfFile)); },
       {"Arquivo de dados ausente ou vazio", "Missing or empty data file",
        "Archivo de datos ausente o vacío"},
       "/opt/lb/biblia_c.dat"},
      {"how to make the Portuguese edition",
       [] { return Cp1252ToUtf8(MissingDataFileMessage(PortablePaths("/opt/lb/"), kAcfFile)); },
       {"um módulo SWORD", "a SWORD module", "un módulo SWORD"},
       "lumeira-import --appdir /opt/lb --edition 1 SOURCE"},
      {"folder that cannot be made",
       [&] { return MessageOf([&] { CreateFolders(folder); }); },
       {"Não foi possível criar a pasta", "Cannot create the folder",
        "No se puede crear la carpeta"},
       folder},
      {"folder read as a file",
       [&] { return MessageOf([&] { ReadSmallFileLines(dir.Dir()); }); },
       {"é uma pasta", "it is a folder", "es una carpeta"},
       dir.Dir()},
      {"line too long",
       [&] {
         return MessageOf(
             [&] { ReadSmallFileLines(dir.File("longa.txt"), {.MaxLineLength = 100}); });
       },
       {"Linha longa demais", "Line too long", "Línea demasiado larga"},
       dir.File("longa.txt")},
      {"refused mail address",
       [] { return Cp1252ToUtf8(AddressFaultMessage("a b@x.com")); },
       {"Endereço inválido", "Address not valid", "Dirección no válida"},
       "a b@x.com"},
      {"cancelled send",
       [] { return Cp1252ToUtf8(CancelledMessage()); },
       {"Envio cancelado", "Sending cancelled", "Envío cancelado"},
       ""},
  };
  for (std::size_t spoken = 0; spoken < kLanguages.size(); ++spoken) {
    const SpokenIn language(kLanguages[spoken]);
    for (const Failure& failure : failures) {
      const std::string message = failure.Message();
      SCOPED_TRACE(std::string(failure.Name) + " in " + kLanguageNames[spoken] + ": " + message);
      for (std::size_t other = 0; other < kLanguages.size(); ++other) {
        EXPECT_EQ(message.find(failure.Words[other]) != std::string::npos, other == spoken)
            << failure.Words[other];
      }
      EXPECT_NE(message.find(failure.Value), std::string::npos);
      // Two languages were joined by " - ": none is left.
      EXPECT_EQ(message.find(" - "), std::string::npos);
    }
  }
}

// The text is the program's own (written in UTF-8, said in Windows-1252); the
// values are put in as they came, a path's UTF-8 bytes included.
TEST(MessageLanguage, SayPutsTheValuesInAsTheyAre) {
  const SpokenIn language(MessageLanguage::Spanish);
  EXPECT_EQ(Say("{1} não abre", "{1} does not open", "{1} no se abrió", {"/home/joão/ação.txt"}),
            "/home/joão/ação.txt no se abri\xF3");
  // Each placeholder once, in the text's order; a value is not read for more.
  EXPECT_EQ(Say("", "", "{2} y {1}", {"{2}", "b"}), "b y {2}");
  // A number past the values, or no number, stays as written.
  EXPECT_EQ(Say("", "", "{3} {x} {1}", {"a", "b"}), "{3} {x} a");
  EXPECT_EQ(Say("", "", "sin valores {1}"), "sin valores {1}");
}

// The window speaks the reader's language from its start: the one lang.txt
// names, else the system's; a lang.txt that cannot be read is told later, and
// meanwhile the window speaks Portuguese, as it then does.
TEST(StartLanguage, IsTheStoredChoiceElseTheSystems) {
  TempDir dir;
  const InterfaceLanguage system = SystemLanguage();
  EXPECT_EQ(StartLanguage(dir.Dir()), system);
  dir.Write("lang.txt", "3\r\n");
  EXPECT_EQ(StartLanguage(dir.Dir()), InterfaceLanguage::Spanish);
  dir.Write("lang.txt", "x\r\n");
  EXPECT_EQ(StartLanguage(dir.Dir()), InterfaceLanguage::Portuguese);
  std::filesystem::remove(dir.File("lang.txt"));
  std::filesystem::create_directories(dir.File("lang.txt"));
  EXPECT_EQ(StartLanguage(dir.Dir()), InterfaceLanguage::Portuguese);

  const SpokenIn before(MessageLanguage::Portuguese);
  SpeakMessagesIn(InterfaceLanguage::English);
  EXPECT_EQ(CurrentMessageLanguage(), MessageLanguage::English);
  SpeakMessagesIn(InterfaceLanguage::Spanish);
  EXPECT_EQ(CurrentMessageLanguage(), MessageLanguage::Spanish);
}

}  // namespace
}  // namespace lumeira

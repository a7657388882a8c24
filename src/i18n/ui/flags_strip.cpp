/*
 * Builds the six flag buttons and switches the interface language. The first three lead to
 * SwitchLanguage; the last three emit EditionChosen, and their bar moves when ShowEditionIndicator
 * is called. Start-up and clicks both go through ApplyLanguageFile, which reads the file of
 * language_.UiLanguage, so that field must be set before the call. They differ when the read
 * fails: start-up reports it and falls back to Portuguese, while a click restores the previous
 * language and rethrows.
 */
#include "i18n/ui/flags_strip.h"

#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <filesystem>
#include <utility>

#include "base/choice_file.h"
#include "i18n/language_file.h"
#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// The strip's place on the tool strip; the positions below are the form's,
// less this corner.
constexpr int kLeft = 494;
constexpr int kTop = 29;

// Interface flags come first, editions after them; the hints, the left edges and the connections
// rely on this order.
constexpr const char* kFlagFiles[6] = {"interface_pt.jpg", "interface_en.jpg", "interface_es.jpg",
                                       "edition_pt.jpg",   "edition_en.jpg",   "edition_es.jpg"};
constexpr const char* kFlagHints[6] = {
    "Interface - Português",      "Interface - English",
    "Interface - Spanish",        "Bible - Corrigida Fiel (ACF)",
    "Bible - King James Version", "Bible - Spanish Sagradas  Escrituras"};
constexpr const char* kLanguageBars[3] = {"mib", "mii", "mis"};
constexpr const char* kEditionBars[3] = {"mbb", "mbi", "mbs"};
constexpr int kFlagLefts[6] = {496, 528, 560, 624, 656, 688};
constexpr QSize kFlagSize(21, 14);

void Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left - kLeft, top - kTop, width, height);
}

}  // namespace

FlagsStrip::FlagsStrip(ViewHost& host, LanguageState& language, QWidget* parent)
    : View(host, parent), language_(language) {
  setObjectName("FlagsStrip");
  setGeometry(kLeft, kTop, 220, 33);

  QFont small = font();
  small.setPixelSize(10);
  auto* rx1 = Named(new QLabel(U("Interface"), this), "RxLabel1");
  rx1->setFont(small);
  Place(rx1, 496, 29, 90, 11);
  auto* rx2 = Named(new QLabel(U("Biblia"), this), "RxLabel2");
  rx2->setFont(small);
  Place(rx2, 624, 29, 90, 11);
  for (int i = 0; i < 6; ++i) {
    auto* image = new QToolButton(this);
    image->setObjectName(QString("Image%1").arg(i + 1));
    image->setToolTip(U(kFlagHints[i]));
    image->setAutoRaise(true);
    image->setIconSize(kFlagSize);
    image->setIcon(
        FlagIcon(QString::fromLocal8Bit(host.Paths().DataDir.c_str()) + "flags/" + kFlagFiles[i]));
    // The button is 4 wider than the picture and starts 2 further left, which keeps the picture
    // over its bar. The first button starts at 496 - 2 - 494 = 0 in the strip, its bar at 2.
    Place(image, kFlagLefts[i] - 2, 40, kFlagSize.width() + 4, kFlagSize.height() + 2);
    images.push_back(image);
  }
  for (int i = 0; i < 3; ++i) {
    languageBars.push_back(IndicatorBar(kLanguageBars[i], this));
    Place(languageBars.back(), kFlagLefts[i], 57, kFlagSize.width(), 3);
    editionBars.push_back(IndicatorBar(kEditionBars[i], this));
    Place(editionBars.back(), kFlagLefts[i + 3], 57, kFlagSize.width(), 3);
  }
  ShowLanguageIndicator(InterfaceLanguage::Portuguese);
  ShowEditionIndicator(Edition::Portuguese);

  GuardedConnect(images[0], &QToolButton::clicked, this, &FlagsStrip::Image1Click);
  GuardedConnect(images[1], &QToolButton::clicked, this, &FlagsStrip::Image2Click);
  GuardedConnect(images[2], &QToolButton::clicked, this, &FlagsStrip::Image3Click);
  for (int i = 0; i < 3; ++i) {
    // Copied into the lambda by value, since the loop is long over when the flag is clicked.
    const Edition edition = kEditions[i];
    connect(images[3 + i], &QToolButton::clicked, this,
            [this, edition] { emit EditionChosen(edition); });
  }

  host.AddStartupStep(StartupStep::LanguageAndEdition, [this] { ApplyStoredLanguage(); });
  // The language file is read by a later step, but what the views and the
  // loader say before it (a damaged file, a folder that cannot be made)
  // already speaks the reader's language.
  SpeakMessagesIn(StartLanguage(host.Paths().ConfigDir));
}

QIcon FlagsStrip::FlagIcon(const QString& path) {
  QIcon icon;
  const QString twice = QString(path).insert(path.lastIndexOf(QLatin1Char('.')), U("@2x"));
  for (const auto& [file, ratio] : {std::pair{path, 1.0}, std::pair{twice, 2.0}}) {
    QImageReader reader(file);
    QImage picture = reader.read();
    // Either picture may be missing; without both, the icon comes back empty and the button shows
    // no flag.
    if (picture.isNull()) continue;
    // Makes the larger drawing count at its logical size: 42 by 28 pixels at ratio 2 count as 21
    // by 14.
    picture.setDevicePixelRatio(ratio);
    icon.addPixmap(QPixmap::fromImage(std::move(picture)));
  }
  return icon;
}

void FlagsStrip::ApplyLanguage() {
  for (int i = 0; i < 6; ++i) {
    const std::string& name = Host().UiText(lang_line::kFlagNames + i);
    const std::string& description = Host().UiText(i < 3 ? lang_line::kLanguageFlagDescription
                                                         : lang_line::kEditionFlagDescription);
    // An empty name falls back to the built-in hint; the description has no such fallback.
    SetAccessibleTexts(images[i], name.empty() ? U(kFlagHints[i]) : ToQString(name),
                       ToQString(description));
  }
}

void FlagsStrip::ShowLanguageIndicator(InterfaceLanguage language) {
  // Language numbers start at 1 and bars at 0, so English, number 2, shows bar 1.
  for (int i = 0; i < 3; ++i) languageBars[i]->setVisible(i + 1 == LanguageNumber(language));
}

void FlagsStrip::ShowEditionIndicator(Edition edition) {
  for (int i = 0; i < 3; ++i) editionBars[i]->setVisible(i + 1 == EditionNumber(edition));
}

void FlagsStrip::ApplyStoredLanguage() {
  // Until the reader picks a flag, the window speaks the system's language.
  std::error_code ec;
  // With an error code, exists does not throw on a file system error but answers false, which
  // leads to the system's language too. The path is plainly concatenated, so ConfigDir must end
  // with its separator.
  if (!std::filesystem::exists(Host().Paths().ConfigDir + "lang.txt", ec)) {
    ApplyStartLanguage(SystemLanguage());
    return;
  }
  // The file holds a number; ReadChoiceFile makes anything else 1.
  ApplyStartLanguage(
      *LanguageFromNumber(StoredChoice("lang.txt", LanguageNumber(language_.UiLanguage))));
}

int FlagsStrip::StoredChoice(const char* fileName, int current) {
  try {
    return ReadChoiceFile(Host().Paths().ConfigDir + fileName);
  } catch (const std::exception& error) {
    // Start-up goes on: a window without its texts would help nobody.
    ReportError(error.what());
    // The caller passes the number of the language in use, so this stays within 1 to 3 and
    // LanguageFromNumber's result can be dereferenced unchecked.
    return current;
  }
}

void FlagsStrip::ApplyStartLanguage(InterfaceLanguage stored) {
  language_.UiLanguage = stored;
  try {
    ApplyLanguageFile();
    return;
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  // The window speaks the language whose texts it shows: Portuguese, from its
  // file when that can be read, else the form's own texts.
  language_.UiLanguage = InterfaceLanguage::Portuguese;
  // ApplyLanguageFile threw, perhaps before it reached its own call of this, so the language of
  // the messages is set here, ahead of any second report.
  SpeakMessagesIn(language_.UiLanguage);
  ShowLanguageIndicator(language_.UiLanguage);
  // Portuguese has just been tried; another attempt would only read the same file again.
  if (stored == InterfaceLanguage::Portuguese) return;
  try {
    ApplyLanguageFile();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

void FlagsStrip::ApplyLanguageFile() {
  // Read first: a file that cannot be read leaves every text as it was.
  std::vector<std::string> lines =
      ReadLanguageFile(Host().Paths().DataDir + LanguageFileName(language_.UiLanguage));
  ShowLanguageIndicator(language_.UiLanguage);
  language_.LanguageFile = std::move(lines);
  SpeakMessagesIn(language_.UiLanguage);
  // Comes last, so that whatever it triggers finds the new language and its lines already in
  // language_.
  Host().LanguageChanged();
}

void FlagsStrip::SwitchLanguage(InterfaceLanguage language) {
  if (language_.UiLanguage == language) return;
  const InterfaceLanguage previous = language_.UiLanguage;
  language_.UiLanguage = language;
  try {
    ApplyLanguageFile();
  } catch (...) {
    // When the read fails, UiLanguage is all that has changed so far, so putting it back restores
    // the old state.
    language_.UiLanguage = previous;
    throw;
  }
  // Stored only after the file was applied, so a language whose file cannot be read is not kept
  // for the next start.
  WriteChoiceFile(Host().Paths().ConfigDir + "lang.txt", LanguageNumber(language));
  ShowLanguageIndicator(language);
}

}  // namespace lumeira

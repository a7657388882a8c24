#include "i18n/ui/flags_strip.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "i18n/language_file.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"

namespace lumeira {

namespace {

// The strip's place on the tool strip; the positions below are the form's,
// less this corner.
constexpr int kLeft = 494;
constexpr int kTop = 29;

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

FlagsStrip::FlagsStrip(ViewHost& host, LanguageState& language, ScriptureStore& scripture,
                       QWidget* parent)
    : View(host, parent), language_(language), scripture_(scripture) {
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
        QIcon(QPixmap(QString::fromLocal8Bit(host.AppDir().c_str()) + "flags/" + kFlagFiles[i])));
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
  GuardedConnect(images[3], &QToolButton::clicked, this, &FlagsStrip::Image4Click);
  GuardedConnect(images[4], &QToolButton::clicked, this, &FlagsStrip::Image5Click);
  GuardedConnect(images[5], &QToolButton::clicked, this, &FlagsStrip::Image6Click);

  host.AddStartupStep(StartupStep::LanguageAndEdition, [this] { ApplyStoredChoices(); });
}

void FlagsStrip::ShowLanguageIndicator(InterfaceLanguage language) {
  for (int i = 0; i < 3; ++i) languageBars[i]->setVisible(i + 1 == LanguageNumber(language));
}

void FlagsStrip::ShowEditionIndicator(Edition edition) {
  for (int i = 0; i < 3; ++i) editionBars[i]->setVisible(i + 1 == EditionNumber(edition));
}

void FlagsStrip::ApplyStoredChoices() {
  // The files hold numbers; ReadChoiceFile makes anything else 1.
  const InterfaceLanguage language =
      *LanguageFromNumber(StoredChoice("lang.txt", LanguageNumber(language_.UiLanguage)));
  const Edition edition =
      *EditionFromNumber(StoredChoice("langb.txt", EditionNumber(scripture_.BibleEdition)));
  ApplyStartLanguage(language);
  OpenStartEdition(edition);
}

int FlagsStrip::StoredChoice(const char* fileName, int current) {
  try {
    return ReadChoiceFile(Host().AppDir() + fileName);
  } catch (const std::exception& error) {
    // Start-up goes on: a window without its texts would help nobody.
    ReportError(error.what());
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
  ShowLanguageIndicator(language_.UiLanguage);
  if (stored == InterfaceLanguage::Portuguese) return;
  try {
    ApplyLanguageFile();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

void FlagsStrip::OpenStartEdition(Edition stored) {
  scripture_.BibleEdition = stored;
  try {
    LoadEditionText(scripture_, Host().AppDir(), stored);
  } catch (const std::exception& error) {
    if (const auto* missing = dynamic_cast<const MissingEditionError*>(&error)) {
      NoticeMissingEdition(*missing);
    } else {
      ReportError(error.what());
    }
    // Open the first edition at hand without touching the stored choice, so
    // the reader's edition comes back by itself once its file is made.
    for (const Edition edition : kEditions) {
      if (edition == stored || !EditionAvailable(scripture_, Host().AppDir(), edition)) continue;
      try {
        LoadEditionText(scripture_, Host().AppDir(), edition);
        scripture_.BibleEdition = edition;
        break;
      } catch (const FileError&) {
        // Not an edition after all: the next one.
      }
    }
  }
  // Without any text the tables and lists are still those of the edition.
  ApplyEditionTables();
}

void FlagsStrip::NoticeMissingEdition(const MissingEditionError& missing) {
  Host().HostPlatform().ShowWarning(missing.what());
  if (missing.MissingEdition() == Edition::Portuguese && offerImport_) offerImport_();
}

void FlagsStrip::ApplyLanguageFile() {
  // Read first: a file that cannot be read leaves every text as it was.
  std::vector<std::string> lines =
      ReadLanguageFile(Host().AppDir() + LanguageFileName(language_.UiLanguage));
  ShowLanguageIndicator(language_.UiLanguage);
  language_.LanguageFile = std::move(lines);
  Host().LanguageChanged();
}

void FlagsStrip::ApplyEditionTables() {
  ShowEditionIndicator(scripture_.BibleEdition);
  scripture_.Books = BookTablesFor(scripture_.BibleEdition);
  Host().EditionChanged();
}

void FlagsStrip::SwitchLanguage(InterfaceLanguage language) {
  if (language_.UiLanguage == language) return;
  const InterfaceLanguage previous = language_.UiLanguage;
  language_.UiLanguage = language;
  try {
    ApplyLanguageFile();
  } catch (...) {
    language_.UiLanguage = previous;
    throw;
  }
  WriteChoiceFile(Host().AppDir() + "lang.txt", LanguageNumber(language));
  ShowLanguageIndicator(language);
}

void FlagsStrip::EditionImported(Edition edition, bool open) {
  const bool current = scripture_.BibleEdition == edition;
  if (edition == Edition::Portuguese) {
    // Edition 1 is kept in memory from the start; the text shown stays
    // unless it is edition 1 itself.
    TextBuffer shown = std::move(scripture_.ScriptureText);
    LoadAcfText(scripture_, Host().AppDir());
    if (!current) scripture_.ScriptureText = std::move(shown);
  } else if (current) {
    LoadEditionText(scripture_, Host().AppDir(), edition);
  }
  if (!open) return;
  if (current) {
    ApplyEditionTables();
    WriteChoiceFile(Host().AppDir() + "langb.txt", EditionNumber(edition));
    return;
  }
  SwitchEdition(edition);
}

void FlagsStrip::SwitchEdition(Edition edition) {
  if (scripture_.BibleEdition == edition) return;
  // The text comes first: an edition whose file is missing throws here, before
  // anything on screen has changed, and the reader stays on the edition they had.
  try {
    LoadEditionText(scripture_, Host().AppDir(), edition);
  } catch (const MissingEditionError& missing) {
    // langb.txt keeps the edition the reader has.
    NoticeMissingEdition(missing);
    return;
  }
  scripture_.BibleEdition = edition;
  ApplyEditionTables();
  WriteChoiceFile(Host().AppDir() + "langb.txt", EditionNumber(edition));
  ShowEditionIndicator(edition);
}

}  // namespace lumeira

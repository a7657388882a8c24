#pragma once

#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/edition.h"

class QFrame;
class QIcon;
class QString;
class QToolButton;

namespace lumeira {

// The interface and edition selectors of the tool strip: the labels RxLabel1
// "Interface" and RxLabel2 "Biblia", the flags Image1..Image6 and the green
// bars under them (mib, mii, mis for the language; mbb, mbi, mbs for the
// edition). Owns the language routines: read the stored choice at start-up,
// apply it, switch on a flag click. An edition flag asks for the edition
// through its signal; the edition switch says which edition it shows.
class FlagsStrip : public View {
  Q_OBJECT

 public:
  FlagsStrip(ViewHost& host, LanguageState& language, QWidget* parent);

  // The edition bar under the flag of the edition shown.
  void ShowEditionIndicator(Edition edition);
  void ApplyLanguage() override;

  // A flag picture as an icon: the picture of the folder flags/, and its
  // double-size drawing (name@2x.jpg) for a screen of twice the pixels.
  static QIcon FlagIcon(const QString& path);

 signals:
  // Image4..Image6: the reader asks for an edition.
  void EditionChosen(Edition edition);

 private:
  void Image1Click() { SwitchLanguage(InterfaceLanguage::Portuguese); }
  void Image2Click() { SwitchLanguage(InterfaceLanguage::English); }
  void Image3Click() { SwitchLanguage(InterfaceLanguage::Spanish); }

  // Start-up: lang.txt, read and applied before the edition is opened.
  void ApplyStoredLanguage();
  // The choice stored in lang.txt; one that cannot be read is reported and
  // the choice so far stays.
  int StoredChoice(const char* fileName, int current);
  // The stored language, or Portuguese when its file cannot be read (said).
  void ApplyStartLanguage(InterfaceLanguage stored);
  void ApplyLanguageFile();
  void SwitchLanguage(InterfaceLanguage language);
  void ShowLanguageIndicator(InterfaceLanguage language);

  LanguageState& language_;
  std::vector<QToolButton*> images;   // Image1..Image6
  std::vector<QFrame*> languageBars;  // mib, mii, mis
  std::vector<QFrame*> editionBars;   // mbb, mbi, mbs
};

}  // namespace lumeira

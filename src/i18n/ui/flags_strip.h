#pragma once

#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"

class QFrame;
class QToolButton;

namespace lumeira {

// The interface and edition selectors of the tool strip: the labels RxLabel1
// "Interface" and RxLabel2 "Biblia", the flags Image1..Image6 and the green
// bars under them (mib, mii, mis for the language; mbb, mbi, mbs for the
// edition). Owns the language and edition routines: read the stored choices
// at start-up, apply them, switch on a flag click.
class FlagsStrip : public View {
 public:
  FlagsStrip(ViewHost& host, LanguageState& language, ScriptureStore& scripture, QWidget* parent);

 private:
  void Image1Click() { SwitchLanguage(1); }
  void Image2Click() { SwitchLanguage(2); }
  void Image3Click() { SwitchLanguage(3); }
  void Image4Click() { SwitchEdition(1); }
  void Image5Click() { SwitchEdition(2); }
  void Image6Click() { SwitchEdition(3); }

  // Start-up: lang.txt and langb.txt, then the language before the edition.
  void ApplyStoredChoices();
  // The choice stored in lang.txt or langb.txt; one that cannot be read is
  // reported and the choice so far stays.
  int StoredChoice(const char* fileName, int current);
  int StartEdition(int stored);
  void ApplyLanguageFile();
  // With the text already loaded, or none to load: tables, lists and views.
  void ApplyEditionTables();
  void SwitchLanguage(int language);
  void SwitchEdition(int edition);
  void ShowLanguageIndicator(int language);
  void ShowEditionIndicator(int edition);

  LanguageState& language_;
  ScriptureStore& scripture_;
  std::vector<QToolButton*> images;   // Image1..Image6
  std::vector<QFrame*> languageBars;  // mib, mii, mis
  std::vector<QFrame*> editionBars;   // mbb, mbi, mbs
};

}  // namespace lumeira

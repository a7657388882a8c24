#pragma once

#include <functional>
#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/loader.h"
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

  // An edition's file was written anew while the program runs: its text is
  // read again (edition 1 lives in memory) and, when open, the edition is
  // brought up as a flag click brings it up.
  void EditionImported(Edition edition, bool open);

  // What the notice about a missing first edition offers after it is shown
  // (the import dialog).
  void SetMissingFirstEditionOffer(std::function<void()> offer) { offerImport_ = std::move(offer); }

 private:
  void Image1Click() { SwitchLanguage(InterfaceLanguage::Portuguese); }
  void Image2Click() { SwitchLanguage(InterfaceLanguage::English); }
  void Image3Click() { SwitchLanguage(InterfaceLanguage::Spanish); }
  void Image4Click() { SwitchEdition(Edition::Portuguese); }
  void Image5Click() { SwitchEdition(Edition::KingJames); }
  void Image6Click() { SwitchEdition(Edition::Spanish); }

  // Start-up: lang.txt and langb.txt, then the language before the edition.
  void ApplyStoredChoices();
  // The choice stored in lang.txt or langb.txt; one that cannot be read is
  // reported and the choice so far stays.
  int StoredChoice(const char* fileName, int current);
  // The stored language, or Portuguese when its file cannot be read (said).
  void ApplyStartLanguage(InterfaceLanguage stored);
  // The stored edition, or the first at hand when its text is missing (said).
  void OpenStartEdition(Edition stored);
  // The one place that tells the reader an edition to be opened is missing or
  // no edition, with the file and the command that makes it.
  void NoticeMissingEdition(const MissingEditionError& missing);
  void ApplyLanguageFile();
  // With the text already loaded, or none to load: tables, lists and views.
  void ApplyEditionTables();
  void SwitchLanguage(InterfaceLanguage language);
  void SwitchEdition(Edition edition);
  void ShowLanguageIndicator(InterfaceLanguage language);
  void ShowEditionIndicator(Edition edition);

  std::function<void()> offerImport_;
  LanguageState& language_;
  ScriptureStore& scripture_;
  std::vector<QToolButton*> images;   // Image1..Image6
  std::vector<QFrame*> languageBars;  // mib, mii, mis
  std::vector<QFrame*> editionBars;   // mbb, mbi, mbs
};

}  // namespace lumeira

#pragma once

#include "platform/ui/view_host.h"
#include "scripture/loader.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// The Bible edition the window shows: the stored choice opened at start-up,
// a switch the reader asks for (the edition flags), an edition imported while
// the program runs. Each ends with the edition's book tables set and every
// view told. It shows nothing of its own and stays hidden in the window.
class EditionSwitch : public View {
  Q_OBJECT

 public:
  EditionSwitch(ViewHost& host, ScriptureStore& scripture, QWidget* parent);

  // The text comes first: an edition whose file is missing is said, and the
  // reader stays on the edition they had.
  void SwitchEdition(Edition edition);
  // An edition's file was written anew while the program runs: its text is
  // read again (edition 1 lives in memory) and, when open, the edition is
  // brought up as a switch brings it up.
  void EditionImported(Edition edition, bool open);

  // The notice shown when the first edition is missing (its texts and the
  // import dialog its button opens come from the import view).
  void SetNoPortugueseBibleNotice(Notice notice) { noPortugueseBible_ = std::move(notice); }

 signals:
  // The edition now shown, for the flag that marks it.
  void EditionShown(Edition edition);

 private:
  // Start-up: the edition stored in langb.txt, or the first at hand when its
  // text is missing (said).
  void OpenStartEdition();
  // The one place that tells the reader an edition to be opened is missing or
  // no edition: the Portuguese one in the notice bar, with the import dialog
  // a click away (at start-up the reader may silence it); another one in a
  // message naming the file and the command that makes it.
  void NoticeMissingEdition(const MissingEditionError& missing, bool atStartUp);
  void NoticeNoPortugueseBible(bool atStartUp);
  // With the text already loaded, or none to load: tables, lists and views.
  void ApplyEditionTables();

  ScriptureStore& scripture_;
  Notice noPortugueseBible_;
};

}  // namespace lumeira

#include "study/ui/study_aids.h"

#include <QAction>

#include "navigation/ui/reading_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "study/reading_lists.h"
#include "study/ui/dictionary_hover.h"

namespace lumeira {

StudyAids::StudyAids(ViewHost& host, StudyState& study, const ScriptureStore& scripture,
                     const LanguageState& language, ReadingView& reading, QWidget* parent)
    : View(host, parent),
      study_(study),
      scripture_(scripture),
      language_(language),
      reading_(reading) {
  setObjectName("StudyAids");
  hide();
  hover_ = new DictionaryHoverWatcher(host, study, scripture, this);
  using Handler = void (StudyAids::*)();
  constexpr Handler kHandlers[kReadingListCount] = {
      &StudyAids::ajudaceClick,      &StudyAids::confrontandoClick, &StudyAids::planoClick,
      &StudyAids::comecoClick,       &StudyAids::pessoasClick,      &StudyAids::vidaClick,
      &StudyAids::ressurreicaoClick, &StudyAids::milagresClick,     &StudyAids::historiasClick,
      &StudyAids::hinosClick};
  for (int n = 0; n < kReadingListCount; ++n) {
    QAction* item = host.MenuAction(std::string(kReadingLists[n].MenuItem).c_str());
    if (item != nullptr) GuardedConnect(item, &QAction::triggered, this, kHandlers[n]);
  }
  host.AddStartupStep(StartupStep::ReadingList, [this] { planoClick(); });
}

void StudyAids::ApplyEdition() {
  // A list on show names its books as the old edition does, and the new text
  // would not know them: it is shown again as the new edition labels it, on the
  // same row.
  const int shown = ShownList();
  study_.ReadingLists = BuildReadingLists(scripture_.BibleEdition, language_.LanguageFile);
  if (shown == 0) return;
  const int row = reading_.SelectedListRow();
  reading_.SetListRows(ReadingListRows(study_.ReadingLists[shown - 1]));
  if (row >= 0 && row < reading_.ListRowCount()) reading_.SelectListRow(row);
}

int StudyAids::ShownList() const {
  const std::vector<std::string>& rows = reading_.ListRows();
  if (rows.empty()) return 0;
  for (int list = 1; list <= kReadingListCount; ++list) {
    if (ReadingListRows(study_.ReadingLists[list - 1]) == rows) return list;
  }
  return 0;
}

void StudyAids::AttachToPanes() {
  for (const char* name : {"memo1", "memo2", "memo3", "RichEdit1", "memoParalelo"}) {
    if (QWidget* pane = Host().Pane(name)) hover_->Watch(pane);
  }
}

void StudyAids::ShowList(int list) {
  Host().SetListMode(list);
  reading_.SetCopyEnabled(false);
  Host().ShowReadingView();
  reading_.SetListRows(ReadingListRows(study_.ReadingLists[list - 1]));
  const QAction* item = Host().MenuAction(std::string(kReadingLists[list - 1].MenuItem).c_str());
  // The list's title as the menu names it, without the access-key mark.
  Host().SetStatusText(3, FromQString(WithoutMnemonic(item->text())));
}

void StudyAids::ajudaceClick() {
  ShowList(1);
}
void StudyAids::confrontandoClick() {
  ShowList(2);
}
void StudyAids::planoClick() {
  ShowList(3);
}
void StudyAids::comecoClick() {
  ShowList(4);
}
void StudyAids::pessoasClick() {
  ShowList(5);
}
void StudyAids::vidaClick() {
  ShowList(6);
}
void StudyAids::ressurreicaoClick() {
  ShowList(7);
}
void StudyAids::milagresClick() {
  ShowList(8);
}
void StudyAids::historiasClick() {
  ShowList(9);
}
void StudyAids::hinosClick() {
  ShowList(10);
}

}  // namespace lumeira

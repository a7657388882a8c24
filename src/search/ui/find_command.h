#pragma once

#include <memory>

#include "platform/ui/view_host.h"
#include "search/find_text.h"

namespace lumeira {

// Find in text for the reading pane memo1 and the notes editor RichEdit1: the
// find buttons dl3 (reading view) and dl26 (notes toolbar), which those views
// signal, Ctrl+F and F3. It works on the pane of the view in front and on no
// other view.
class FindCommand : public View {
 public:
  FindCommand(ViewHost& host, FindState& state, QWidget* parent);
  ~FindCommand() override;

  // Takes the reading and notes panes, and the keys of the window.
  void AttachToPanes() override;

  void dl3Click();
  void dl26Click();

 private:
  void FindKey();
  void RepeatFindKey();
  // The pane of the view in front, or none.
  FindPane* CurrentPane();

  FindState& state_;
  std::unique_ptr<FindPane> readingPane_;
  std::unique_ptr<FindPane> notesPane_;
};

}  // namespace lumeira

#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/view_host.h"

class QLabel;
class QPushButton;

namespace lumeira {

// The notices of ViewHost::ShowNotice: a bar each, stacked under the tool
// strip, said once and closed by the reader. A notice the reader asked not to
// be told of again is kept by its key in the configuration folder (avisos.txt,
// a key a line) and not shown after that.
class NoticeBars : public QWidget {
 public:
  using LineText = std::function<const std::string&(int line)>;
  NoticeBars(std::string configDir, LineText uiText, QWidget* parent);

  void Show(Notice notice);
  // The bars' texts in the interface language now in use.
  void ApplyLanguage();
  // Whether a notice of this key is in a bar now.
  bool Showing(const std::string& key) const;

 private:
  struct Bar {
    Notice Shown;
    QWidget* Frame = nullptr;
    QLabel* Text = nullptr;
    QPushButton* Action = nullptr;
    QPushButton* Silence = nullptr;
  };
  bool Silenced(const std::string& key) const;
  void Silence(const std::string& key);
  void Close(QWidget* frame);
  void ApplyLanguage(Bar& bar);

  std::string silencedFile_;
  LineText uiText_;
  std::vector<Bar> bars_;
};

}  // namespace lumeira

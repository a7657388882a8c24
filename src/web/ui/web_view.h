#pragma once

#include "platform/ui/view_host.h"

class QComboBox;

namespace lumeira {

// The web panel Panel6: the address bar Panel7 (Label2, the address box
// ComboBox1, dlb, browser_v, browser_a, CheckBox1 "Off-Line", ProgressBar4)
// over the browser WebBrowser1. Opened from the menu "Internet1".
class WebView : public View {
 public:
  WebView(ViewHost& host, QWidget* parent);

  void ApplyLanguage() override;

 private:
  void Internet1Click();

  QComboBox* ComboBox1 = nullptr;
  QWidget* WebBrowser1 = nullptr;
};

}  // namespace lumeira

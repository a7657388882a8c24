#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/platform.h"

namespace lumeira {

// The desktop as Qt offers it: modal dialogs parented to the main window, the
// system clipboard, the desktop's file associations.
class QtPlatform : public Platform {
 public:
  // Dialogs are centred on the parent when there is one.
  void SetDialogParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const std::string& text) override;
  void ShowWarning(const std::string& text) override;
  void ShowErrorBox(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                      const std::string& initialText) override;
  std::optional<std::string> OpenFileDialog() override;
  std::optional<std::string> SaveFileDialog(const std::string& suggestedPath) override;
  std::optional<FontChoice> FontDialog(const FontChoice& initial) override;
  std::optional<std::uint32_t> ColorDialog(std::uint32_t initial) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  bool ClipboardHasData() override;
  bool InternetConnected() override;
  bool OpenWithProgram(const std::string& path) override;
  bool StartEditor(const std::string& path) override;
  void Beep() override;
  LocalDateTime Now() override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace lumeira

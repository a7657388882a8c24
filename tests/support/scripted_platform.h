#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lumeira {

// The Platform of the tests: every question is answered from a queue the test
// fills beforehand and every text shown is recorded, so nothing ever waits for a
// person. An empty queue answers No / cancel, which is never a destructive choice.
class ScriptedPlatform : public Platform {
 public:
  enum class Kind {
    Message,
    Warning,
    ErrorBox,
    Question,
    Input,
    OpenFile,
    SaveFile,
    Font,
    Color,
    Editor,
    Open,
    Beep
  };
  struct Record {
    Kind RecordKind;
    std::string Text;
  };

  // --- what the test prepares ---
  std::deque<bool> YesNoAnswers;
  std::deque<std::optional<std::string>> InputAnswers;
  std::deque<std::optional<std::string>> OpenFileAnswers;
  std::deque<std::optional<std::string>> SaveFileAnswers;
  std::deque<std::optional<FontChoice>> FontAnswers;
  std::deque<std::optional<std::uint32_t>> ColorAnswers;
  bool Connected = false;
  LocalDateTime Clock;
  std::deque<LocalDateTime> ClockReadings;
  std::string Clipboard;
  bool ClipboardHasImage = false;  // a picture besides or instead of the text
  bool ProgramsSet = true;         // the desktop has a program for every file
  // Runs while a message box or question is open, as a real modal box runs
  // the window's events meanwhile (a test sets it to process them).
  std::function<void()> WhileBoxOpen;

  // --- what the program did ---
  std::vector<Record> Records;
  // What the input box, font and colour dialogs offered when they opened.
  std::vector<std::string> InputInitialTexts;
  std::vector<FontChoice> FontInitials;
  std::vector<std::uint32_t> ColorInitials;

  // The texts of one kind of record, in order.
  std::vector<std::string> TextsOf(Kind kind) const;
  void ClearRecords() { Records.clear(); }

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
  void SetClipboardText(const std::string& text) override { Clipboard = text; }
  std::string ClipboardText() override { return Clipboard; }
  bool ClipboardHasData() override { return !Clipboard.empty() || ClipboardHasImage; }
  bool InternetConnected() override { return Connected; }
  bool OpenWithProgram(const std::string& path) override;
  bool StartEditor(const std::string& path) override;
  void Beep() override { Records.push_back({Kind::Beep, {}}); }
  // Each reading of the wall clock takes the next of ClockReadings while there
  // are any (a clock set back during a search), then Clock.
  LocalDateTime Now() override;
};

}  // namespace lumeira

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumeira {

// A moment of the wall clock in local time. DayOfWeek counts as the caption
// clock's tables do: 1 = Sunday .. 7 = Saturday.
struct LocalDateTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int DayOfWeek = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// A font as the font dialog hands it over (Color as 0xRRGGBB).
struct FontChoice {
  std::string Family;
  int PointSize = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::uint32_t Color = 0;
};

// Everything the program asks of the desktop around it. Every modal interaction
// goes through here so that a test can answer the dialogs itself instead of
// blocking on them. Texts are Windows-1252, like every text of the engine.
class Platform {
 public:
  virtual ~Platform() = default;

  // A plain message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The same with the warning icon: something is missing or refused and the
  // program goes on without it.
  virtual void ShowWarning(const std::string& text) = 0;
  // The box of the application-wide error handler.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // A Yes/No question titled "Bíblia Lumeira"; true for Yes.
  virtual bool AskYesNo(const std::string& question) = 0;
  // A one-line input box; empty when the reader cancels.
  virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                              const std::string& initialText) = 0;
  // The open-file dialog with the filter "All Files|*.*"; empty when cancelled.
  virtual std::optional<std::string> OpenFileDialog() = 0;
  // The save-file dialog, offering suggestedPath (in the file system's
  // encoding, as the answer is); empty when cancelled.
  virtual std::optional<std::string> SaveFileDialog(const std::string& suggestedPath) = 0;
  virtual std::optional<FontChoice> FontDialog(const FontChoice& initial) = 0;
  // Colours as 0xRRGGBB.
  virtual std::optional<std::uint32_t> ColorDialog(std::uint32_t initial) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  // Whether the clipboard holds anything at all: text, a picture, any format.
  virtual bool ClipboardHasData() = 0;
  virtual bool InternetConnected() = 0;
  // Opens a file or folder with the program the desktop associates with it.
  // False when there is none to start; when the desktop finds out only later
  // that no program is set for the file, the platform says so itself
  // (NoProgramToOpenMessage).
  virtual bool OpenWithProgram(const std::string& path) = 0;
  // Starts a plain text editor on the file; false as above.
  virtual bool StartEditor(const std::string& path) = 0;
  virtual void Beep() = 0;
  virtual LocalDateTime Now() = 0;
};

}  // namespace lumeira

/*
 * Plays the user's side of each dialog. A call first appends to Records, so a test can check the
 * order across all kinds; message boxes and questions then run WhileBoxOpen, and calls that need
 * an answer take it from their own queue last. Clock readings are queued too but leave no record.
 */
#include "support/scripted_platform.h"

namespace lumeira {

namespace {

// Removes the answer it returns, so each serves once: with true queued, AskYesNo gives true, then
// the fallback false.
template <typename T>
T TakeOr(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

std::vector<std::string> ScriptedPlatform::TextsOf(Kind kind) const {
  std::vector<std::string> texts;
  for (const auto& record : Records) {
    if (record.RecordKind == kind) texts.push_back(record.Text);
  }
  return texts;
}

void ScriptedPlatform::ShowMessage(const std::string& text) {
  Records.push_back({Kind::Message, text});
  // Runs after the push, so the hook finds this box already in Records. The check matters because
  // calling an empty std::function throws.
  if (WhileBoxOpen) WhileBoxOpen();
}

void ScriptedPlatform::ShowWarning(const std::string& text) {
  Records.push_back({Kind::Warning, text});
  if (WhileBoxOpen) WhileBoxOpen();
}

void ScriptedPlatform::ShowErrorBox(const std::string& text) {
  Records.push_back({Kind::ErrorBox, text});
  if (WhileBoxOpen) WhileBoxOpen();
}

bool ScriptedPlatform::AskYesNo(const std::string& question) {
  Records.push_back({Kind::Question, question});
  if (WhileBoxOpen) WhileBoxOpen();
  // Taken after the hook, which may therefore still queue the answer; a question the hook itself
  // asks uses up the earlier one.
  return TakeOr(YesNoAnswers, false);
}

std::optional<std::string> ScriptedPlatform::InputBox(const std::string& title,
                                                      const std::string& prompt,
                                                      const std::string& initialText) {
  Records.push_back({Kind::Input, title + "\n" + prompt});
  // ClearRecords leaves this list alone, so its indexes match the Input records only until then.
  InputInitialTexts.push_back(initialText);
  return TakeOr(InputAnswers, std::optional<std::string>());
}

std::optional<std::string> ScriptedPlatform::OpenFileDialog() {
  Records.push_back({Kind::OpenFile, {}});
  return TakeOr(OpenFileAnswers, std::optional<std::string>());
}

std::optional<std::string> ScriptedPlatform::SaveFileDialog(const std::string& suggestedPath) {
  Records.push_back({Kind::SaveFile, suggestedPath});
  return TakeOr(SaveFileAnswers, std::optional<std::string>());
}

std::optional<FontChoice> ScriptedPlatform::FontDialog(const FontChoice& initial) {
  Records.push_back({Kind::Font, initial.Family});
  FontInitials.push_back(initial);
  return TakeOr(FontAnswers, std::optional<FontChoice>());
}

std::optional<std::uint32_t> ScriptedPlatform::ColorDialog(std::uint32_t initial) {
  Records.push_back({Kind::Color, {}});
  ColorInitials.push_back(initial);
  return TakeOr(ColorAnswers, std::optional<std::uint32_t>());
}

bool ScriptedPlatform::OpenWithProgram(const std::string& path) {
  // Recorded even when ProgramsSet makes the call fail.
  Records.push_back({Kind::Open, path});
  return ProgramsSet;
}

bool ScriptedPlatform::StartEditor(const std::string& path) {
  Records.push_back({Kind::Editor, path});
  return ProgramsSet;
}

LocalDateTime ScriptedPlatform::Now() {
  if (ClockReadings.empty()) return Clock;
  const LocalDateTime reading = ClockReadings.front();
  ClockReadings.pop_front();
  return reading;
}

}  // namespace lumeira

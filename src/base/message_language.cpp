#include "base/message_language.h"

#include <atomic>

#include "base/cp1252.h"

namespace lumeira {

namespace {

// Read by whatever thread makes a message (a search or a send runs on a
// worker); set by the window when its language changes.
std::atomic<MessageLanguage> messageLanguage{MessageLanguage::Portuguese};

}  // namespace

void SetMessageLanguage(MessageLanguage language) {
  messageLanguage.store(language, std::memory_order_relaxed);
}

MessageLanguage CurrentMessageLanguage() {
  return messageLanguage.load(std::memory_order_relaxed);
}

std::string Say(std::string_view portuguese, std::string_view english, std::string_view spanish,
                std::initializer_list<std::string_view> values) {
  std::string_view text = portuguese;
  switch (CurrentMessageLanguage()) {
    case MessageLanguage::English:
      text = english;
      break;
    case MessageLanguage::Spanish:
      text = spanish;
      break;
    case MessageLanguage::Portuguese:
      break;
  }
  const std::string said = W(text);
  if (values.size() == 0) return said;
  std::string out;
  out.reserve(said.size() + 64);
  for (std::size_t i = 0; i < said.size(); ++i) {
    // "{N}", N one digit from 1 to the number of values; anything else as written.
    if (said[i] == '{' && i + 2 < said.size() && said[i + 2] == '}' && said[i + 1] >= '1' &&
        static_cast<std::size_t>(said[i + 1] - '0') <= values.size()) {
      out += *(values.begin() + (said[i + 1] - '1'));
      i += 2;
    } else {
      out += said[i];
    }
  }
  return out;
}

std::string UnknownErrorMessage() {
  return Say("Erro desconhecido", "Unknown error", "Error desconocido");
}

}  // namespace lumeira

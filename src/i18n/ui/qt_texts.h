#pragma once

#include <QTranslator>
#include <memory>

#include "i18n/language_state.h"

namespace lumeira {

// Qt's own texts (the standard buttons and dialogs: "Sim" and "Não",
// "Cancelar", "Abrir" …) in the interface language, from Qt's translations
// (Debian: qt6-translations-l10n). Where they are not installed Qt's texts
// stay English.
class QtTexts {
 public:
  QtTexts();
  ~QtTexts();
  void Apply(InterfaceLanguage language);

 private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace lumeira

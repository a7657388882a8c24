/*
 * Swaps Qt's translator so that Qt's own texts follow the interface language, with at most one
 * translator installed by each QtTexts.
 */
#include "i18n/ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lumeira {

namespace {

// Qt's catalogue of a language; English is Qt's own. The Portuguese of the
// program is Brazil's.
const char* CatalogueOf(InterfaceLanguage language) {
  switch (language) {
    case InterfaceLanguage::Portuguese:
      return "qt_pt_BR";
    case InterfaceLanguage::Spanish:
      return "qt_es";
    default:
      return nullptr;
  }
}

}  // namespace

QtTexts::QtTexts() = default;

QtTexts::~QtTexts() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void QtTexts::Apply(InterfaceLanguage language) {
  if (translator_) {
    // Done before the early returns below, so English or a catalogue that fails to load does not
    // leave the previous language's texts in place.
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
  }
  const char* catalogue = CatalogueOf(language);
  if (catalogue == nullptr) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QString::fromLatin1(catalogue),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return;
  }
  // Qt keeps only the pointer, so translator_ must own the object for as long as it is installed.
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
}

}  // namespace lumeira

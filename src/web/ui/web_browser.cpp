#include "web/ui/web_browser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "base/errors.h"
#include "base/message_language.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

QString& ChosenModuleFolder() {
  static QString folder;
  return folder;
}

// Beside the program in a portable folder (the build's appdir); installed, in
// the program's own library folder (../lib/lumeira from bin/).
QString ProgramModuleFolder() {
  if (!ChosenModuleFolder().isEmpty()) return ChosenModuleFolder();
  const QString beside = QCoreApplication::applicationDirPath();
  if (QFileInfo::exists(beside + "/" + kWebBrowserModuleFile)) return beside;
  return beside + "/" + LUMEIRA_MODULE_FROM_BIN;
}

MakeWebBrowserEntry LoadEntry() {
  static MakeWebBrowserEntry entry = nullptr;
  if (entry != nullptr) return entry;
  QLibrary module(ProgramModuleFolder() + "/" + kWebBrowserModuleFile);
  entry = reinterpret_cast<MakeWebBrowserEntry>(module.resolve(kWebBrowserModuleEntry));
  if (entry == nullptr) {
    throw LumeiraError(Say("Não foi possível abrir o navegador: {1} ({2})",
                           "Cannot start the browser: {1} ({2})",
                           "No se puede abrir el navegador: {1} ({2})",
                           {FromQString(module.fileName()), FromQString(module.errorString())}));
  }
  return entry;  // the module stays loaded for the rest of the run
}

}  // namespace

bool WebBrowserInstalled() {
  return QFileInfo::exists(ProgramModuleFolder() + "/" + kWebBrowserModuleFile);
}

void SetWebBrowserModuleFolder(const QString& folder) {
  ChosenModuleFolder() = folder;
}

WebBrowser* MakeWebBrowser(WebBrowserHooks hooks, QWidget* parent) {
  return LoadEntry()(&hooks, parent);
}

}  // namespace lumeira

/*
 * Adds an item to the help menu that opens the import dialog, and offers the same opening through
 * a notice. The dialog is built at the first opening and reused afterwards; its folders,
 * repository list and texts come from the host, and the caller's callback is passed on to it.
 */
#include "importing/ui/import_view.h"

#include <QAction>
#include <QMenu>

#include "i18n/language_lines.h"
#include "importing/ui/import_dialog.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// The editable list of SWORD repositories, beside the language files.
constexpr const char* kRepositoryList = "repositories.txt";
// One letter apart from the name above, but this file is looked for in ConfigDir and the other in
// DataDir.
constexpr const char* kRecentRepositoryList = "repositorios.txt";

}  // namespace

ImportView::ImportView(ViewHost& host, std::function<void(Edition, bool open)> editionImported,
                       QWidget* parent)
    : View(host, parent), editionImported_(std::move(editionImported)) {
  setObjectName("ImportView");
  hide();
  // A host without a help menu leaves importarBiblia null, which ApplyLanguage has to check for.
  if (QMenu* help = host.MenuAt(MenuPlace::Help)) {
    help->addSeparator();
    importarBiblia = Named(new QAction(U("Importar uma Bíblia…"), help), "importarBiblia");
    help->addAction(importarBiblia);
    GuardedConnect(importarBiblia, &QAction::triggered, this, &ImportView::OpenImportDialog);
  }
}

void ImportView::ApplyLanguage() {
  if (importarBiblia != nullptr) {
    importarBiblia->setText(ToQString(Host().UiText(lang_line::kImportMenuItem)));
  }
  if (dialog_ != nullptr) dialog_->ApplyLanguage();
}

Notice ImportView::NoPortugueseBibleNotice() {
  Notice notice;
  notice.Key = "sem_biblia_portugues";
  notice.TextLine = lang_line::kNoPortugueseBible;
  notice.ActionLine = lang_line::kImportMenuItem;
  notice.Action = [this] { OpenImportDialog(); };
  return notice;
}

void ImportView::OpenImportDialog() {
  if (dialog_ == nullptr) {
    ImportDialog::Setup setup;
    setup.HostPlatform = &Host().HostPlatform();
    setup.AppDir = ImportedDataFolder(Host().Paths());
    setup.Repositories = ReadRepositoryList(Host().Paths().DataDir + kRepositoryList);
    setup.RecentRepositoriesPath = Host().Paths().ConfigDir + kRecentRepositoryList;
    // The return type must be spelled out: without it the lambda would return a string by value,
    // and the reference Setup::Line hands on would dangle. The host is asked at each call, so a
    // change of language reaches a dialog already built.
    setup.Line = [this](int line) -> const std::string& { return Host().UiText(line); };
    setup.EditionImported = editionImported_;
    dialog_ = new ImportDialog(std::move(setup), window());
  }
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

}  // namespace lumeira

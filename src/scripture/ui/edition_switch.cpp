#include "scripture/ui/edition_switch.h"

#include "base/choice_file.h"
#include "platform/platform.h"
#include "platform/ui/guarded.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"

namespace lumeira {

namespace {

constexpr const char* kChoiceFile = "langb.txt";

}  // namespace

EditionSwitch::EditionSwitch(ViewHost& host, ScriptureStore& scripture, QWidget* parent)
    : View(host, parent), scripture_(scripture) {
  setObjectName("EditionSwitch");
  hide();
  // After the interface language, which the flag strip applies at this step.
  host.AddStartupStep(StartupStep::LanguageAndEdition, [this] { OpenStartEdition(); });
}

void EditionSwitch::OpenStartEdition() {
  // The file holds a number; ReadChoiceFile makes anything else 1. One that
  // cannot be read is reported and the edition so far stays.
  int number = EditionNumber(scripture_.BibleEdition);
  try {
    number = ReadChoiceFile(Host().Paths().ConfigDir + kChoiceFile);
  } catch (const std::exception& error) {
    // Start-up goes on: a window without its text would help nobody.
    ReportError(error.what());
  }
  const Edition stored = *EditionFromNumber(number);
  scripture_.BibleEdition = stored;
  try {
    LoadEditionText(scripture_, Host().Paths(), stored);
  } catch (const std::exception& error) {
    if (const auto* missing = dynamic_cast<const MissingEditionError*>(&error)) {
      NoticeMissingEdition(*missing, true);
    } else {
      ReportError(error.what());
    }
    // Open the first edition at hand without touching the stored choice, so
    // the reader's edition comes back by itself once its file is made.
    for (const Edition edition : kEditions) {
      if (edition == stored || !EditionAvailable(scripture_, Host().Paths(), edition)) continue;
      try {
        LoadEditionText(scripture_, Host().Paths(), edition);
        scripture_.BibleEdition = edition;
        break;
      } catch (const FileError&) {
        // Not an edition after all: the next one.
      }
    }
  }
  // Without any text the tables and lists are still those of the edition.
  ApplyEditionTables();
}

void EditionSwitch::NoticeMissingEdition(const MissingEditionError& missing, bool atStartUp) {
  if (missing.MissingEdition() == Edition::Portuguese) {
    NoticeNoPortugueseBible(atStartUp);
  } else if (atStartUp) {
    Host().AddStartupNotice(missing.what());
  } else {
    Host().HostPlatform().ShowWarning(missing.what());
  }
}

void EditionSwitch::NoticeNoPortugueseBible(bool atStartUp) {
  Notice notice = noPortugueseBible_;
  // A click on the flag asks for the edition: it is said whatever was silenced.
  notice.MayBeSilenced = atStartUp;
  Host().ShowNotice(std::move(notice));
}

void EditionSwitch::ApplyEditionTables() {
  emit EditionShown(scripture_.BibleEdition);
  scripture_.Books = BookTablesFor(scripture_.BibleEdition);
  Host().EditionChanged();
}

void EditionSwitch::EditionImported(Edition edition, bool open) {
  const bool current = scripture_.BibleEdition == edition;
  if (edition == Edition::Portuguese) {
    // Edition 1 is kept in memory from the start; the text shown stays
    // unless it is edition 1 itself.
    TextBuffer shown = std::move(scripture_.ScriptureText);
    LoadAcfText(scripture_, Host().Paths());
    if (!current) scripture_.ScriptureText = std::move(shown);
  } else if (current) {
    LoadEditionText(scripture_, Host().Paths(), edition);
  }
  if (!open) return;
  if (current) {
    ApplyEditionTables();
    WriteChoiceFile(Host().Paths().ConfigDir + kChoiceFile, EditionNumber(edition));
    return;
  }
  SwitchEdition(edition);
}

void EditionSwitch::SwitchEdition(Edition edition) {
  if (scripture_.BibleEdition == edition) return;
  // The text comes first: an edition whose file is missing throws here, before
  // anything on screen has changed, and the reader stays on the edition they had.
  try {
    LoadEditionText(scripture_, Host().Paths(), edition);
  } catch (const MissingEditionError& missing) {
    // langb.txt keeps the edition the reader has.
    NoticeMissingEdition(missing, false);
    return;
  }
  scripture_.BibleEdition = edition;
  ApplyEditionTables();
  WriteChoiceFile(Host().Paths().ConfigDir + kChoiceFile, EditionNumber(edition));
  emit EditionShown(edition);
}

}  // namespace lumeira

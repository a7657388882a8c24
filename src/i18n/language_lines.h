#pragma once

namespace lumeira {

// The lines of a language file (Portugues.txt, English.txt, Spanish.txt), by
// what they hold. Line numbers count from 1, as LanguageState::UiText takes
// them; lines 13, 32, 33, 63 and 74 are empty in every language.
namespace lang_line {

// Captions and hints of the window's controls.
inline constexpr int kSelfHelpMenu = 1;              // ajuda
inline constexpr int kSpecialCircumstancesMenu = 2;  // ajudace
inline constexpr int kTroublingFeelingsMenu = 3;     // confrontando
inline constexpr int kGodsPlanMenu = 4;              // plano
inline constexpr int kFamousTextsMenu = 5;           // textos
inline constexpr int kBeginningMenu = 6;             // comeco
inline constexpr int kPeopleOfFaithMenu = 7;         // pessoas
inline constexpr int kLifeOfJesusMenu = 8;           // vida
inline constexpr int kResurrectionMenu = 9;          // ressurreicao
inline constexpr int kMiraclesMenu = 10;             // milagres
inline constexpr int kOtherStoriesMenu = 11;         // historias
inline constexpr int kHymnsMenu = 12;                // hinos
inline constexpr int kProphecyMenu = 14;             // prof
inline constexpr int kNotesMenu = 15;                // editor
inline constexpr int kHelpMenu = 16;                 // ajudap
inline constexpr int kSearchLabel = 17;              // Label1 caption
inline constexpr int kSearchLabelHint = 18;
inline constexpr int kOldTestamentButton = 19;  // RadioButton1
inline constexpr int kOldTestamentButtonHint = 20;
inline constexpr int kNewTestamentButton = 21;  // RadioButton2
inline constexpr int kNewTestamentButtonHint = 22;
inline constexpr int kWholeBibleButton = 23;  // RadioButton3
inline constexpr int kWholeBibleButtonHint = 24;
inline constexpr int kExactBox = 25;  // cb1
inline constexpr int kExactBoxHint = 26;
inline constexpr int kWholeWordBox = 27;  // cb2
inline constexpr int kWholeWordBoxHint = 28;
inline constexpr int kHighlightBox = 29;  // cb3
inline constexpr int kHighlightBoxHint = 30;
inline constexpr int kSaveInSlotBox = 31;        // cb4, followed by the slot number
inline constexpr int kFindHint = 34;             // dl26 and dl3
inline constexpr int kPreviousChapterHint = 35;  // seta1
inline constexpr int kNextChapterHint = 36;      // seta2
inline constexpr int kBackHint = 37;             // dl29
inline constexpr int kCopyListHint = 38;         // dl4
inline constexpr int kFontHint = 39;             // dl5
inline constexpr int kBackgroundHint = 40;       // dl6
inline constexpr int kNewNoteHint = 41;          // dl18
inline constexpr int kSaveNoteHint = 42;         // dl14
inline constexpr int kOpenNoteHint = 43;         // dl21
inline constexpr int kDeleteNoteHint = 44;       // dl15
inline constexpr int kAddressLabel = 45;         // Label2
inline constexpr int kGoButton = 46;             // dlb
inline constexpr int kBrowserBackHint = 47;      // browser_v
inline constexpr int kBrowserForwardHint = 48;   // browser_a
inline constexpr int kUndoItem = 49;             // Desfazer1
inline constexpr int kCutItem = 50;              // Recortar1
inline constexpr int kCopyItem = 51;             // Copiar1
inline constexpr int kPasteItem = 52;            // Colar1
inline constexpr int kSelectAllItem = 53;        // SelecionarTudo1
inline constexpr int kFontItem = 54;             // Fonte1
inline constexpr int kBackgroundItem = 55;       // CordeFundo1
inline constexpr int kOpenWithWordItem = 56;     // AbrirComWord1
inline constexpr int kOpenWithNotepadItem = 57;  // AbiriComBlocodeNotas1

// The prophecy view.
inline constexpr int kProphecyHeading = 58;    // before the prophecy's reference
inline constexpr int kFulfilmentHeading = 59;  // before the fulfilment's reference
inline constexpr int kProphecyViewTitle = 60;

// Questions and texts of the notes view.
inline constexpr int kUnsavedNotesQuestion = 61;    // on leaving the editor
inline constexpr int kUnsavedChangesQuestion = 62;  // before opening another note
inline constexpr int kNotesInList = 64;
inline constexpr int kFilesSuffix = 65;  // " arquivo(s)"

// The search's results text, title and scope names.
inline constexpr int kTimeWord = 66;     // "Tempo"
inline constexpr int kSecondsWord = 67;  // "segundos"
inline constexpr int kSearchWord = 68;   // "Busca"
inline constexpr int kOldTestament = 69;
inline constexpr int kNewTestament = 70;
inline constexpr int kWholeBible = 71;
inline constexpr int kExactWord = 72;
inline constexpr int kWholeWordWord = 73;
inline constexpr int kSaveInSlot = 75;  // "Salvar em", before the slot number

// The titles of the reading-list topics, in the order of their menu items.
inline constexpr int kFirstTopicTitle = 76;
inline constexpr int kLastTopicTitle = 198;

// The mail panel's send controls.
inline constexpr int kMailTextsFirst = 199;
inline constexpr int kMailCancelCaption = kMailTextsFirst + 0;      // cancelar
inline constexpr int kMailClearLoginCaption = kMailTextsFirst + 1;  // CheckBox3
inline constexpr int kMailClearLoginHint = kMailTextsFirst + 2;     // CheckBox3

// The import of a Bible: its menu item and dialog.
inline constexpr int kImportTextsFirst = kMailTextsFirst + 3;
inline constexpr int kImportMenuItem = kImportTextsFirst + 0;
inline constexpr int kImportDialogTitle = kImportTextsFirst + 1;
inline constexpr int kImportFromFile = kImportTextsFirst + 2;
inline constexpr int kImportBrowse = kImportTextsFirst + 3;
inline constexpr int kImportFromRepository = kImportTextsFirst + 4;
inline constexpr int kImportListModules = kImportTextsFirst + 5;
inline constexpr int kImportLanguageLabel = kImportTextsFirst + 6;
inline constexpr int kImportAllLanguages = kImportTextsFirst + 7;
inline constexpr int kImportEditionLabel = kImportTextsFirst + 8;
inline constexpr int kImportButton = kImportTextsFirst + 9;
inline constexpr int kImportCancel = kImportTextsFirst + 10;
inline constexpr int kImportClose = kImportTextsFirst + 11;
inline constexpr int kImportFinished = kImportTextsFirst + 12;
inline constexpr int kImportFailed = kImportTextsFirst + 13;
inline constexpr int kImportCancelled = kImportTextsFirst + 14;
inline constexpr int kImportOpenEditionQuestion = kImportTextsFirst + 15;
inline constexpr int kImportChooseSource = kImportTextsFirst + 16;
inline constexpr int kImportReadingList = kImportTextsFirst + 17;
inline constexpr int kImportImporting = kImportTextsFirst + 18;
inline constexpr int kImportMissingEditionQuestion = kImportTextsFirst + 19;  // no longer asked
inline constexpr int kImportEditionNames = kImportTextsFirst + 20;  // 3 lines, editions 1..3
inline constexpr int kImportDownloading = kImportTextsFirst + 23;
inline constexpr int kImportCancelling = kImportTextsFirst + 24;
inline constexpr int kImportTextsLast = kImportTextsFirst + 24;

// The web panel's refusals.
inline constexpr int kWebTextsFirst = kImportTextsLast + 1;
inline constexpr int kWebAddressRefused = kWebTextsFirst + 0;
inline constexpr int kWebAddressTooLong = kWebTextsFirst + 1;

// Reading and notes comfort: copy with reference, the note draft, the search
// across all notes.
inline constexpr int kStudyTextsFirst = kWebTextsFirst + 2;
inline constexpr int kCopyWithReference = kStudyTextsFirst + 0;
inline constexpr int kRestoreDraftQuestion = kStudyTextsFirst + 1;
inline constexpr int kNoteSearchHint = kStudyTextsFirst + 2;
inline constexpr int kNoteSearchNothingFound = kStudyTextsFirst + 3;
inline constexpr int kNoteSearchCount = kStudyTextsFirst + 4;
inline constexpr int kStudyTextsLast = kStudyTextsFirst + 4;

// Editions side by side, the live count and the search's cancel.
inline constexpr int kParallelTextsFirst = kStudyTextsLast + 1;
inline constexpr int kParallelToggleHint = kParallelTextsFirst + 0;
inline constexpr int kParallelEditionNames = kParallelTextsFirst + 1;  // 3 lines, editions 1..3
inline constexpr int kParallelMoveLeft = kParallelTextsFirst + 4;
inline constexpr int kParallelMoveRight = kParallelTextsFirst + 5;
inline constexpr int kParallelChapterMissing = kParallelTextsFirst + 6;
inline constexpr int kLiveCountWordTooShort = kParallelTextsFirst + 7;
inline constexpr int kLiveCountSameWordTwice = kParallelTextsFirst + 8;
inline constexpr int kLiveCountTooManyWords = kParallelTextsFirst + 9;
inline constexpr int kSearchCancelled = kParallelTextsFirst + 10;
inline constexpr int kParallelTextsLast = kParallelTextsFirst + 10;
// The passage history and the bookmarks.
inline constexpr int kHistoryTextsFirst = kParallelTextsLast + 1;
inline constexpr int kHistoryBackHint = kHistoryTextsFirst + 0;
inline constexpr int kHistoryForwardHint = kHistoryTextsFirst + 1;
inline constexpr int kHistoryListHint = kHistoryTextsFirst + 2;
inline constexpr int kHistoryEmpty = kHistoryTextsFirst + 3;
inline constexpr int kBookmarksMenu = kHistoryTextsFirst + 4;
inline constexpr int kBookmarkThisPassage = kHistoryTextsFirst + 5;
inline constexpr int kBookmarksRename = kHistoryTextsFirst + 6;
inline constexpr int kBookmarksDelete = kHistoryTextsFirst + 7;
inline constexpr int kBookmarksExport = kHistoryTextsFirst + 8;
inline constexpr int kBookmarksImport = kHistoryTextsFirst + 9;
inline constexpr int kBookmarksEmpty = kHistoryTextsFirst + 10;
inline constexpr int kBookmarkLabelPrompt = kHistoryTextsFirst + 11;
inline constexpr int kBookmarkDeleteQuestion = kHistoryTextsFirst + 12;  // + the bookmark + "?"
inline constexpr int kPassageNotInEdition = kHistoryTextsFirst + 13;     // + the reference
inline constexpr int kNoPassageToBookmark = kHistoryTextsFirst + 14;
inline constexpr int kPassageAlreadyBookmarked = kHistoryTextsFirst + 15;
inline constexpr int kBookmarksImported = kHistoryTextsFirst + 16;     // + the number
inline constexpr int kBookmarkLinesRefused = kHistoryTextsFirst + 17;  // + the line numbers
inline constexpr int kBookmarksExported = kHistoryTextsFirst + 18;     // + the number
inline constexpr int kHistoryTextsLast = kHistoryTextsFirst + 18;

// The notices of the bar across the top of the window, and the import
// dialog's list headers.
inline constexpr int kNoticeTextsFirst = kHistoryTextsLast + 1;
inline constexpr int kNoPortugueseBible = kNoticeTextsFirst + 0;
inline constexpr int kDontTellAgain = kNoticeTextsFirst + 1;
inline constexpr int kWebPanelMissing = kNoticeTextsFirst + 2;
inline constexpr int kNothingCanBeSaved = kNoticeTextsFirst + 3;  // + the folder
inline constexpr int kImportListHeaders =
    kNoticeTextsFirst + 4;  // 3 lines: module, language, description
inline constexpr int kNoticeTextsLast = kNoticeTextsFirst + 6;

// What the web panel says when a page asks for what it does not do.
inline constexpr int kWebPanelTextsFirst = kNoticeTextsLast + 1;
inline constexpr int kWebDownloadRefused = kWebPanelTextsFirst + 0;   // + the file's address
inline constexpr int kWebNewWindowRefused = kWebPanelTextsFirst + 1;  // + the address
inline constexpr int kWebPanelTextsLast = kWebPanelTextsFirst + 1;

// A mail server whose certificate is not trusted: what it is, and the question
// whether to trust that one certificate.
inline constexpr int kMailTrustTextsFirst = kWebPanelTextsLast + 1;
inline constexpr int kMailCertificateUnknown = kMailTrustTextsFirst + 0;  // + the server
inline constexpr int kMailCertificateChanged = kMailTrustTextsFirst + 1;  // + the server
inline constexpr int kMailCertificateFingerprint = kMailTrustTextsFirst + 2;
inline constexpr int kMailTrustQuestion = kMailTrustTextsFirst + 3;
inline constexpr int kMailTrustTextsLast = kMailTrustTextsFirst + 3;

// The commentary beside the text: the toggle's hint, the chooser's and the
// pane's accessible names, and what the pane says when it has nothing.
inline constexpr int kCommentaryTextsFirst = kMailTrustTextsLast + 1;
inline constexpr int kCommentaryToggleHint = kCommentaryTextsFirst + 0;
inline constexpr int kCommentaryChooserName = kCommentaryTextsFirst + 1;
inline constexpr int kCommentaryPaneName = kCommentaryTextsFirst + 2;
inline constexpr int kCommentaryNothingHere = kCommentaryTextsFirst + 3;  // + the passage
inline constexpr int kCommentaryNoneInstalled = kCommentaryTextsFirst + 4;
inline constexpr int kCommentaryNoPassage = kCommentaryTextsFirst + 5;
inline constexpr int kCommentaryTextsLast = kCommentaryTextsFirst + 5;

// The kinds of module the import dialog lists: the header of their column and
// the three kinds.
inline constexpr int kImportKindTextsFirst = kCommentaryTextsLast + 1;
inline constexpr int kImportKindHeader = kImportKindTextsFirst + 0;
inline constexpr int kImportKindNames = kImportKindTextsFirst + 1;  // 3: Bible, lexicon, commentary
inline constexpr int kImportKindTextsLast = kImportKindTextsFirst + 3;

// Printing, the PDF file and reading full screen: the menu and its items.
inline constexpr int kPrintTextsFirst = kImportKindTextsLast + 1;
inline constexpr int kReadingMenu = kPrintTextsFirst + 0;
inline constexpr int kPrintMenuItem = kPrintTextsFirst + 1;
inline constexpr int kExportPdfMenuItem = kPrintTextsFirst + 2;
inline constexpr int kFullScreenMenuItem = kPrintTextsFirst + 3;
inline constexpr int kPrintTextsLast = kPrintTextsFirst + 3;
// What a screen reader says of the window's controls that neither a caption nor
// a hint names: the search box and button, the envelope, the flags (three
// interface languages, then three editions), the chapter strip, the reading
// pane, the list and the three status panels; the lists and panes of the notes,
// prophecy and mail views.
inline constexpr int kAccessibleTextsFirst = kPrintTextsLast + 1;
inline constexpr int kSearchBoxName = kAccessibleTextsFirst + 0;
inline constexpr int kSearchBoxDescription = kAccessibleTextsFirst + 1;
inline constexpr int kSearchButtonDescription = kAccessibleTextsFirst + 2;
inline constexpr int kSendMailName = kAccessibleTextsFirst + 3;
inline constexpr int kFlagNames =
    kAccessibleTextsFirst + 4;  // 6: three interface languages, three editions
inline constexpr int kLanguageFlagDescription = kAccessibleTextsFirst + 10;
inline constexpr int kEditionFlagDescription = kAccessibleTextsFirst + 11;
inline constexpr int kChapterButtonDescription = kAccessibleTextsFirst + 12;
inline constexpr int kBookListName = kAccessibleTextsFirst + 13;
inline constexpr int kBookListDescription = kAccessibleTextsFirst + 14;
inline constexpr int kReadingPaneName = kAccessibleTextsFirst + 15;
inline constexpr int kReadingPaneDescription = kAccessibleTextsFirst + 16;
inline constexpr int kListName = kAccessibleTextsFirst + 17;
inline constexpr int kListDescription = kAccessibleTextsFirst + 18;
inline constexpr int kStatusPanelNames =
    kAccessibleTextsFirst + 19;  // 3, as StatusPanel numbers them
inline constexpr int kStatusPanelDescriptions = kAccessibleTextsFirst + 22;  // 3
inline constexpr int kNotesListName = kAccessibleTextsFirst + 25;
inline constexpr int kNoteEditorName = kAccessibleTextsFirst + 26;
inline constexpr int kProphecyListName = kAccessibleTextsFirst + 27;
inline constexpr int kProphecyPaneName = kAccessibleTextsFirst + 28;
inline constexpr int kFulfilmentPaneName = kAccessibleTextsFirst + 29;
inline constexpr int kMailGroupsName = kAccessibleTextsFirst + 30;
inline constexpr int kMailAddressesName = kAccessibleTextsFirst + 31;
inline constexpr int kAccessibleTextsLast = kAccessibleTextsFirst + 31;

}  // namespace lang_line

}  // namespace lumeira

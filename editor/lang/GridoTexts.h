/*
 * Holds every user-visible text of the editor as a UTF-8 string_view constant with static storage,
 * so pointers into it stay valid for the whole run. A "%s" marks a place that text() fills, in
 * order, from its args. An "&" marks the mnemonic letter of a menu entry, button or label, and a
 * "\t" separates a menu entry from the shortcut it shows. Groups follow the program's parts:
 * message boxes, files, column commands, menus, dialogs, undo, changes on disk and progress.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text the table editor shows: message boxes, menus, dialogs and the
// status bar. The literals are UTF-8 here. The core hands them to the Ui
// through text(), as bytes of the editor's code page (windows-1250); the Qt
// windows show them through editor::qtText() (editor/qt/QtTexts.h).
namespace editor::texts {

// --- Message boxes -------------------------------------------------------
inline constexpr std::string_view kErrorTitle = "GRIDO chyba !";
// The error and question titles head message boxes, whose text comes from the constants below.
inline constexpr std::string_view kQuestionTitle = "GRIDO dotaz !";
inline constexpr std::string_view kAboutTitle = "Grido - O aplikaci";
// The "%s" takes one argument; the text ends at the label with nothing after it.
inline constexpr std::string_view kAboutText = "Grido %s\nEditor databázových tabulek dBASE III\n\nUživatel:";

// --- Tables and files ----------------------------------------------------
inline constexpr std::string_view kLockedQuestion =
    "Soubor %s je již otevřen jinou aplikací\nnepůjde uložit, přesto otevřít ?";
// Each "%s" in these file messages takes a path as code-page bytes.
inline constexpr std::string_view kCannotOpenTable = "Nelze otevřít soubor %s !";
inline constexpr std::string_view kCannotReadTable = "Chyba při čtení se souboru %s !";
// Two placeholders, filled in order: the file first, then the mode.
inline constexpr std::string_view kCannotOpenInMode = "Nelze otevřít soubor %s v režimu %s !";
inline constexpr std::string_view kTooManyBlockColumns = "Příliš mnoho sloupců bloku !";
inline constexpr std::string_view kSaveQuestion = "Uložit pracovní soubor ?";
inline constexpr std::string_view kTargetLocked =
    "Soubor %s je otevřen jinou aplikací,\ndo tohoto souboru nelze uložit !";
// This heading stands above a list of cells, each worded by kNumberCell (row first, then column),
// and kMoreNumberCells takes a count.
inline constexpr std::string_view kNumbersDidNotFit =
    "Tato čísla se nevešla do šířky sloupce a jsou v souboru zapsána jako hvězdičky:";
inline constexpr std::string_view kNumberCell = "řádek %s, sloupec %s";
inline constexpr std::string_view kMoreNumberCells = "... a dalších %s";
// The two filters differ only in the trailing "|" separators.
inline constexpr std::string_view kFileDialogFilter = "Databázové soubory (*.dbf) |*.dbf|";
inline constexpr std::string_view kSaveDialogFilter = "Databázové soubory (*.dbf) |*.dbf||";
// A file picked in a dialog whose name the code page cannot spell ("%1": the name).
inline constexpr std::string_view kUnusableName = "Název \"%1\" obsahuje znaky, které nelze použít.";
// A write that failed after the file was opened, below the open failure
// ("%s": a reason below), and files that could not be written or removed.
inline constexpr std::string_view kWriteFailedBecause = "Zápis se nezdařil: %s.";
// Like kWriteFailedBecause, this one-placeholder line can serve as withReason's `line`.
inline constexpr std::string_view kBecause = "Důvod: %s.";
// The file's path fills the "%s" in each of these three.
inline constexpr std::string_view kLockNotRemoved = "Soubor zámku %s nelze smazat !";
inline constexpr std::string_view kSettingsNotSaved = "Nastavení nelze uložit do souboru %s !";
inline constexpr std::string_view kRecentFilesNotSaved =
    "Seznam naposledy otevřených souborů nelze uložit do souboru %s !";
// The system's reasons.
inline constexpr std::string_view kReasonNoSpace = "na disku není dost místa";
inline constexpr std::string_view kReasonQuota = "je vyčerpána disková kvóta";
inline constexpr std::string_view kReasonTooLarge = "soubor by byl větší, než systém dovoluje";
inline constexpr std::string_view kReasonInputOutput = "chyba čtení nebo zápisu na disku";
inline constexpr std::string_view kReasonAccess = "přístup byl odepřen";
inline constexpr std::string_view kReasonReadOnly = "disk je jen pro čtení";
inline constexpr std::string_view kReasonBusy = "soubor je používán";
inline constexpr std::string_view kReasonMissing = "soubor nebo složka neexistuje";
// The "%s" takes a code page's name.
inline constexpr std::string_view kCentralEuropeanCodePage = "%s (střední Evropa)";
inline constexpr std::string_view kWesternEuropeanCodePage = "%s (západní Evropa)";

// --- Column, sort and search commands ------------------------------------
inline constexpr std::string_view kNeedsBlock = "Musí být proveden výběr řádků !";
inline constexpr std::string_view kSum = "Součet: %s";
inline constexpr std::string_view kSortProgress = "Probíhá třídění %s/%s";
inline constexpr std::string_view kNotFound = "Hodnota nenalezena !";
inline constexpr std::string_view kDeleteColumnQuestion = "Opravdu zrušit sloupec ?";
inline constexpr std::string_view kDivisionByZero = "Dělit nulou nelze, sloupec zůstal beze změny !";

// Column properties, and the limits of the file format the commands keep.
inline constexpr std::string_view kLengthTooSmall = "Šířka sloupce musí být alespoň 1 !";
inline constexpr std::string_view kDecimalsTooLarge = "Počet des. míst musí být menší než šířka !";
inline constexpr std::string_view kBadType = "Chybný druh sloupce !";
inline constexpr std::string_view kLengthTooLarge = "Šířka sloupce může být nejvýše %s !";
inline constexpr std::string_view kBadName = "Název sloupce musí mít 1 až %s znaků bez mezer !";
// The "%s" takes the duplicate field name.
inline constexpr std::string_view kDuplicateName = "Sloupec %s v tabulce již je !";
inline constexpr std::string_view kRecordTooLong = "Délka věty by přesáhla %s znaků !";
inline constexpr std::string_view kTooManyColumns = "Tabulka může mít nejvýše %s sloupců !";
inline constexpr std::string_view kLastColumn = "Jediný sloupec tabulky nelze zrušit !";
// The type list of the column properties dialog, in this order.
inline constexpr std::string_view kTypeText = "C - Text";
inline constexpr std::string_view kTypeNumber = "N - Číslo";
inline constexpr std::string_view kTypeDate = "D - Datum";

// --- Pick commands (F3 to F6), the row list and printing -----------------
inline constexpr std::string_view kTooManyMenuLines = "Příliš mnoho řádků menu !";
// The searched value fills the "%s" between the quotes.
inline constexpr std::string_view kValueNotFound = "Hodnota \"%s\" nenalezena !";
// Holds one "%s", the rejected file name, followed by a second line on its own.
inline constexpr std::string_view kUnsafeFileName =
    "Název souboru \"%s\" nelze použít:\nnesmí obsahovat složku, jednotku, \"..\" ani řídicí znaky !";
// Two filter entries: DBF files first, then all files.
inline constexpr std::string_view kReferenceFilter =
    "Databázové soubory DBF (*.dbf) |*.dbf||Všechny soubory (*.*) |*.*||";
inline constexpr std::string_view kPageTooSmall =
    "Na stránku se s těmito okraji nevejdou ani dva řádky, tisk nelze provést !";
inline constexpr std::string_view kPrintFailed = "Tisk se nezdařil: na tiskárnu nelze kreslit !";

// --- Main window ---------------------------------------------------------
inline constexpr std::string_view kProgramName = "Grido";
// The window title with a table: "sklad.dbf - Grido".
inline constexpr std::string_view kWindowTitle = "%s - Grido";
// kReady is the status bar's idle text.
inline constexpr std::string_view kReady = "Připraven";
inline constexpr std::string_view kToolBar = "Nástroje";
// What the row pane must have room for.
inline constexpr std::string_view kRowPaneSample = "řádek / celkem";
// A tooltip, not a menu text, so it has no "&".
inline constexpr std::string_view kCodePagePaneTip = "Kódová stránka tabulky";

// Menus and their commands; a "Tip" is the command's status-bar text.
inline constexpr std::string_view kFileMenu = "&Soubor";
inline constexpr std::string_view kFileNew = "&Nový";
inline constexpr std::string_view kFileOpen = "&Otevři...";
inline constexpr std::string_view kFileSave = "&Ulož";
inline constexpr std::string_view kFileSaveAs = "Ulož &jako...";
// The trailing "..." marks commands that open a dialog before acting.
inline constexpr std::string_view kFileReopen = "&Znovu otevřít v kódové stránce...";
inline constexpr std::string_view kFileReopenTip = "Načte tabulku znovu v jiné kódové stránce";
inline constexpr std::string_view kFilePrint = "&Tisk...";
inline constexpr std::string_view kFilePrintPreview = "Ná&hled tisku";
inline constexpr std::string_view kFilePrintPreviewTip = "Prohlížení výstupu před tiskem";
inline constexpr std::string_view kFilePrintSetup = "N&astavení tisku";
inline constexpr std::string_view kFilePrintSetupTip = "Nastavení tisku";
inline constexpr std::string_view kFilePageSetup = "Tisková &stránka";
inline constexpr std::string_view kFileExit = "&Konec";

// The "&" falls on r so it does not clash with the other menus' letters.
inline constexpr std::string_view kEditMenu = "Úp&ravy";
inline constexpr std::string_view kEditCut = "&Vyjmout";
inline constexpr std::string_view kEditCopy = "&Kopírovat";
inline constexpr std::string_view kEditPaste = "V&ložit";
inline constexpr std::string_view kBlockStart = "&Začátek bloku";
inline constexpr std::string_view kBlockStartTip = "Nastavení začátku bloku";
inline constexpr std::string_view kBlockEnd = "Kone&c bloku";
inline constexpr std::string_view kBlockEndTip = "Nastavení konce bloku";
inline constexpr std::string_view kBlockToggle = "Nastavení bloku";
inline constexpr std::string_view kBlockToggleTip = "Nastavení bloku";
inline constexpr std::string_view kRowInsert = "Vl&ožit řádek";
inline constexpr std::string_view kRowDelete = "&Zrušit řádek";
// F3 after the "\t" is the shortcut shown at the right of the entry.
inline constexpr std::string_view kEditByReference = "Dle &jiného souboru\tF3";
inline constexpr std::string_view kReferenceFileTip = "Aktualizace řádku dle tohoto souboru";
// The entries holding "\t" show their keys there: Ctrl-F here and Ctrl-E further down.
inline constexpr std::string_view kFindText = "&Najít text\tCtrl-F";
inline constexpr std::string_view kFindTextTip = "Najít text";
inline constexpr std::string_view kFindMinimum = "Najít m&inimum";
inline constexpr std::string_view kFindMinimumTip = "Najít minimum ve sloupci";
inline constexpr std::string_view kFindMaximum = "Najít ma&ximum";
inline constexpr std::string_view kFindMaximumTip = "Najít maximum ve spoupci";
inline constexpr std::string_view kFindInColumn = "Najít ve sloupc&i\tCtrl-E";
inline constexpr std::string_view kFindInColumnTip = "Najít ve sloupci";

// Alt+B toggles the block, so the view menu's mnemonic is another letter.
inline constexpr std::string_view kViewMenu = "Zobraz&it";
inline constexpr std::string_view kViewReferenceFile = "Re&ferenční soubor";
inline constexpr std::string_view kViewAuxiliaryMenu = "&Pomocné menu";
inline constexpr std::string_view kViewAuxiliaryMenuTip = "Pomocné menu";
inline constexpr std::string_view kViewAuxiliaryTable = "Pomocný soubor";
inline constexpr std::string_view kViewAuxiliaryTableTip = "Pomocný soubor";
inline constexpr std::string_view kViewDatabaseList = "&Seznam databází";
inline constexpr std::string_view kViewDatabaseListTip = "Zobrazí seznam databází k výběru";

// Menu entries and their Tip texts pair up by name: kColumnAdd with kColumnAddTip, and so on.
inline constexpr std::string_view kColumnMenu = "S&loupce";
inline constexpr std::string_view kRecalculateMenu = "&Přepočet";
inline constexpr std::string_view kColumnAdd = "&Přičíst";
inline constexpr std::string_view kColumnAddTip = "Přičíst ke sloupci";
inline constexpr std::string_view kColumnSubtract = "&Odečíst";
inline constexpr std::string_view kColumnSubtractTip = "Odečíst od sloupce";
inline constexpr std::string_view kColumnMultiply = "&Vynásobit";
inline constexpr std::string_view kColumnMultiplyTip = "Vynásobit sloupec";
inline constexpr std::string_view kColumnDivide = "V&ydělit";
inline constexpr std::string_view kColumnDivideTip = "Vydělit sloupec";
inline constexpr std::string_view kColumnConstant = "&Konstanta";
inline constexpr std::string_view kColumnConstantTip = "Přepsat sloupec konstantou";
inline constexpr std::string_view kColumnNumbering = "Čís&lování";
inline constexpr std::string_view kColumnNumberingTip = "Číslování sloupce";
inline constexpr std::string_view kColumnPlain = "&Bez diakritiky";
inline constexpr std::string_view kColumnPlainTip = "Vypustit diakritiku ze sloupce";
inline constexpr std::string_view kColumnSum = "&Součet";
inline constexpr std::string_view kColumnSumTip = "Součet";
// kSortMenu is a submenu title; its entries follow below.
inline constexpr std::string_view kSortMenu = "&Třídit";
inline constexpr std::string_view kSortAscending = "&Vzestupně";
inline constexpr std::string_view kSortAscendingTip = "Třídit vzestupně";
inline constexpr std::string_view kSortDescending = "&Sestupně";
inline constexpr std::string_view kSortDescendingTip = "Třídit sestupně";
inline constexpr std::string_view kColumnChange = "&Změnit sloupec";
inline constexpr std::string_view kColumnChangeTip = "Změnit sloupec";
inline constexpr std::string_view kColumnInsert = "Vložit &sloupec";
inline constexpr std::string_view kColumnInsertTip = "Vložit sloupec";
inline constexpr std::string_view kColumnDelete = "Zruši&t sloupec";
inline constexpr std::string_view kColumnDeleteTip = "Zrušit sloupec";

// The help menu's title and its two entries each carry their own mnemonic.
inline constexpr std::string_view kHelpMenu = "Nápo&věda";
inline constexpr std::string_view kHelpIndex = "&Nápověda";
inline constexpr std::string_view kHelpAbout = "&O aplikaci";

// --- Dialogs -------------------------------------------------------------
// Czech programs call the Cancel button "Storno".
inline constexpr std::string_view kCancelButton = "Storno";
// OK has no mnemonic letter.
inline constexpr std::string_view kOkButton = "OK";

// Every dialog title starts with "Grido - " except the find dialog's.
inline constexpr std::string_view kValueDialogTitle = "Grido - Zadání hodnoty";
// These labels carry a mnemonic that moves the focus to the box next to them.
inline constexpr std::string_view kValueColumnLabel = "&Sloupec";
inline constexpr std::string_view kValueLabel = "&Hodnota";

inline constexpr std::string_view kColumnDialogTitle = "Grido - Vlastnosti sloupce";
inline constexpr std::string_view kColumnNameLabel = "&Název";
inline constexpr std::string_view kColumnLengthLabel = "Šíř&ka";
inline constexpr std::string_view kColumnTypeLabel = "&Druh";
inline constexpr std::string_view kColumnDecimalsLabel = "&Des. místa";

inline constexpr std::string_view kPrintColumnsTitle = "Grido - Výběr tisknutých sloupců";
// Pressed by a test step's invertAll; kPageSetupButton below is pressed by its pageSetup.
inline constexpr std::string_view kInvertAllButton = "&Vyber vše";
inline constexpr std::string_view kPageSetupButton = "&Nastav stránku";
inline constexpr std::string_view kMaximumWidthLabel = "Maximální šířka";
inline constexpr std::string_view kCurrentWidthLabel = "Aktuální šířka";

inline constexpr std::string_view kMarginsTitle = "Grido - Nastavení tisku";
// The four margin labels, top, left, bottom, right, match the order of the margins dialog's boxes.
inline constexpr std::string_view kMarginTopLabel = "Odsazení &shora";
inline constexpr std::string_view kMarginLeftLabel = "Odsazení z&leva";
inline constexpr std::string_view kMarginBottomLabel = "Odsazení &zdola";
inline constexpr std::string_view kMarginRightLabel = "Odsazení zp&rava";

inline constexpr std::string_view kRowListTitle = "Grido - Kopírování ze souboru";
// The heading of the row list's first column, ahead of the table's own column titles.
inline constexpr std::string_view kRowNumberHeading = "Řádek";
inline constexpr std::string_view kRowListFindLabel = "&Najít:";

inline constexpr std::string_view kMenuChoiceTitle = "Grido - Vyberte ze seznamu";

inline constexpr std::string_view kFindTitle = "Najít";
inline constexpr std::string_view kFindWhatLabel = "&Najít co:";
// Pressed once for each text in a test step's find list.
inline constexpr std::string_view kFindNextButton = "Najít &další";

inline constexpr std::string_view kCodePageTitle = "Grido - Kódová stránka";
// The colon ends the label; the choice of code page follows it.
inline constexpr std::string_view kCodePageLabel = "&Načíst tabulku v kódové stránce:";

// --- Undo and redo (mnemonics apart from the Edit menu's Z, N, V, K, O) ---
inline constexpr std::string_view kEditUndo = "Z&pět";
inline constexpr std::string_view kEditRedo = "Znov&u";
// The prompts of the commands ("%s": the name of the change), and what the
// status bar says after one.
inline constexpr std::string_view kUndoPrompt = "Zpět: %s";
inline constexpr std::string_view kRedoPrompt = "Znovu: %s";
// These two take no argument: they stand when there is nothing to take back or make again.
inline constexpr std::string_view kNothingToUndo = "Není co vrátit zpět";
inline constexpr std::string_view kNothingToRedo = "Není co provést znovu";
inline constexpr std::string_view kUndone = "Vráceno zpět: %s";
inline constexpr std::string_view kRedone = "Provedeno znovu: %s";
// The names of the changes.
inline constexpr std::string_view kChangeCell = "Úprava buňky";
inline constexpr std::string_view kChangeNewRow = "Nový řádek";
inline constexpr std::string_view kChangeInsertRow = "Vložit řádek";
inline constexpr std::string_view kChangeDeleteRow = "Zrušit řádek";
inline constexpr std::string_view kChangeRows = "Změna řádků";
inline constexpr std::string_view kChangeCut = "Vyjmout blok";
inline constexpr std::string_view kChangePaste = "Vložit blok";
inline constexpr std::string_view kChangeAdd = "Přičíst ke sloupci";
inline constexpr std::string_view kChangeSubtract = "Odečíst od sloupce";
inline constexpr std::string_view kChangeMultiply = "Vynásobit sloupec";
inline constexpr std::string_view kChangeDivide = "Vydělit sloupec";
inline constexpr std::string_view kChangeConstant = "Přepsat sloupec konstantou";
inline constexpr std::string_view kChangeNumbering = "Číslování sloupce";
inline constexpr std::string_view kChangeDiacritics = "Vypustit diakritiku ze sloupce";
inline constexpr std::string_view kChangeColumn = "Změnit sloupec";
inline constexpr std::string_view kChangeInsertColumn = "Vložit sloupec";
inline constexpr std::string_view kChangeDeleteColumn = "Zrušit sloupec";
inline constexpr std::string_view kChangeSortAscending = "Třídit vzestupně";
inline constexpr std::string_view kChangeSortDescending = "Třídit sestupně";
inline constexpr std::string_view kChangeReferenceFile = "Referenční soubor";
inline constexpr std::string_view kChangeAuxiliaryTable = "Pomocný soubor";
inline constexpr std::string_view kChangeDatabaseList = "Seznam databází";

// --- A table changed on disk -------------------------------------------
// A table changed on disk by another program since it was loaded or saved.
inline constexpr std::string_view kChangedOnDiskSave =
    "Soubor %s byl mezitím změněn jiným programem.\nPřepsat ho ?";
inline constexpr std::string_view kChangedOnDiskReload =
    "Soubor %s byl mezitím změněn jiným programem.\nNačíst ho znovu ?";
inline constexpr std::string_view kChangedOnDiskEdited =
    "Soubor %s byl mezitím změněn jiným programem.\nVaše úpravy nejsou uloženy; před uložením se program "
    "zeptá, "
    "zda soubor přepsat.";
// The two buttons offered beside the changed-on-disk questions.
inline constexpr std::string_view kOverwriteButton = "&Přepsat";
inline constexpr std::string_view kSaveAsButton = "Uložit &jako...";

// --- Long work: the texts of the progress window -------------------------
inline constexpr std::string_view kLoading = "Načítání tabulky %s";
inline constexpr std::string_view kSaving = "Ukládání tabulky %s";
inline constexpr std::string_view kSorting = "Třídění řádků";
inline constexpr std::string_view kFinding = "Hledání";
inline constexpr std::string_view kPrinting = "Tisk tabulky";

// The text in the editor's code page, "%s" placeholders filled in order with
// `args` (which are code-page bytes already: paths, field names, numbers).
std::string text(std::string_view utf8, std::initializer_list<std::string> args = {});

// The system's reason for an errno, in the code page: the common ones in
// Czech, others in the system's own (English) words.
std::string systemReason(int error);
// `message`, then on a line of its own the reason: by default as the reason
// a write failed (kWriteFailedBecause), or in another line's words.
std::string withReason(const std::string &message, int error, std::string_view line = kWriteFailedBecause);

} // namespace editor::texts

#pragma once

#include <string>
#include <string_view>

namespace editor {

// Every text the editor core shows to the user. The literals are UTF-8 in the
// source; text() hands them out as bytes of the editor's code page
// (windows-1250), which is what the Ui and the message boxes take.
namespace texts {

inline constexpr std::string_view kErrorTitle = "GRIDO chyba !";
inline constexpr std::string_view kQuestionTitle = "GRIDO dotaz !";
inline constexpr std::string_view kReady = "Připraven";
inline constexpr std::string_view kLockedQuestion =
    "Soubor %s je již otevřen jinou aplikací\nnepůjde uložit, přesto otevřít ?";
inline constexpr std::string_view kCannotOpenTable = "Nelze otevřít soubor %s !";
inline constexpr std::string_view kCannotReadTable = "Chyba při čtení se souboru %s !";
inline constexpr std::string_view kCannotOpenInMode = "Nelze otevřít soubor %s v režimu %s !";
inline constexpr std::string_view kTooManyBlockColumns = "Příliš mnoho sloupců bloku !";
inline constexpr std::string_view kSaveQuestion = "Uložit pracovní soubor ?";
inline constexpr std::string_view kTargetLocked =
    "Soubor %s je otevřen jinou aplikací,\ndo tohoto souboru nelze uložit !";
inline constexpr std::string_view kNumbersDidNotFit =
    "Tato čísla se nevešla do šířky sloupce a jsou v souboru zapsána jako hvězdičky:";
inline constexpr std::string_view kNumberCell = "řádek %s, sloupec %s";
inline constexpr std::string_view kMoreNumberCells = "... a dalších %s";
inline constexpr std::string_view kFileDialogFilter = "Databázové soubory (*.dbf) |*.dbf|";
inline constexpr std::string_view kSaveDialogFilter = "Databázové soubory (*.dbf) |*.dbf||";
inline constexpr std::string_view kCancelButton = "Storno";
inline constexpr std::string_view kCentralEuropeanCodePage = "%s (střední Evropa)";
inline constexpr std::string_view kWesternEuropeanCodePage = "%s (západní Evropa)";

// Undo and redo: the commands, their prompts and the names of the changes.
inline constexpr std::string_view kUndoPrompt = "Zpět: %s";
inline constexpr std::string_view kRedoPrompt = "Znovu: %s";
inline constexpr std::string_view kNothingToUndo = "Není co vrátit zpět";
inline constexpr std::string_view kNothingToRedo = "Není co provést znovu";
inline constexpr std::string_view kUndone = "Vráceno zpět: %s";
inline constexpr std::string_view kRedone = "Provedeno znovu: %s";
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

// A table changed on disk by another program since it was loaded or saved.
inline constexpr std::string_view kChangedOnDiskSave = "Soubor %s byl mezitím změněn jiným programem.\nPřepsat ho ?";
inline constexpr std::string_view kChangedOnDiskReload =
    "Soubor %s byl mezitím změněn jiným programem.\nNačíst ho znovu ?";
inline constexpr std::string_view kChangedOnDiskEdited =
    "Soubor %s byl mezitím změněn jiným programem.\nVaše úpravy nejsou uloženy; před uložením se program zeptá, "
    "zda soubor přepsat.";
inline constexpr std::string_view kOverwriteButton = "&Přepsat";
inline constexpr std::string_view kSaveAsButton = "Uložit &jako...";

// Long work: the texts of the progress window.
inline constexpr std::string_view kLoading = "Načítání tabulky %s";
inline constexpr std::string_view kSaving = "Ukládání tabulky %s";
inline constexpr std::string_view kSorting = "Třídění řádků";
inline constexpr std::string_view kFinding = "Hledání";
inline constexpr std::string_view kPrinting = "Tisk tabulky";

// The text in the editor's code page, "%s" placeholders filled in order with
// `args` (which are code-page bytes already: paths, field names, numbers).
std::string text(std::string_view utf8, std::initializer_list<std::string> args = {});

} // namespace texts
} // namespace editor

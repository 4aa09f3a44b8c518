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

// The text in the editor's code page, "%s" placeholders filled in order with
// `args` (which are code-page bytes already: paths, field names, numbers).
std::string text(std::string_view utf8, std::initializer_list<std::string> args = {});

} // namespace texts
} // namespace editor

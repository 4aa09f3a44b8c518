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
inline constexpr std::string_view kWriteFailedBecause = "Zápis se nezdařil: %s.";
inline constexpr std::string_view kBecause = "Důvod: %s.";
inline constexpr std::string_view kLockNotRemoved = "Soubor zámku %s nelze smazat !";
inline constexpr std::string_view kSettingsNotSaved = "Nastavení nelze uložit do souboru %s !";
inline constexpr std::string_view kRecentFilesNotSaved =
    "Seznam naposledy otevřených souborů nelze uložit do souboru %s !";
inline constexpr std::string_view kReasonNoSpace = "na disku není dost místa";
inline constexpr std::string_view kReasonQuota = "je vyčerpána disková kvóta";
inline constexpr std::string_view kReasonTooLarge = "soubor by byl větší, než systém dovoluje";
inline constexpr std::string_view kReasonInputOutput = "chyba čtení nebo zápisu na disku";
inline constexpr std::string_view kReasonAccess = "přístup byl odepřen";
inline constexpr std::string_view kReasonReadOnly = "disk je jen pro čtení";
inline constexpr std::string_view kReasonBusy = "soubor je používán";
inline constexpr std::string_view kReasonMissing = "soubor nebo složka neexistuje";
inline constexpr std::string_view kCancelButton = "Storno";
inline constexpr std::string_view kCentralEuropeanCodePage = "%s (střední Evropa)";
inline constexpr std::string_view kWesternEuropeanCodePage = "%s (západní Evropa)";

// The text in the editor's code page, "%s" placeholders filled in order with
// `args` (which are code-page bytes already: paths, field names, numbers).
std::string text(std::string_view utf8, std::initializer_list<std::string> args = {});

// The system's reason for an errno, in the code page: the common ones in
// Czech, others in the system's own (English) words.
std::string systemReason(int error);
// `message`, then on a line of its own the reason: by default as the reason
// a write failed (kWriteFailedBecause), or in another line's words.
std::string withReason(const std::string &message, int error, std::string_view line = kWriteFailedBecause);

} // namespace texts
} // namespace editor

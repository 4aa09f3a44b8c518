/*
 * Declares the message and dialog-title constants of the column, sort and search commands. Texts
 * containing %s take their values from the argument list passed to texts::text, in order; the
 * others are shown as they stand.
 */
#pragma once

#include <string_view>

namespace editor::texts {

// The texts of the column, sort and search commands (UTF-8 here; shown
// through texts::text() in the editor's code page).

inline constexpr std::string_view kValueDialogTitle = "Grido - Zadání hodnoty";
inline constexpr std::string_view kColumnDialogTitle = "Grido - Vlastnosti sloupce";

inline constexpr std::string_view kNeedsBlock = "Musí být proveden výběr řádků !";
// Filled by ColumnOperations::sumText with the total printed to two decimals.
inline constexpr std::string_view kSum = "Součet: %s";
// Takes two values, filled in the order they are given.
inline constexpr std::string_view kSortProgress = "Probíhá třídění %s/%s";
inline constexpr std::string_view kNotFound = "Hodnota nenalezena !";
inline constexpr std::string_view kDeleteColumnQuestion = "Opravdu zrušit sloupec ?";

// Column properties.
inline constexpr std::string_view kLengthTooSmall = "Šířka sloupce musí být alespoň 1 !";
inline constexpr std::string_view kDecimalsTooLarge = "Počet des. míst musí být menší než šířka !";
inline constexpr std::string_view kBadType = "Chybný druh sloupce !";

// The table limits the commands keep.
inline constexpr std::string_view kLengthTooLarge = "Šířka sloupce může být nejvýše %s !";
inline constexpr std::string_view kBadName = "Název sloupce musí mít 1 až %s znaků bez mezer !";
inline constexpr std::string_view kDuplicateName = "Sloupec %s v tabulce již je !";
inline constexpr std::string_view kRecordTooLong = "Délka věty by přesáhla %s znaků !";
// ColumnStructure::canInsert fills this with the dialect's maxFields.
inline constexpr std::string_view kTooManyColumns = "Tabulka může mít nejvýše %s sloupců !";
inline constexpr std::string_view kLastColumn = "Jediný sloupec tabulky nelze zrušit !";
// Shown by recalculate when a division's operand is zero; the column is then left unchanged.
inline constexpr std::string_view kDivisionByZero = "Dělit nulou nelze, sloupec zůstal beze změny !";

} // namespace editor::texts

#pragma once

#include <string_view>

namespace editor::texts {

// Texts of the pick commands (F3 to F6), the row list and printing. UTF-8
// here; texts::text() hands them out in the editor's code page.
inline constexpr std::string_view kTooManyMenuLines = "Příliš mnoho řádků menu !";
inline constexpr std::string_view kValueNotFound = "Hodnota \"%s\" nenalezena !";
inline constexpr std::string_view kUnsafeFileName =
    "Název souboru \"%s\" nelze použít:\nnesmí obsahovat složku, jednotku, \"..\" ani řídicí znaky !";
inline constexpr std::string_view kReferenceFilter =
    "Databázové soubory DBF (*.dbf) |*.dbf||Všechny soubory (*.*) |*.*||";
inline constexpr std::string_view kPageTooSmall =
    "Na stránku se s těmito okraji nevejdou ani dva řádky, tisk nelze provést !";
inline constexpr std::string_view kPrintFailed = "Tisk se nezdařil: na tiskárnu nelze kreslit !";

} // namespace editor::texts

#pragma once

#include "manager/catalogue/CatalogueLayout.h"

#include <string>
#include <string_view>

namespace manager {

// The leading decimal integer of a text (leading blanks and a sign allowed);
// 0 when there is none.
int leadingInteger(std::string_view text);

// The first blank-separated word of a text.
std::string firstWord(std::string_view text);

// A job code cut or padded on the left with '_' to exactly 3 characters:
// "" -> "___", "A" -> "__A", "AB" -> "_AB", "ABCD" -> "ABC".
std::string normalizeJobCode(std::string_view code);

// The job code of a job node: the normalized first word of its label.
std::string jobCodeOfLabel(std::string_view label);

// "%3.3s%1.1s%s": job code, profession letter, drawing number.
std::string documentName(std::string_view jobCode, char professionLetter, std::string_view drawingNumber);

// "%s  %s %s": normalized job code, NAZEV_1, NAZEV_2.
std::string jobLabel(const CatalogueLayout &jobLayout);
// "%2d) %s %s": project number, NAZEV_1, NAZEV_2, then the note.
std::string projectLabel(const CatalogueLayout &projectLayout);
// "%s.%s  %s" with the kind's extension, or "%s  %s" for an unknown kind
// (empty extension), then the note.
std::string documentLabel(std::string_view documentName, std::string_view kindExtension,
                          const CatalogueLayout &documentLayout);

// The drawing number of a document record: VYKRES_C, or "_%d" with CISLO when
// VYKRES_C is empty and CISLO is greater than 0.
std::string drawingNumberOf(const CatalogueLayout &documentLayout);

} // namespace manager

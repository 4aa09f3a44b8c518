/*
 * Holds the frame's fixed texts as a Czech and an English column per AppText value; appText takes
 * the row from the enum's value and the column from the language.
 */
#include "AppTexts.h"

#include <array>
#include <cstddef>

namespace manager {
namespace {

using TextRow = std::array<std::string_view, 2>; // Czech, English

// Rows must follow the enum's order, since the enum value is the row index; the array has Count
// rows, so a row left out would read as empty text.
constexpr std::array<TextRow, static_cast<std::size_t>(AppText::Count)> kTexts = {{
    {"Program", "Program"},
    {"&Parametry", "&Parametry"},
    {"OK", "OK"},
    // Programs on Linux carry no extension, so every file is offered first.
    {"Programy (*) |*|Programy Windows (*.exe) |*.exe||", "Programs (*) |*|Windows programs (*.exe) |*.exe||"},
    {"O aplikaci TresslaRuvane", "About TresslaRuvane"},
    {"%1 - verze %2 %3", "%1 - version %2 %3"},
    {"1998-2005 Kolbin 92 s.r.o.\nČeská republika\nwww.kolbin92.cz",
     "1998-2005 Kolbin 92 s.r.o.\nCzech Republic\nwww.kolbin92.cz"},
    {"Distributor: Tessar Ruvane s.r.o., Lidická 12\n602 00 Brno\nČeská republika\nwww.tessar-ruvane.cz",
     "Distributor: Tessar Ruvane s.r.o., Lidická 12\n602 00 Brno\nCzech Republic\nwww.tessar-ruvane.cz"},
    {"Manažer projektů pro vytápění a zdravotní instalace", "Project manager for heating and plumbing design"},
    {"TresslaRuvane.html", "TresslaRuvane.en.html"},
    {"Uživatelská příručka %1 nebyla nalezena.", "The user guide %1 was not found."},
    {"TresslaRuvane - AutoCAD 2000,2000i,2002,2004, BricsCad V 5",
     "TresslaRuvane - AutoCAD 2000,2000i,2002,2004, BricsCad V 5"},
}};

} // namespace

std::string_view appText(Language language, AppText id) {
    // Cz takes the first column; every other language gets the English one.
    return kTexts[static_cast<std::size_t>(id)][language == Language::Cz ? 0 : 1];
}

} // namespace manager

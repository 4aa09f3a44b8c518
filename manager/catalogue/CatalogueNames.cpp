/*
 * Builds the names and tree labels of catalogue jobs, projects and documents from layout field
 * values, and provides the small text parsers those builders rely on. leadingInteger and firstWord
 * read raw field text, and normalizeJobCode fixes a code at three characters. The label builders
 * combine these through formatText, and the project and document labels append the POZNAMKA note
 * that noteSuffix produces.
 */
#include "CatalogueNames.h"

#include "manager/lang/TextFormat.h"

#include "platform/TextTrim.h"

namespace manager {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// " - " and the note when the layout has POZNAMKA and the note, without
// trailing blanks, is longer than one character.
std::string noteSuffix(const CatalogueLayout &layout) {
    if (!layout.has(CatalogueField::Poznamka)) return {};
    const std::string_view note =
        platform::trimRight(layout.value(CatalogueField::Poznamka), platform::kBlanksAndLineEnds);
    return note.size() > 1 ? " - " + std::string(note) : std::string();
}

} // namespace

// Skips leading blanks, takes at most one sign, then reads digits up to the first non-digit, so "
// +12ab" gives 12 while "-", "" and "x5" give 0.
int leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Digit reading stops as soon as the value passes one billion, so the remaining digits are
        // never read.
        if (value > 1000000000) break; // far beyond any catalogue number
    }
    return static_cast<int>(negative ? -value : value);
}

std::string firstWord(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return std::string(text.substr(begin, end - begin));
}

std::string normalizeJobCode(std::string_view code) {
    if (code.size() >= 3) return std::string(code.substr(0, 3));
    return std::string(3 - code.size(), '_') + std::string(code);
}

std::string jobCodeOfLabel(std::string_view label) {
    return normalizeJobCode(firstWord(label));
}

std::string documentName(std::string_view jobCode, char professionLetter, std::string_view drawingNumber) {
    // substr(0, 3) keeps a shorter code as it is, so "A1" stays "A1" here, while normalizeJobCode
    // would make it "_A1".
    std::string name(jobCode.substr(0, 3));
    // A '\0' letter adds nothing, so "A12", '\0' and "5" give "A125", and with 'I' they give
    // "A12I5".
    if (professionLetter != '\0') name += professionLetter;
    name += drawingNumber;
    return name;
}

std::string jobLabel(const CatalogueLayout &layout) {
    // Only the first word of KOD is used, so " ab x" shows as "_ab".
    const std::string code = normalizeJobCode(firstWord(layout.value(CatalogueField::Kod)));
    return formatText("%s  %s %s",
                      {code, layout.value(CatalogueField::Nazev1), layout.value(CatalogueField::Nazev2)});
}

std::string projectLabel(const CatalogueLayout &layout) {
    // A CISLO without a leading integer shows as " 0)".
    const int number = leadingInteger(layout.value(CatalogueField::Cislo));
    return formatText("%2d) %s %s",
                      {number, layout.value(CatalogueField::Nazev1), layout.value(CatalogueField::Nazev2)}) +
           noteSuffix(layout);
}

std::string documentLabel(std::string_view name, std::string_view extension, const CatalogueLayout &layout) {
    const std::string &title = layout.value(CatalogueField::Nazev);
    const std::string label = extension.empty() ? formatText("%s  %s", {name, title})
                                                : formatText("%s.%s  %s", {name, extension, title});
    return label + noteSuffix(layout);
}

std::string drawingNumberOf(const CatalogueLayout &layout) {
    const std::string &number = layout.value(CatalogueField::VykresC);
    const int floor = leadingInteger(layout.value(CatalogueField::Cislo));
    // VYKRES_C empty with CISLO "3" gives "_3"; with CISLO 0, negative or unreadable, the empty
    // VYKRES_C is returned as it is.
    if (number.empty() && floor > 0) return formatText("_%d", {floor});
    return number;
}

} // namespace manager

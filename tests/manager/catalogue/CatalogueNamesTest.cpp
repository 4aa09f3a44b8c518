/*
 * Checks the naming helpers that turn job codes, kind letters and numbers into file names. It also
 * checks the small parsers that read a number or a word from a label, and checkFileNamePart, which
 * classifies text that must not become part of a file name.
 */
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/FileNameCheck.h"

#include <gtest/gtest.h>

using namespace manager;

namespace {

TEST(CatalogueNames, NormalizeJobCode) {
    // Codes shorter than three characters are padded with underscores on the left; longer ones
    // keep their first three.
    const std::pair<const char *, const char *> cases[] = {
        {"", "___"}, {"A", "__A"}, {"AB", "_AB"}, {"ABC", "ABC"}, {"ABCD", "ABC"},
    };
    for (const auto &[code, normalized] : cases)
        EXPECT_EQ(normalizeJobCode(code), normalized) << code;
    // Only the label's first word is taken as the code, and it is then normalized.
    EXPECT_EQ(jobCodeOfLabel("AB  Name of the job"), "_AB");
    EXPECT_EQ(jobCodeOfLabel("A12  Name"), "A12");
}

TEST(CatalogueNames, DocumentName) {
    EXPECT_EQ(documentName("A12", 'I', "101"), "A12I101");
    EXPECT_EQ(documentName(normalizeJobCode("AB"), 'I', "5"), "_ABI5");
    EXPECT_EQ(documentName("A12", 'V', "_7"), "A12V_7");
}

TEST(CatalogueNames, LeadingIntegerAndFirstWord) {
    const std::pair<const char *, int> cases[] = {
        {"3", 3}, {"  3", 3}, {"12) Name", 12}, {"1 Ústřední", 1}, {"", 0}, {"x1", 0}, {"-2", -2},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(leadingInteger(text), number) << text;
    EXPECT_EQ(firstWord("  A12  Name"), "A12");
    EXPECT_EQ(firstWord(""), "");
}

TEST(FileNameCheck, RefusesWhatCouldLeaveTheFolder) {
    // ".." is refused anywhere in the text, as a..b shows; the zero-byte case is built with an
    // explicit length because the literal alone would stop at the zero and leave just "a".
    const std::pair<std::string, NameProblem> cases[] = {
        {"A12", NameProblem::None},
        {"A12I101", NameProblem::None},
        {"_7", NameProblem::None},
        {"", NameProblem::Empty},
        {"a/b", NameProblem::PathSeparator},
        {"a\\b", NameProblem::PathSeparator},
        {"C:", NameProblem::DrivePrefix},
        {"C:x", NameProblem::DrivePrefix},
        {"..", NameProblem::ParentFolder},
        {"a..b", NameProblem::ParentFolder},
        {std::string("a\tb"), NameProblem::ControlCharacter},
        {std::string("a\0b", 3), NameProblem::ControlCharacter},
    };
    for (const auto &[text, problem] : cases)
        EXPECT_EQ(checkFileNamePart(text), problem) << text;
}

} // namespace

/*
 * Decides whether a text can be joined into a path as a single name, and maps each refusal reason
 * to its message id.
 */
#include "FileNameCheck.h"

namespace manager {

NameProblem checkFileNamePart(std::string_view text) {
    if (text.empty()) return NameProblem::Empty;
    // The checks run in a fixed order and the first problem found is reported. A text with both a
    // control character and a slash reports ControlCharacter.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return NameProblem::ControlCharacter;
    }
    if (text.find_first_of("/\\") != std::string_view::npos) return NameProblem::PathSeparator;
    // Any colon: "C:" is a drive, and a colon is not a valid name character on
    // Windows anyway.
    if (text.find(':') != std::string_view::npos) return NameProblem::DrivePrefix;
    // ".." anywhere in the text refuses it, so "a..b" is refused too.
    if (text.find("..") != std::string_view::npos) return NameProblem::ParentFolder;
    return NameProblem::None;
}

TextId nameProblemTextId(NameProblem problem) {
    switch (problem) {
    case NameProblem::PathSeparator:
        return TextId::FileNameHasPathSeparator;
    case NameProblem::DrivePrefix:
        return TextId::FileNameHasDrivePrefix;
    case NameProblem::ParentFolder:
        return TextId::FileNameHasParentFolder;
    case NameProblem::ControlCharacter:
        return TextId::FileNameHasControlCharacter;
    // Empty and None share the empty-name message.
    case NameProblem::Empty:
    case NameProblem::None:
        break;
    }
    return TextId::FileNameEmpty;
}

} // namespace manager

#pragma once

#include "manager/lang/TextId.h"

#include <string_view>

namespace manager {

// Why a text cannot become part of a file name.
enum class NameProblem { None, Empty, PathSeparator, DrivePrefix, ParentFolder, ControlCharacter };

// Whether a text (a job code, a drawing number, a table name from a list) can
// be joined into a path as one name: it must not be empty, contain '/' or
// '\\', a drive prefix such as "C:", "..", or control characters. Anything
// else, a refused name could reach outside the folders of the catalogue.
NameProblem checkFileNamePart(std::string_view text);
inline bool isSafeFileNamePart(std::string_view text) {
    return checkFileNamePart(text) == NameProblem::None;
}

// The message that refuses a name for `problem` ("%s" the refused text).
// Only for a real problem: None has no message.
TextId nameProblemTextId(NameProblem problem);

} // namespace manager

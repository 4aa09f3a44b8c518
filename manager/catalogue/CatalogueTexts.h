#pragma once

#include "manager/lang/Language.h"

#include <string>

namespace manager {

// Why a text cannot become part of a file name.
enum class NameProblem { None, Empty, PathSeparator, DrivePrefix, ParentFolder, ControlCharacter };

// Messages of the catalogue that the text catalogue does not hold yet, in the
// build's code page. "%s" is the refused text.
std::string nameProblemText(NameProblem problem, Language language);

// A document's file could not be renamed with its drawing number: "%s" the
// old path, "%s" the new one. The document is left as it was.
std::string fileRenameFailedText(Language language);

// A pasted document's file was not copied because a file of its name exists
// already (another document of the same number): "%s" the path.
std::string existingFileKeptText(Language language);

} // namespace manager

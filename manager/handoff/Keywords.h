#pragma once

#include "manager/context/Settings.h"
#include "manager/handoff/DocumentContext.h"

#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace manager {

// The keywords that templates use for the folders of the installation and
// the files of the current document. Keywords are compared without regard to
// letter case.
//
// Folder values are joined with this platform's separator ('/' on Linux), the
// same way the settings hold them: the add-on reads them as paths of the
// machine it runs on. The "$" form of a keyword additionally turns any
// backslash into '/'. Values are not cut to a buffer size: a cut path would
// name another file.
//
// "filedraw" and "filebak" take the profession letter (the first character of
// Profese), the same letter that document file names carry, so "filedraw"
// always names the drawing that is being opened.

// The value of a path keyword ("main", "tmp", "drawings", "all", ...);
// nullopt for a keyword that is not one.
std::optional<std::string> resolvePathKeyword(std::string_view keyword, const Settings &settings,
                                              std::string_view jobCode, platform::CodePage cp);

// A document keyword gives a path (where the file lies) and a name (what a
// template or the catalogue shows). For keywords that are not files both are
// the same text.
struct DocumentKeywordValue {
    std::string path;
    std::string name;
};

std::optional<DocumentKeywordValue> resolveDocumentKeyword(std::string_view keyword, const Settings &settings,
                                                           const DocumentContext &context,
                                                           platform::CodePage cp);

// The file name of a project's data table ("_A1_a007.dbf") for the keywords
// "fileproj", "filepos", "filedev", "filepot", "filemist", "filetel" and
// "filenapoj"; nullopt for any other keyword. This is the one place where
// these names are built.
std::optional<std::string> dataTableName(std::string_view keyword, std::string_view jobCode,
                                         int projectNumber, platform::CodePage cp);

} // namespace manager

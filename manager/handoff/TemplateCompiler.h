#pragma once

#include "manager/context/ManagerContext.h"
#include "manager/handoff/DocumentContext.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace manager {

// Templates (CAD menu sources, start-up LISP files) are read in pieces of at
// most this many characters, line feed included; a longer line is handled as
// several lines.
constexpr std::size_t kTemplatePieceLength = 1022;

// Template syntax, line by line:
//   - a line starting with '@' or ';' is a comment and is left out;
//   - a line without '%' is copied as it is;
//   - any other line is cut at every '%' (so every '%' disappears) and each
//     non-empty token is written: "#name" as the value of a path keyword,
//     "$name" the same with every backslash turned into '/', "&name" as the
//     name form of a document keyword, anything else unchanged.
// A keyword needs its closing '%': without it the line end becomes part of
// the name and the name is not found.

// Looks up one keyword: `marker` is '#', '$' or '&', `name` the text after it.
using KeywordLookup = std::function<std::optional<std::string>(char marker, std::string_view name)>;

struct TemplateCompilation {
    std::string text;                         // text-mode output (LF line ends)
    std::optional<std::string> undefinedName; // the keyword that stopped the compilation
};

// Compiles template text (as read in text mode); stops at the first keyword
// that the lookup does not know, keeping the output so far.
TemplateCompilation compileTemplateText(std::string_view text, const KeywordLookup &lookup);

// The lookup of the document context: path keywords and document keywords.
KeywordLookup documentKeywordLookup(const Settings &settings, const DocumentContext &context,
                                    platform::CodePage cp);

// Compiles the template file into the output file (CR LF line ends). Returns
// false without a message when the template cannot be read or the output not
// written. An undefined keyword shows "Klíčové slovo ... nedefinováno !" with
// the keyword and the template path, keeps what was compiled before it in the
// output file and returns false.
bool compileTemplate(const ManagerContext &context, const std::string &templatePath,
                     const std::string &outputPath, const DocumentContext &document);

// Writes the first file followed by the second into the output, byte for
// byte. False when the first cannot be read or the output not written; when
// only the second cannot be read, the output holds the first and the result
// is false.
bool appendFiles(const platform::Fs &fs, const std::string &firstPath, const std::string &secondPath,
                 const std::string &outputPath);

} // namespace manager

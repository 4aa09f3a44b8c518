/*
 * Compiles a template into the output text: compileTemplateText gets the text as text-mode pieces
 * from readTextPieces, drops comment pieces, copies pieces without '%' and hands the rest to
 * compilePiece, which cuts at each '%' and asks a KeywordLookup for every marked token.
 * documentKeywordLookup builds that lookup over the settings and the document context.
 * compileTemplate reads the template, compiles it, writes the result with CR LF line ends and only
 * then reports an undefined keyword. appendFiles joins two files into a third.
 */
#include "manager/handoff/TemplateCompiler.h"

#include "manager/handoff/Keywords.h"
#include "manager/handoff/TextMode.h"
#include "manager/lang/TextFormat.h"
#include "platform/SafeFile.h"

#include <algorithm>

namespace manager {

namespace {

bool isComment(std::string_view piece) {
    return !piece.empty() && (piece.front() == '@' || piece.front() == ';');
}

bool isKeywordMarker(char c) {
    return c == '#' || c == '$' || c == '&';
}

// Writes the tokens of one piece; false with the name when a keyword is unknown.
bool compilePiece(std::string_view piece, const KeywordLookup &lookup, std::string &out,
                  std::optional<std::string> &undefinedName) {
    // The loop runs while start equals the size too, so the token after the last '%' is handled;
    // for "a%#x%\n" the tokens are "a", "#x" and "\n", and for "a%" the last one is empty and
    // skipped.
    std::size_t start = 0;
    while (start <= piece.size()) {
        std::size_t end = piece.find('%', start);
        if (end == std::string_view::npos) end = piece.size();
        const std::string_view token = piece.substr(start, end - start);
        start = end + 1;
        if (token.empty()) continue;
        if (!isKeywordMarker(token.front())) {
            out.append(token);
            continue;
        }
        // The marker is one character and the rest is the name: "$dir" asks the lookup for marker
        // '$' and name "dir".
        const std::string_view name = token.substr(1);
        std::optional<std::string> value = lookup(token.front(), name);
        // Tokens before the unknown keyword are already in `out`, so the caller keeps them.
        if (!value) {
            undefinedName = std::string(name);
            return false;
        }
        out.append(*value);
    }
    return true;
}

} // namespace

TemplateCompilation compileTemplateText(std::string_view text, const KeywordLookup &lookup) {
    TemplateCompilation result;
    for (const std::string &piece : readTextPieces(text, kTemplatePieceLength)) {
        if (isComment(piece)) continue;
        if (piece.find('%') == std::string::npos) {
            result.text.append(piece);
            continue;
        }
        // The first undefined keyword ends the whole compilation; later pieces are not read.
        if (!compilePiece(piece, lookup, result.text, result.undefinedName)) break;
    }
    return result;
}

KeywordLookup documentKeywordLookup(const Settings &settings, const DocumentContext &context,
                                    platform::CodePage cp) {
    // The lambda keeps references to settings and context, so both must outlive the returned
    // lookup.
    return [&settings, &context, cp](char marker, std::string_view name) -> std::optional<std::string> {
        if (marker == '&') {
            auto value = resolveDocumentKeyword(name, settings, context, cp);
            if (!value) return std::nullopt;
            return value->name;
        }
        // Every marker other than '&' goes to the path keywords; only '#' and '$' get here, since
        // compilePiece looks up nothing else.
        auto value = resolvePathKeyword(name, settings, context.jobCode, cp);
        if (value && marker == '$') std::replace(value->begin(), value->end(), '\\', '/');
        return value;
    };
}

bool compileTemplate(const ManagerContext &context, const std::string &templatePath,
                     const std::string &outputPath, const DocumentContext &document) {
    const std::optional<std::string> source = context.fs().readFile(templatePath);
    if (!source) return false;
    const TemplateCompilation compiled = compileTemplateText(
        *source, documentKeywordLookup(context.settings(), document, context.fs().codePage()));
    // The output keeps what was compiled before an undefined keyword.
    const bool written =
        platform::writeFileSafely(outputPath, toTextModeBytes(compiled.text), context.fs().codePage());
    // The output has already been written at this point; an undefined keyword makes the result
    // false even when the write succeeded.
    if (compiled.undefinedName) {
        context.showError(TextId::KeywordUndefined, {*compiled.undefinedName, templatePath});
        return false;
    }
    return written;
}

bool appendFiles(const platform::Fs &fs, const std::string &firstPath, const std::string &secondPath,
                 const std::string &outputPath) {
    const std::optional<std::string> first = fs.readFile(firstPath);
    if (!first) return false;
    const std::optional<std::string> second = fs.readFile(secondPath);
    const std::string bytes = second ? *first + *second : *first;
    const bool written = platform::writeFileSafely(outputPath, bytes, fs.codePage());
    return written && second.has_value();
}

} // namespace manager

#pragma once

#include "manager/lang/Language.h"
#include "manager/lang/MenuPattern.h"
#include "manager/lang/TextId.h"

#include "dbf/DbfDialect.h"
#include "platform/CodePage.h"

#include <string>
#include <string_view>
#include <vector>

namespace manager {

// What the language a program was built for decides: the texts in the build's
// code page, the language code of compiled-in template names and the names of
// the CAD menu files. The program makes one in main(); tests make either.
//
// File names built at run time take the language code from the setting
// JazykovaVerze instead; code() is only the compiled-in code.
class LanguageBuild {
public:
    explicit LanguageBuild(Language language);

    Language language() const { return language_; }
    std::string_view code() const;       // "Cz" or "En"
    platform::CodePage codePage() const; // 1250 or 1252

    std::string_view utf8(TextId id) const;
    // The text in the build's code page. A character the code page lacks
    // falls back to its base letter (or '?'); the Czech texts that the English
    // build keeps therefore lose some accents there.
    const std::string &text(TextId id) const;

    // "_pr_stru" -> "_pr_stru.Cz.dbf" / "_pr_stru.En.dbf".
    std::string templateName(std::string_view stem) const;

    std::string_view menuPattern(MenuPattern pattern) const;

    const std::string &questionTitle() const { return text(TextId::QuestionTitle); }
    const std::string &errorTitle() const { return text(TextId::ErrorTitle); }

    // The project manager's DBF limits with this build's messages in its code page.
    dbf::DbfDialect dbfDialect() const;

private:
    Language language_;
    std::vector<std::string> texts_; // code-page texts, indexed by TextId
};

} // namespace manager

/*
 * Converts each catalogue text to the build's code page once, in the constructor, and hands out
 * references to the stored copies. code(), codePage() and menuPattern() pick between the Czech and
 * English forms by language_. kMenuNames pairs each MenuPattern with its two file-name patterns
 * and is indexed by the enum's value, an order checked at compile time. dbfDialect() fills the
 * manager's DBF dialect with the converted messages.
 */
#include "manager/lang/LanguageBuild.h"

#include "manager/lang/Texts.h"

#include <iterator>

namespace manager {
namespace {

struct MenuNames {
    MenuPattern pattern;
    std::string_view czech;
    std::string_view english;
};

// menuPattern() indexes this array by the enum's value, so each row's position must match its
// MenuPattern.
constexpr MenuNames kMenuNames[] = {
    {MenuPattern::Version14Source, "%s\\%s14.%s", "%s\\%s14.%s"},
    {MenuPattern::Version14Menu, "aall14.mnu", "aall14.mnu"},
    {MenuPattern::Version15Source, "%s\\%s15.%s", "%s\\%s15_En.%s"},
    {MenuPattern::Version15_16Source, "%s\\%s\\%s15_16.%s", "%s\\%s\\%s15_16_En.%s"},
    {MenuPattern::Version15Menu, "aall15.mnu", "aall15_En.mnu"},
    {MenuPattern::Version16Source, "%s\\%s16.%s", "%s\\%s16_En.%s"},
    {MenuPattern::Version16Menu, "aall16.mnu", "aall16_En.mnu"},
    {MenuPattern::Version16_1Source, "%s\\%s16_1.%s", "%s\\%s16_1_En.%s"},
    {MenuPattern::Version16_1Menu, "aall16_1.mnu", "aall16_1_En.mnu"},
    {MenuPattern::CommonMenu, "aall.mnu", "aall.mnu"},
};

constexpr bool menuNamesInOrder() {
    for (std::size_t i = 0; i < std::size(kMenuNames); ++i) {
        if (static_cast<std::size_t>(kMenuNames[i].pattern) != i) return false;
    }
    return true;
}
// A row added out of order or in the wrong place stops the build here instead of handing out
// another pattern's names.
static_assert(menuNamesInOrder(), "kMenuNames must follow the order of MenuPattern");

} // namespace

LanguageBuild::LanguageBuild(Language language) : language_(language) {
    // Converted once: the texts are asked for again and again, the conversion
    // is not free and the references handed out stay valid.
    texts_.reserve(kTextCount);
    for (std::size_t i = 0; i < kTextCount; ++i) {
        // Each id from 0 to kTextCount - 1 fills the slot of the same index, which text() relies
        // on.
        texts_.push_back(platform::toCodePage(utf8Text(language_, static_cast<TextId>(i)), codePage()));
    }
}

std::string_view LanguageBuild::code() const {
    return language_ == Language::Cz ? "Cz" : "En";
}

platform::CodePage LanguageBuild::codePage() const {
    return language_ == Language::Cz ? platform::CodePage::Windows1250 : platform::CodePage::Windows1252;
}

std::string_view LanguageBuild::utf8(TextId id) const {
    return utf8Text(language_, id);
}

const std::string &LanguageBuild::text(TextId id) const {
    static const std::string none;
    // An id outside the table, such as TextId::Count, gets a static empty string, so the returned
    // reference stays valid.
    return indexOf(id) < texts_.size() ? texts_[indexOf(id)] : none;
}

// Uses the compiled-in code: "_pr_stru" gives "_pr_stru.Cz.dbf" in a Czech build.
std::string LanguageBuild::templateName(std::string_view stem) const {
    std::string name(stem);
    name += '.';
    name += code();
    name += ".dbf";
    return name;
}

std::string_view LanguageBuild::menuPattern(MenuPattern pattern) const {
    const MenuNames &names = kMenuNames[static_cast<std::size_t>(pattern)];
    return language_ == Language::Cz ? names.czech : names.english;
}

dbf::DbfDialect LanguageBuild::dbfDialect() const {
    // Starts from the manager's limits and replaces only the message texts with this build's
    // converted ones.
    dbf::DbfDialect dialect = dbf::DbfDialect::manager();
    dialect.errorTitle = text(TextId::ErrorTitle);
    dialect.openFailed = text(TextId::FileOpenFailedInMode);
    dialect.headerReadFailed = text(TextId::DbfHeaderReadFailed);
    dialect.notADatabase = text(TextId::DbfNotADatabase);
    dialect.recordTooLong = text(TextId::DbfRecordTooLong);
    dialect.tooManyFields = text(TextId::DbfTooManyFields);
    dialect.fieldTooLong = text(TextId::DbfFieldTooLong);
    return dialect;
}

} // namespace manager

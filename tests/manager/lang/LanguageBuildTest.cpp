/*
 * Tests LanguageBuild, which binds a Language to its code, code page, texts as code-page bytes,
 * message-box titles, template and menu file names, and DBF dialect. czech() and english() each
 * keep one build in a function-local static, so all tests share one instance per language. That
 * shared instance is what lets references returned by text() be compared by address. Texts are
 * checked both as exact bytes and, through platform::toUtf8, against their UTF-8 form.
 */
#include "manager/lang/LanguageBuild.h"

#include "manager/lang/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

using namespace manager;

namespace {

// The static is built on the first call; later calls return the same object.
const LanguageBuild &czech() {
    static const LanguageBuild build(Language::Cz);
    return build;
}

const LanguageBuild &english() {
    static const LanguageBuild build(Language::En);
    return build;
}

} // namespace

TEST(LanguageBuild, CodeAndCodePage) {
    EXPECT_EQ(czech().code(), "Cz");
    EXPECT_EQ(english().code(), "En");
    EXPECT_EQ(czech().codePage(), platform::CodePage::Windows1250);
    EXPECT_EQ(english().codePage(), platform::CodePage::Windows1252);
    EXPECT_EQ(czech().language(), Language::Cz);
}

// Texts are compared as raw code-page bytes. Adjacent literals keep a following letter that is a
// hex digit out of the preceding escape.
TEST(LanguageBuild, TextsComeInTheBuildsCodePage) {
    struct Case {
        const LanguageBuild &build;
        TextId id;
        std::string bytes;
    };
    const Case cases[] = {
        {czech(), TextId::RootJobList,
         "Seznam ak"
         "c\xED"},
        {czech(), TextId::RowColumnHeading,
         "\xD8\xE1"
         "dek"},
        {czech(), TextId::CodeAlreadyUsed,
         "K\xF3"
         "d %s je ji\x9E pou\x9E"
         "it !"},
        {czech(), TextId::FileOpenFailedInMode,
         "\nSoubor %s nelze otev\xF8\xEDt v re\x9E"
         "imu %s !"},
        {english(), TextId::CreateProjectAndDocumentLists,
         "List of projects and drawings doesn\x92t exist. Create new?"},
        {english(), TextId::LegendPipeHeating, "_pu_stru - Prototype legend of pipe \xDAV"},
        // The Czech text kept by the English build: 1252 has no 'ř', so it falls back to 'r'.
        {english(), TextId::FileOpenFailedInMode,
         "\nSoubor %s nelze otevr\xEDt v re\x9E"
         "imu %s !"},
        {english(), TextId::QuestionTitle, "Tressla"},
    };
    for (const Case &c : cases) {
        // On failure the UTF-8 form is printed, so the text stays readable in the log.
        EXPECT_EQ(c.build.text(c.id), c.bytes) << c.build.utf8(c.id);
    }
}

// Every Czech text and every English one (but the few kept in Czech) fits its
// code page, so nothing is lost on the way to the screen.
TEST(LanguageBuild, TextsConvertWithoutLoss) {
    // These ids hold characters that windows-1252 lacks. Their English bytes therefore do not
    // convert back to the same UTF-8, and they are skipped in the English check.
    const TextId keptInCzech[] = {
        TextId::FileOpenFailed,         TextId::FileOpenFailedInMode,         TextId::AutoCadStartFailed,
        TextId::ProjectFolderNotFound,  TextId::DrawingNumberUsedUseExisting, TextId::BrowseTmpFolderTitle,
        TextId::DocumentFileFilter,     TextId::PromptToolbar_59392,          TextId::PromptStatusBar_59393,
        TextId::OldConfigurationMissing};
    // Casting each index up to kTextCount assumes TextId values run from zero with no gaps.
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<TextId>(i);
        // Converting the build's bytes back with its code page must give the UTF-8 text exactly,
        // so no character was replaced.
        EXPECT_EQ(platform::toUtf8(czech().text(id), czech().codePage()), czech().utf8(id));
        if (std::find(std::begin(keptInCzech), std::end(keptInCzech), id) != std::end(keptInCzech)) continue;
        EXPECT_EQ(platform::toUtf8(english().text(id), english().codePage()), english().utf8(id));
    }
}

// text() returns a reference into storage the build keeps, so two calls give the same address.
// TextId::Count lies past the last text and gives an empty string.
TEST(LanguageBuild, TextReferencesStayValidAndEqual) {
    const std::string &first = english().text(TextId::PlaceholderProjectList);
    const std::string &again = english().text(TextId::PlaceholderProjectList);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first, "Project List");
    EXPECT_TRUE(czech().text(TextId::Count).empty());
}

// The question titles differ between the builds; the error title is the same in both.
TEST(LanguageBuild, TitlesOfMessageBoxes) {
    EXPECT_EQ(czech().questionTitle(), "Tressla dotaz !");
    EXPECT_EQ(english().questionTitle(), "Tressla");
    EXPECT_EQ(czech().errorTitle(), "DBF_UTIL chyba:");
    EXPECT_EQ(english().errorTitle(), "DBF_UTIL chyba:");
}

// The name is the stem followed by ".<code>.dbf", for example "_pr_stru" becomes
// "_pr_stru.En.dbf". The find check makes sure no Czech name is given to the English build.
TEST(LanguageBuild, TemplateNamesCarryTheBuildsCode) {
    const char *stems[] = {"_td_stru", "_pr_stru", "_do_stru", "_zu_stru", "_pu_stru",
                           "_zz_stru", "_pz_stru", "_mi_stru", "_na_stru"};
    for (const char *stem : stems) {
        EXPECT_EQ(czech().templateName(stem), std::string(stem) + ".Cz.dbf");
        const std::string english_name = english().templateName(stem);
        EXPECT_EQ(english_name, std::string(stem) + ".En.dbf");
        EXPECT_EQ(english_name.find(".Cz."), std::string::npos);
    }
}

// The patterns are printf-style. The English build inserts "_En" before the extension for versions
// 15, 15_16, 16 and 16_1, while version 14 and the common menu are alike in both builds.
TEST(LanguageBuild, MenuFileNames) {
    struct Case {
        MenuPattern pattern;
        const char *czech;
        const char *english;
    };
    const Case cases[] = {
        {MenuPattern::Version15Source, "%s\\%s15.%s", "%s\\%s15_En.%s"},
        {MenuPattern::Version15_16Source, "%s\\%s\\%s15_16.%s", "%s\\%s\\%s15_16_En.%s"},
        {MenuPattern::Version15Menu, "aall15.mnu", "aall15_En.mnu"},
        {MenuPattern::Version16Source, "%s\\%s16.%s", "%s\\%s16_En.%s"},
        {MenuPattern::Version16Menu, "aall16.mnu", "aall16_En.mnu"},
        {MenuPattern::Version16_1Source, "%s\\%s16_1.%s", "%s\\%s16_1_En.%s"},
        {MenuPattern::Version16_1Menu, "aall16_1.mnu", "aall16_1_En.mnu"},
        {MenuPattern::Version14Source, "%s\\%s14.%s", "%s\\%s14.%s"},
        {MenuPattern::Version14Menu, "aall14.mnu", "aall14.mnu"},
        {MenuPattern::CommonMenu, "aall.mnu", "aall.mnu"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(czech().menuPattern(c.pattern), c.czech);
        EXPECT_EQ(english().menuPattern(c.pattern), c.english);
    }
}

// The limits, the line-feed trimming and the error title are the same in both builds. openFailed
// is always the build's own FileOpenFailedInMode text.
TEST(LanguageBuild, DbfDialectOfEachBuild) {
    for (const LanguageBuild *build : {&czech(), &english()}) {
        const dbf::DbfDialect dialect = build->dbfDialect();
        EXPECT_EQ(dialect.maxRecordLength, 1023);
        EXPECT_EQ(dialect.maxFieldLength, 64);
        EXPECT_EQ(dialect.maxFields, 64);
        EXPECT_TRUE(dialect.trimLineFeeds);
        EXPECT_EQ(dialect.errorTitle, "DBF_UTIL chyba:");
        EXPECT_EQ(dialect.openFailed, build->text(TextId::FileOpenFailedInMode));
    }

    // The Czech dialect's other messages are plain ASCII.
    const dbf::DbfDialect cz = czech().dbfDialect();
    EXPECT_EQ(cz.openFailed, "\nSoubor %s nelze otev\xF8\xEDt v re\x9E"
                             "imu %s !");
    EXPECT_EQ(cz.headerReadFailed, "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru %s !");
    EXPECT_EQ(cz.notADatabase, "DBF_UTIL: Soubor nevypada jako databazovy !");
    EXPECT_EQ(cz.recordTooLong, "DBF_UTIL: Prilis dlouha veta souboru !");
    EXPECT_EQ(cz.tooManyFields, "DBF_UTIL: Prilis velky pocet polozek souboru !");
    EXPECT_EQ(cz.fieldTooLong, "DBF_UTIL: Prilis velka polozka souboru !");

    // The English build replaces the Czech messages with short numbered ones.
    const dbf::DbfDialect en = english().dbfDialect();
    EXPECT_EQ(en.headerReadFailed, "DBF_UTIL: Error of file reading - %s !");
    EXPECT_EQ(en.fieldTooLong, "DBF_UTIL: Error of file - 1 !");
    EXPECT_EQ(en.notADatabase, "DBF_UTIL: Error of file - 2 !");
    EXPECT_EQ(en.recordTooLong, "DBF_UTIL: Error of file - 3!");
    EXPECT_EQ(en.tooManyFields, "DBF_UTIL: Error of file - 4 !");
}

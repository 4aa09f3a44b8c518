/*
 * Checks the keyword lookups against the fixture's settings. resolvePathKeyword maps folder and
 * setting keywords to values; resolveDocumentKeyword also gives document names, each in a path
 * form and a name form; dataTableName builds the per-project table file names.
 */
#include "manager/handoff/Keywords.h"

#include "HandoffFixture.h"

namespace {

class KeywordsTest : public HandoffFixture {
protected:
    // Job _A1, project 7; the drawing and backup names below are built from "101" and "3".
    manager::DocumentContext context{"_A1", 7, "101", "3", "", "", ""};
    std::string system() const { return path("Suite"); }
};

TEST_F(KeywordsTest, PathKeywords) {
    // verzegrafiky follows this setting: it gives INTELLICAD here and AUTOCAD in the next test.
    settings_.cadFlavour = "INTELLICAD";
    const std::pair<const char *, std::string> cases[] = {
        {"main", system()},
        {"EQN", system()},
        {"Vqn", system()},
        {"drawings", path("Suite/Working/_A1")},
        {"project", path("Suite/Project")},
        {"stru", path("Suite/Stru")},
        {"data", path("Suite/Data")},
        {"tmp", path("Suite/Tmp")},
        {"ALL", system() + "/all"},
        {"vprog", system() + "/vprog"},
        {"vzna", system() + "/vzna"},
        {"vele", system() + "/vele"},
        {"vro", system() + "/vro"},
        {"verzegrafiky", "INTELLICAD"},
        {"JazykovaVerze", "Cz"},
        {"jazykovaverzedetailne", "Czech"},
    };
    for (const auto &[keyword, value] : cases) {
        EXPECT_EQ(manager::resolvePathKeyword(keyword, settings_, "_A1", fs_.codePage()).value_or("<none>"),
                  value)
            << keyword;
    }
    // Matching is case-insensitive but whole, so a trailing blank or the prefix "al" finds
    // nothing. filedev is a document keyword, not a path keyword.
    for (const char *unknown : {"filedev", "", "main ", "al"}) {
        EXPECT_FALSE(manager::resolvePathKeyword(unknown, settings_, "_A1", fs_.codePage())) << unknown;
    }
}

TEST_F(KeywordsTest, DocumentKeywordsGivePathAndNameForms) {
    const std::string jobFolder = path("Suite/Project/_A1");
    struct Case {
        const char *keyword;
        std::string path;
        std::string name;
    };
    // Table keywords give a full path in the project's _A1 folder as path and the bare file name
    // as name; the others give the same text for both. Project 7 is written as 007.
    const Case cases[] = {
        {"kodakce", "_A1", "_A1"},
        {"fileproj", jobFolder + "/_A1_proj.dbf", "_A1_proj.dbf"},
        {"cisloproj", "7", "7"},
        {"filepos", jobFolder + "/_A1_i007.dbf", "_A1_i007.dbf"},
        {"FILEDEV", jobFolder + "/_A1_a007.dbf", "_A1_a007.dbf"},
        {"filepot", jobFolder + "/_A1_p007.dbf", "_A1_p007.dbf"},
        {"filemist", jobFolder + "/_A1_m007.dbf", "_A1_m007.dbf"},
        {"filetel", jobFolder + "/_A1_t007.dbf", "_A1_t007.dbf"},
        {"filenapoj", jobFolder + "/_A1_n007.dbf", "_A1_n007.dbf"},
        {"filedraw", "_A1I101", "_A1I101"},
        {"filebak", "_A1I_3", "_A1I_3"},
        {"verzegrafiky", "AUTOCAD", "AUTOCAD"},
        {"jazykovaverze", "Cz", "Cz"},
        {"jazykovaverzedetailne", "Czech", "Czech"},
    };
    for (const Case &c : cases) {
        const auto value = manager::resolveDocumentKeyword(c.keyword, settings_, context, fs_.codePage());
        ASSERT_TRUE(value) << c.keyword;
        EXPECT_EQ(value->path, c.path) << c.keyword;
        EXPECT_EQ(value->name, c.name) << c.keyword;
    }
    EXPECT_FALSE(manager::resolveDocumentKeyword("main", settings_, context, fs_.codePage()));
}

TEST_F(KeywordsTest, ProjectNumberHasThreeDigitsInTableNamesOnly) {
    // Numbers shorter than three digits are zero-padded (12 gives 012) and longer ones are kept
    // (1234); cisloproj shows the number unpadded.
    context.projectNumber = 1234;
    EXPECT_EQ(manager::dataTableName("filedev", "_A1", 1234, fs_.codePage()), "_A1_a1234.dbf");
    EXPECT_EQ(manager::dataTableName("filedev", "XYZ", 12, fs_.codePage()), "XYZ_a012.dbf");
    EXPECT_EQ(manager::resolveDocumentKeyword("cisloproj", settings_, context, fs_.codePage())->name, "1234");
    // filedraw names no data table, so there is no result.
    EXPECT_FALSE(manager::dataTableName("filedraw", "_A1", 7, fs_.codePage()));
}

} // namespace

/*
 * Tests template compilation. compileTemplateText copies template lines and drops comment lines.
 * It replaces each %#name%, %$name% or %&name% keyword through the lookup made by
 * documentKeywordLookup, and stops at the first keyword the lookup lacks, reporting that name with
 * the text produced up to that point. compileTemplate does the same for a file: it writes CR LF
 * line ends and shows an error message on an undefined keyword. appendFiles joins two files into a
 * third. TemplateSyntax checks the text form against fixed settings, and TemplateFileTest uses
 * HandoffFixture's files and recorded messages.
 */
#include "manager/handoff/TemplateCompiler.h"

#include "HandoffFixture.h"

#include <gtest/gtest.h>

namespace {

using manager::compileTemplateText;

// The compiler with the lookup it is given for a document: a system folder
// that holds backslashes (as an installation copied from Windows may), a
// temporary folder, and the document 101 of project 7 of job _A1.
class TemplateSyntax : public ::testing::Test {
protected:
    // pathMain holds backslashes so the cases can show the $ form turning them into slashes while
    // the # form keeps them. The profese value "I" shows up inside the drawing name, as in
    // "_A1I101".
    TemplateSyntax() {
        settings.pathMain = "C:\\Suite";
        settings.pathTmp = "/suite/tmp";
        settings.profese = "I";
    }

    // A new lookup is built on each call, so each case sees the settings as they stand. The lookup
    // is built for code page Windows-1250.
    manager::TemplateCompilation compile(const std::string &text) const {
        return compileTemplateText(
            text, manager::documentKeywordLookup(settings, document, platform::CodePage::Windows1250));
    }

    manager::Settings settings;
    // Given in order: job code "_A1", project 7, document "101", then "3" and three empty strings.
    // The expected "_A1_a007.dbf" shows project 7 padded to three digits.
    const manager::DocumentContext document{"_A1", 7, "101", "3", "", "", ""};
};

// A label printed when a check fails, the template text, and the compiled text it must give.
struct SyntaxCase {
    const char *what;
    std::string input;
    std::string output;
};

// Besides the output, every case checks that no undefined name is reported.
TEST_F(TemplateSyntax, CompilesEachLineKind) {
    // 1022 characters is the length at which the compiler cuts a line, so whatever follows starts
    // a line of its own.
    const std::string longLine(1022, 'x');
    // Traced: "a%%b%%%c" gives "abc", because each "%%" is an empty keyword giving nothing and the
    // last lone '%' is dropped. "%#tmp%#main%" gives both values, because the percent that closes
    // one keyword also opens the next.
    const SyntaxCase cases[] = {
        {"comment lines are dropped, even with keywords", "@ %#main%\n;%#main%\nkeep\n", "keep\n"},
        {"a semicolon later in a line is copied", "a ; b\n", "a ; b\n"},
        {"a line without percent is copied as it is", "(load \"x\") ;; \\ \t\n", "(load \"x\") ;; \\ \t\n"},
        {"path keyword", "(load \"%#tmp%/Acad.lsp\")\n", "(load \"/suite/tmp/Acad.lsp\")\n"},
        {"slash form turns backslashes", "%$main%\\x %#main%\n", "C:/Suite\\x C:\\Suite\n"},
        {"document keyword gives the name form", "[%&filedev%]\n", "[_A1_a007.dbf]\n"},
        {"document keywords of the job and the drawing", "%&kodakce% %&cisloproj% %&FILEDRAW%\n",
         "_A1 7 _A1I101\n"},
        {"keywords ignore letter case", "%#TMP%\n", "/suite/tmp\n"},
        {"adjacent percent signs leave nothing", "a%%b%%%c\n", "abc\n"},
        {"a lone percent sign disappears", "100% sure\n", "100 sure\n"},
        {"text right after a closing percent is a keyword", "%#tmp%#main%\n", "/suite/tmpC:\\Suite\n"},
        {"CR LF comes in as a line end", "a\r\n%#tmp%\r\n", "a\n/suite/tmp\n"},
        {"a last line without line end", "x %#tmp%", "x /suite/tmp"},
        {"a Ctrl-Z ends the text",
         "a\n\x1a"
         "b\n",
         "a\n"},
        {"a line is cut after 1022 characters; a remainder that starts with ';' is a comment",
         longLine + ";%#main%\nnext\n", longLine + "next\n"},
        {"the remainder of a long line is its own line", longLine + "%#tmp%\n", longLine + "/suite/tmp\n"},
    };
    for (const SyntaxCase &c : cases) {
        // Each case gets a fresh lookup through compile(), so the cases do not depend on one
        // another.
        const auto result = compile(c.input);
        EXPECT_EQ(result.text, c.output) << c.what;
        // undefinedName is an optional; an empty one means every keyword was found.
        EXPECT_FALSE(result.undefinedName) << c.what;
    }
}

// keptOutput is the text produced before the compiler stopped, and name is the keyword it reports.
struct UndefinedCase {
    const char *what;
    std::string input;
    std::string keptOutput;
    std::string name;
};

// Traced: "two %#nothere% three" keeps "one\ntwo ", so nothing after the keyword is compiled.
// "%#filedev%" fails because filedev exists only as an & keyword. An unclosed "%#tmp" runs to the
// line end, so the reported name includes "\n".
TEST_F(TemplateSyntax, StopsAtAnUndefinedKeywordKeepingTheOutputSoFar) {
    const UndefinedCase cases[] = {
        {"unknown path keyword", "one\ntwo %#nothere% three\nfour\n", "one\ntwo ", "nothere"},
        {"document keyword is not a path keyword", "%#filedev%\n", "", "filedev"},
        {"keyword without its closing percent takes the line end", "a\nx %#tmp\n", "a\nx ", "tmp\n"},
        {"unknown document keyword", "%&nic%\n", "", "nic"},
    };
    for (const UndefinedCase &c : cases) {
        const auto result = compile(c.input);
        EXPECT_EQ(result.text, c.keptOutput) << c.what;
        EXPECT_EQ(result.undefinedName.value_or("<none>"), c.name) << c.what;
    }
}

// Uses the same document as TemplateSyntax. context_ is the fixture's manager context, which
// supplies the file system and the recorded UI.
class TemplateFileTest : public HandoffFixture {
protected:
    manager::DocumentContext context{"_A1", 7, "101", "3", "", "", ""};
};

TEST_F(TemplateFileTest, WritesCrLfAndKeepsCodePageBytes) {
    // "Příloha" in windows-1250 with a keyword: the bytes go through unchanged.
    writeFile("Suite/t.mnu", "P\xf8\xedloha %&filedev%\n;x\n%#MAIN%\r\n");
    // ASSERT stops the test here, so the output file is never read if compilation failed.
    ASSERT_TRUE(manager::compileTemplate(context_, path("Suite/t.mnu"), path("Suite/Tmp/t.out"), context));
    // LF and CR LF input ends both come out as CR LF. The ";x" comment line is gone, and %#MAIN%
    // becomes the fixture's path of Suite.
    EXPECT_EQ(readFile("Suite/Tmp/t.out"), "P\xf8\xedloha _A1_a007.dbf\r\n" + path("Suite") + "\r\n");
    EXPECT_TRUE(ui_.messages().empty());
}

// The output written before the undefined keyword stays on disk with CR LF ends, and exactly one
// message is shown.
TEST_F(TemplateFileTest, UndefinedKeywordShowsTheMessageAndKeepsThePartialOutput) {
    writeFile("Suite/t.mnu", "first\nsecond %$unknown% rest\nthird\n");
    EXPECT_FALSE(manager::compileTemplate(context_, path("Suite/t.mnu"), path("Suite/Tmp/t.out"), context));
    EXPECT_EQ(readFile("Suite/Tmp/t.out"), "first\r\nsecond ");
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].title, "DBF_UTIL chyba:");
    EXPECT_EQ(ui_.messages()[0].icon, platform::MessageIcon::Exclamation);
    // The message is the build's KeywordUndefined text, filled with the keyword name and the
    // template's path, as code-page bytes.
    EXPECT_EQ(ui_.messages()[0].text,
              "Kl\xed\xe8ov\xe9 slovo unknown v souboru " + path("Suite/t.mnu") + " nedefinov\xe1no !");
}

// When the template cannot be read, compileTemplate returns false, shows no message and creates no
// output file.
TEST_F(TemplateFileTest, MissingTemplateFailsSilentlyAndWritesNothing) {
    EXPECT_FALSE(
        manager::compileTemplate(context_, path("Suite/none.mnu"), path("Suite/Tmp/t.out"), context));
    EXPECT_FALSE(exists("Suite/Tmp/t.out"));
    EXPECT_TRUE(ui_.messages().empty());
}

// The output is replaced, not appended to, and CR LF, Ctrl-Z and 0xff bytes pass through as they
// are.
TEST_F(TemplateFileTest, AppendFilesCopiesBothFilesByteForByte) {
    writeFile("a", "one\r\n\x1a\xff");
    writeFile("b", "two\n");
    writeFile("out", "old content that is longer");
    EXPECT_TRUE(manager::appendFiles(fs_, path("a"), path("b"), path("out")));
    EXPECT_EQ(readFile("out"), "one\r\n\x1a\xfftwo\n");

    // If the first file is missing, no output is created.
    EXPECT_FALSE(manager::appendFiles(fs_, path("missing"), path("b"), path("out2")));
    EXPECT_FALSE(exists("out2"));
    // If the second file is missing, the output still holds the first file's bytes while the call
    // returns false.
    EXPECT_FALSE(manager::appendFiles(fs_, path("a"), path("missing"), path("out3")));
    EXPECT_EQ(readFile("out3"), "one\r\n\x1a\xff");
}

} // namespace

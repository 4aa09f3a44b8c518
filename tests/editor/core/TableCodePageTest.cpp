// A table is shown, typed and saved in the code page it was written in: the
// header's language-driver byte, the installation's default, the user's
// choice; its bytes are never converted.

#include "EditorTestSupport.h"

#include "editor/core/CommandLine.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/TableCodePage.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using editor::EditorDocument;
using editor::TableCodePage;
using platform::CodePage;

namespace {

// Offset in the table header at which writeWesternTable stores the language-driver byte under
// test; the conversion test reads the byte back there too.
constexpr std::size_t kLanguageDriver = 29;

// "crèche à Søren" in windows-1252; the same bytes read as windows-1250 are
// "crčche ŕ Sřren".
const std::string kWestern = platform::toCodePage("crèche à Søren", CodePage::Windows1252);

// Each test gets a fresh temporary folder holding t.dbf, a two-field layout and a scripted UI that
// records messages and gives queued answers.
class TableCodePageTest : public ::testing::Test {
protected:
    // A table with a text field holding kWestern and a number, its header
    // naming `languageDriver`.
    std::string writeWesternTable(std::uint8_t languageDriver) {
        // The table is built by the helper first and only then is its header byte overwritten, so
        // every other byte is what the helper writes.
        std::string bytes = editortest::tableBytes(layout, {{kWestern, "1"}, {"plain", "2"}});
        bytes[kLanguageDriver] = static_cast<char>(languageDriver);
        editortest::writeFile(table, bytes);
        return bytes;
    }

    // Cells are held in the table's own bytes; they are turned into UTF-8 with the code page the
    // document settled on, so the expected strings can be written readably.
    std::string shownCell(const EditorDocument &doc, int row, int column) const {
        return platform::toUtf8(doc.model().cellText(row, column), doc.tableCodePage());
    }

    const dbf::DbfTable layout = editortest::layoutOf({"NAZEV:C:20", "N:N:4"});
    editortest::TempDir dir;
    std::string table = dir.file("t.dbf");
    platform::ScriptedUi ui;
};

} // namespace

TEST(TableCodePage, NamesLanguageDriversAndTheOrderOfTheChoices) {
    EXPECT_EQ(TableCodePage::fromLanguageDriver(0x03), CodePage::Windows1252);
    EXPECT_EQ(TableCodePage::fromLanguageDriver(0x57), CodePage::Windows1252);
    EXPECT_EQ(TableCodePage::fromLanguageDriver(0xC8), CodePage::Windows1250);
    // Bytes the mapping does not know give no code page, which leaves the choice to the fallback.
    for (const std::uint8_t unknown : {0x00, 0x01, 0x64, 0x7D})
        EXPECT_EQ(TableCodePage::fromLanguageDriver(unknown), std::nullopt) << int(unknown);

    // A name is matched with the windows- or CP prefix or as a bare number; other names and
    // partial numbers give nothing.
    EXPECT_EQ(TableCodePage::fromName("windows-1252"), CodePage::Windows1252);
    EXPECT_EQ(TableCodePage::fromName("CP1250"), CodePage::Windows1250);
    EXPECT_EQ(TableCodePage::fromName("1252"), CodePage::Windows1252);
    EXPECT_EQ(TableCodePage::fromName("latin2"), std::nullopt);
    EXPECT_EQ(TableCodePage::fromName("windows-125"), std::nullopt);

    // resolve() picks, in this order, the user's chosen code page, the header's mark, the
    // installation's fallback, and windows-1250 when none of them applies.
    TableCodePage choice;
    EXPECT_EQ(choice.resolve(0), CodePage::Windows1250) << "the default";
    EXPECT_EQ(choice.resolve(0x03), CodePage::Windows1252) << "the header names it";
    choice.fallback = CodePage::Windows1252;
    EXPECT_EQ(choice.resolve(0), CodePage::Windows1252) << "the installation's default";
    EXPECT_EQ(choice.resolve(0xC8), CodePage::Windows1250) << "the header holds over a default";
    choice.chosen = CodePage::Windows1250;
    EXPECT_EQ(choice.resolve(0x03), CodePage::Windows1250) << "the user's choice holds over the header";
}

// Grido read every table in windows-1250, so the English build's tables
// showed è, à, ø as č, ŕ, ř.
TEST_F(TableCodePageTest, ATableIsShownInTheCodePageItWasWrittenInAndSavedByteForByte) {
    // Each case gives the header byte and the choices set before loading, and the code page the
    // document must settle on.
    struct Case {
        const char *what;
        std::uint8_t languageDriver;
        TableCodePage choice;
        CodePage expected;
    };
    TableCodePage english;
    english.fallback = CodePage::Windows1252;
    TableCodePage chosen1250;
    chosen1250.chosen = CodePage::Windows1250;
    const Case cases[] = {
        {"no mark, the default", 0, {}, CodePage::Windows1250},
        {"no mark, started by the English build", 0, english, CodePage::Windows1252},
        {"marked windows-1252", 0x03, {}, CodePage::Windows1252},
        {"marked windows-1250, English build", 0xC8, english, CodePage::Windows1250},
        {"marked windows-1252, the user chose 1250", 0x03, chosen1250, CodePage::Windows1250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table is written for each case, so the byte-for-byte check below compares with
        // this case's own header mark.
        const std::string bytes = writeWesternTable(c.languageDriver);
        EditorDocument doc(ui, dir.path());
        doc.setCodePages(c.choice);
        ASSERT_TRUE(doc.loadTable(table));
        EXPECT_EQ(doc.tableCodePage(), c.expected);
        EXPECT_EQ(shownCell(doc, 1, 1),
                  c.expected == CodePage::Windows1252 ? "crèche à Søren" : "crčche ŕ Sřren");
        // Save changes no byte that was not edited, the header's mark included.
        ASSERT_TRUE(doc.save());
        // The file was only loaded and saved, so the whole file, header mark included, must come
        // back unchanged whichever code page it was shown in.
        EXPECT_EQ(editortest::readFile(table), bytes);
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(TableCodePageTest, ReopeningInAnotherCodePageAsksFirstAndReadsTheFileAgain) {
    const std::string bytes = writeWesternTable(0);
    EditorDocument doc(ui, dir.path());
    ASSERT_TRUE(doc.loadTable(table));
    ASSERT_EQ(doc.tableCodePage(), CodePage::Windows1250);
    // Moves to row 2 and types, leaving unsaved text in the editor so that reopening has something
    // to ask about.
    editortest::pressKeys(doc.model(), "Down =typed");

    // Cancel at the question keeps the document as it was, its code page and typed text included.
    ui.queueAnswer(platform::Answer::Cancel);
    EXPECT_EQ(doc.reopenInCodePage(CodePage::Windows1252), EditorDocument::OpenResult::Kept);
    EXPECT_EQ(doc.tableCodePage(), CodePage::Windows1250);
    EXPECT_EQ(doc.model().editorText(), "typed");

    // No means do not save: the file is read again in windows-1252 and the typing is dropped.
    ui.queueAnswer(platform::Answer::No);
    EXPECT_EQ(doc.reopenInCodePage(CodePage::Windows1252), EditorDocument::OpenResult::Opened);
    EXPECT_EQ(doc.tableCodePage(), CodePage::Windows1252);
    EXPECT_EQ(shownCell(doc, 1, 1), "crèche à Søren");
    EXPECT_EQ(doc.model().cellText(2, 1), "plain") << "the unsaved typing was given up";
    EXPECT_FALSE(doc.foreignLock());
    // Each reopen asked once; the second message is the question answered No.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, platform::toCodePage("Uložit pracovní soubor ?", CodePage::Windows1250));
    EXPECT_TRUE(ui.unansweredQuestions().empty());

    // The choice was for this table: the next one is read by its own mark.
    ASSERT_TRUE(doc.loadTable(table));
    // The table has no mark, so without the user's choice it falls back to windows-1250; the file
    // itself was never rewritten.
    EXPECT_EQ(doc.tableCodePage(), CodePage::Windows1250);
    EXPECT_EQ(editortest::readFile(table), bytes);
}

// The English demo's document list, as the English build writes it:
// windows-1252 without a mark in the header.
TEST_F(TableCodePageTest, TheEnglishDemoTableIsReadAndSavedInWindows1252ByteForByte) {
#ifndef ENGLISH_DEMO_DOCUMENTS
    // The test runs only when the build points ENGLISH_DEMO_DOCUMENTS at the demo table.
    GTEST_SKIP() << "the build has no demo installation";
#else
    const std::filesystem::path demo = ENGLISH_DEMO_DOCUMENTS;
    ASSERT_TRUE(std::filesystem::exists(demo)) << demo;
    // The test works on a copy in the temporary folder, so the demo file itself is never saved
    // over.
    std::filesystem::copy_file(demo, table);
    const std::string bytes = editortest::readFile(table);

    TableCodePage english;
    english.fallback = CodePage::Windows1252;
    EditorDocument doc(ui, dir.path());
    doc.setCodePages(english);
    ASSERT_TRUE(doc.loadTable(table));
    // fieldNumber gives a number counted from 1, so a value above zero means the field was found.
    const int note = doc.model().table().fieldNumber("POZNAMKA");
    ASSERT_GT(note, 0);
    EXPECT_EQ(shownCell(doc, 1, note), "incl. the crèche wing");
    EXPECT_EQ(shownCell(doc, 2, note), "checked by Søren Møller");
    EXPECT_EQ(shownCell(doc, 3, note), "façade details à revoir");
    ASSERT_TRUE(doc.save());
    EXPECT_EQ(editortest::readFile(table), bytes);
    EXPECT_TRUE(ui.messages().empty());
#endif
}

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The handled flag is not looked at here; only the status and the two streams are returned.
Outcome grido(const std::vector<std::string> &args) {
    std::ostringstream out, err;
    bool handled = false;
    const int status = editor::runCommandLine(args, out, err, handled);
    return {status, out.str(), err.str()};
}

} // namespace

TEST_F(TableCodePageTest, TheConversionsTakeTheCodePageOptions) {
    writeWesternTable(0);
    // With no mark and no option, the default windows-1250 is used, so the western bytes come out
    // as their windows-1250 letters.
    EXPECT_EQ(grido({"--to-csv", table}).out, "NAZEV,N\r\ncrčche ŕ Sřren,1\r\nplain,2\r\n");
    EXPECT_EQ(grido({"--default-code-page", "windows-1252", "--to-csv", table}).out,
              "NAZEV,N\r\ncrèche à Søren,1\r\nplain,2\r\n");
    writeWesternTable(0x03);
    EXPECT_EQ(grido({"--to-csv", table, "-"}).out, "NAZEV,N\r\ncrèche à Søren,1\r\nplain,2\r\n");
    // --code-page overrides the header's mark, here forcing windows-1250 on a table marked
    // windows-1252.
    EXPECT_EQ(grido({"--to-csv", table, "--code-page=1250"}).out,
              "NAZEV,N\r\ncrčche ŕ Sřren,1\r\nplain,2\r\n");

    const std::string csv = dir.file("in.csv");
    editortest::writeFile(csv, "NAZEV,N\r\nMøller à,3\r\n");
    const Outcome in = grido({"--from-csv", csv, table});
    ASSERT_EQ(in.status, 0) << in.err;
    // The last row's NAZEV starts 24 bytes from the end (its own 20 bytes plus N's 4), so these
    // ten bytes show the imported text in windows-1252, padded with blanks.
    EXPECT_EQ(editortest::readFile(table).substr(editortest::readFile(table).size() - 24, 10),
              platform::toCodePage("Møller à  ", CodePage::Windows1252));
    // The import keeps the table's existing mark.
    EXPECT_EQ(static_cast<unsigned char>(editortest::readFile(table)[kLanguageDriver]), 0x03);

    // A letter the table's code page lacks is refused, naming the code page.
    editortest::writeFile(csv, "NAZEV,N\r\nŘeřicha,3\r\n");
    const Outcome refused = grido({"--from-csv", csv, table});
    EXPECT_EQ(refused.status, 1);
    // Ř has no place in windows-1252, so the import fails with status 1 and the message names the
    // code page.
    EXPECT_NE(refused.err.find("windows-1252 cannot hold"), std::string::npos) << refused.err;

    const Outcome wrong = grido({"--code-page", "koi8-r", "--to-csv", table});
    // An unknown code page name is a usage error with status 2, as is an option left without its
    // value below.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("unknown code page"), std::string::npos);
    EXPECT_EQ(grido({"--to-csv", table, "--default-code-page"}).status, 2);
}

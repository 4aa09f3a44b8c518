/*
 * Runs fillRtfTemplate on prototypes written to Suite/EQN/zprava.rtf. Each %&keyword% becomes a
 * trimmed field of the job, project or document record. %&seznam_dok% becomes \windows plus one
 * \par entry per listed document from the project's document table. The result goes to the target
 * with \r\n line ends, and fill returns its text, or "<failed>" when the call returns false.
 */
#include "manager/handoff/RtfTemplate.h"

#include "HandoffFixture.h"

namespace {

class RtfTemplateTest : public HandoffFixture {
protected:
    // The project number "  7" has leading blanks, yet documents whose PROJEKT reads "7" or "  7"
    // are both listed.
    RtfTemplateTest() {
        const dbf::DbfTable job = layout({{"KOD", 3},
                                          {"NAZEV_1", 30},
                                          {"NAZEV_2", 30},
                                          {"INVESTOR", 20},
                                          {"ZAK_CISLO", 10},
                                          {"ARCH_CISLO", 10}});
        const dbf::DbfTable project =
            layout({{"CISLO", 3}, {"NAZEV_1", 30}, {"NAZEV_2", 30}, {"PROJEKTANT", 20}, {"KONTROLA", 20}});
        records.job = filled(job, {"_A1", "\x8akola   ", "Brno", "M\xecsto Brno  ", "Z-12", "A-34"});
        records.project =
            filled(project, {"  7", "Vyt\xe1p\xec\xed", "Stavba 1", "Nov\xe1k", "Dvo\xf8\xe1k"});
        // Only this record's NAZEV and VYKRES_C (T01) reach the output, through %&nazev% and
        // %&v_c%.
        records.document = filled(documentList, {"3", "7", "Technick\xe1 zpr\xe1va", "T01", "2"});
    }

    std::string fill(const std::string &prototype) {
        writeFile("Suite/EQN/zprava.rtf", prototype);
        target = path("Suite/Working/_A1/_A1IT01.rtf");
        return manager::fillRtfTemplate(context_, path("Suite/EQN/zprava.rtf"), target, listPath(), records)
                   ? readFile("Suite/Working/_A1/_A1IT01.rtf")
                   : "<failed>";
    }
    std::string listPath() const { return path("Suite/Project/_A1/_A1_doc.dbf"); }

    const dbf::DbfTable documentList =
        layout({{"CISLO", 3}, {"PROJEKT", 3}, {"NAZEV", 20}, {"VYKRES_C", 8}, {"DRUH_VYKR", 2}});
    manager::RtfRecords records;
    std::string target;
};

TEST_F(RtfTemplateTest, ReplacesEveryKeywordAndListsTheProjectsDocuments) {
    writeTable("Suite/Project/_A1/_A1_doc.dbf", documentList,
               {record(documentList, {"1", "7",
                                      "P\xf9"
                                      "dorys",
                                      "101", "1"}),
                record(documentList, {"2", "8", "Jin\xfd projekt", "201", "1"}),
                record(documentList, {"3", "7", "Bez druhu", "102", "0"}),
                record(documentList, {"4", "  7", "Dlouh\xe9 \xe8\xedslo", "123456", " 3"}),
                "*" + record(documentList, {"5", "7", "Smazan\xfd", "9", "1"}).substr(1),
                record(documentList, {"6", "7", "Kr\xe1tk\xe9", "7", "2"})});
    // Keywords match regardless of case. The unknown %&neco% becomes empty, text after
    // %&seznam_dok% on its line is dropped, and the lone % in 100% vanishes.
    const std::string prototype = "{\\rtf1 %&AKCE1% / %&akce2%}\r\n"
                                  "%&projekt1% %&projekt2% A%&a_c% V%&v_c% Z%&z_c% %&investor%\r\n"
                                  "%&nazev%: %&vyprac%, %&kontrol%%&neco%!\r\n"
                                  "list %&seznam_dok% dropped text\r\n"
                                  "end 100%\r\n";
    // PROJEKT 8 and DRUH_VYKR 0 are skipped. Each entry holds a running number, the trimmed name,
    // and VYKRES_C cut or right-aligned to four characters, so 123456 gives 1234 and 9 gives "
    // 9". Entries get no line end, so "end 100" follows the last one directly.
    EXPECT_EQ(fill(prototype), "{\\rtf1 \x8akola / Brno}\r\n"
                               "Vyt\xe1p\xec\xed Stavba 1 AA-34 VT01 ZZ-12 M\xecsto Brno\r\n"
                               "Technick\xe1 zpr\xe1va: Nov\xe1k, Dvo\xf8\xe1k!\r\n"
                               "list \\windows\r\n"
                               "\\par 1.\\tab P\xf9"
                               "dorys \\tab  101"
                               "\\par 2.\\tab Dlouh\xe9 \xe8\xedslo \\tab 1234"
                               // A record another program marked as deleted is listed like any
                               // other: the catalogue shows it too.
                               "\\par 3.\\tab Smazan\xfd \\tab    9"
                               "\\par 4.\\tab Kr\xe1tk\xe9 \\tab    7"
                               "end 100\r\n");
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RtfTemplateTest, AProjectWithoutListedDocumentsGivesTheHeaderOnly) {
    writeTable("Suite/Project/_A1/_A1_doc.dbf", documentList,
               {record(documentList, {"1", "8", "Jin\xfd", "201", "1"}),
                record(documentList, {"2", "7", "Nic", "1", "0"})});
    // With nothing to list, only \windows and its line end remain, and the b after the keyword is
    // still dropped.
    EXPECT_EQ(fill("a%&seznam_dok%b\nc\n"), "a\\windows\r\nc\r\n");
}

TEST_F(RtfTemplateTest, LongLinesAreCutIntoPiecesOf255) {
    // An empty list reduces the keyword's output to \windows, so only the cutting into pieces
    // shows.
    writeTable("Suite/Project/_A1/_A1_doc.dbf", documentList, {});
    const std::string ys(300, 'y');
    const std::pair<std::string, std::string> cases[] = {
        // The keyword ends 2 characters before the end of the first piece:
        // those 2 go, the next piece of the same line stays.
        {std::string(240, 'x') + "%&seznam_dok%" + ys + "\n",
         std::string(240, 'x') + "\\windows\r\n" + std::string(298, 'y') + "\r\n"},
        // A keyword cut by the piece boundary is two plain texts.
        {std::string(250, 'x') + "%&seznam_dok%" + ys + "\n",
         std::string(250, 'x') + "nam_dok" + ys + "\r\n"},
    };
    for (const auto &[prototype, expected] : cases)
        EXPECT_EQ(fill(prototype), expected);
}

TEST_F(RtfTemplateTest, FailuresLeaveNoTarget) {
    EXPECT_EQ(fill("no list here %&akce1%\n"), "no list here \x8akola\r\n"); // no list needed, no list read
    std::filesystem::remove(target);
    // This test never wrote the list table, so the list cannot be read, the call fails, and no
    // target is left.
    EXPECT_EQ(fill("list: %&seznam_dok%\n"), "<failed>");
    EXPECT_FALSE(exists("Suite/Working/_A1/_A1IT01.rtf"));
    // A missing prototype fails as well, without creating the target.
    EXPECT_FALSE(manager::fillRtfTemplate(context_, path("Suite/none.rtf"), target, listPath(), records));
    EXPECT_FALSE(exists("Suite/Working/_A1/_A1IT01.rtf"));
}

// A document list whose header claims more records than the file holds
// lists what is there, and one whose record length is 0 is refused: neither
// loops over four billion records that do not exist.
TEST_F(RtfTemplateTest, ADamagedDocumentListHeaderIsBoundedByTheFile) {
    writeTable("Suite/Project/_A1/_A1_doc.dbf", documentList,
               {record(documentList, {"1", "7",
                                      "P\xf9"
                                      "dorys",
                                      "101", "1"})});
    std::string bytes = readFile("Suite/Project/_A1/_A1_doc.dbf");
    // In a DBF header, bytes 4 to 7 hold the record count; only the one record actually present is
    // listed.
    bytes.replace(4, 4, "\xff\xff\xff\xff"); // 4,294,967,295 records
    writeFile("Suite/Project/_A1/_A1_doc.dbf", bytes);
    EXPECT_EQ(fill("%&seznam_dok%\r\n"), "\\windows\r\n\\par 1.\\tab P\xf9"
                                         "dorys \\tab  101");

    // Bytes 10 and 11 hold the record length.
    bytes.replace(10, 2, std::string(2, '\0')); // and a record length of 0
    writeFile("Suite/Project/_A1/_A1_doc.dbf", bytes);
    EXPECT_EQ(fill("%&seznam_dok%\r\n"), "<failed>");
}

} // namespace

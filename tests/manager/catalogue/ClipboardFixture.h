/*
 * Provides helpers for clipboard tests. columnValues reads one column straight from the bytes of a
 * dBASE III file, apart from the code under test. ClipboardFixture builds a tree with two expanded
 * jobs plus one job that has no folder. Its lookup helpers find nodes by the first word of their
 * labels, going from job to project to document, and fail the test when a word is missing. SetUp
 * clears recorded messages at its end, so questions() and ui_ hold only what a test itself caused.
 */
#pragma once

#include "CatalogueFixture.h"

#include "manager/catalogue/CatalogueFilling.h"
#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"

#include <cstring>

namespace catalogue_test {

// The values of one column of a dBASE III file, blanks on the right cut off.
inline std::vector<std::string> columnValues(const fs::path &path, const std::string &field) {
    const std::string bytes = readBytes(path);
    // Anything shorter than the 32-byte header gives no values.
    if (bytes.size() < 32) return {};
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // Bytes 4 to 7 hold the record count, bytes 8 and 9 the header length and bytes 10 and 11 the
    // record length, the last two read low byte first.
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 4, 4);
    const std::size_t headerLength = u16(8), recordLength = u16(10);
    // offset starts at 1 to skip each record's deletion flag; length stays 0 if the field is not
    // found, which yields an empty result.
    std::size_t offset = 1, length = 0;
    // Field descriptors are 32 bytes each from byte 32 and end at a 0x0D byte; each name is read
    // up to its zero byte, and the field length is descriptor byte 16.
    for (std::size_t at = 32; at + 32 <= bytes.size() && bytes[at] != '\x0d'; at += 32) {
        const std::string name(bytes.c_str() + at);
        const std::size_t fieldLength = static_cast<unsigned char>(bytes[at + 16]);
        if (name == field) {
            length = fieldLength;
            break;
        }
        offset += fieldLength;
    }
    std::vector<std::string> values;
    for (std::uint32_t i = 0; length > 0 && i < count; ++i) {
        // For example, with header length 97, record length 20 and field offset 5, record 2 starts
        // at 97 + 40 + 5 = 142.
        const std::size_t at = headerLength + i * recordLength + offset;
        // A file cut short ends the list instead of reading past its end.
        if (at + length > bytes.size()) break;
        std::string value = bytes.substr(at, length);
        // An all-blank value becomes empty: find_last_not_of gives npos, and npos + 1 wraps to 0.
        value.erase(value.find_last_not_of(' ') + 1);
        values.push_back(value);
    }
    return values;
}

// An installation with two loaded jobs:
//   A12: project 3 (heating, five data tables) with drawing 101 (its file
//        and its .had/.out companions exist) and report R1 (no file);
//        project 4 (plumbing) with drawing 201 (file exists).
//   B07: project 5 (plumbing), no documents.
//   C01: a job without any folder.
// The archive folder is Archiv (empty).
class ClipboardFixture : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // After a fatal failure in the base setup, no further files are written.
        if (HasFatalFailure()) return;
        settings_.pathArchiv = (root_ / "Archiv").string();
        settings_.pathTmp = (root_ / "Tmp").string();
        // Only Tmp is created here; the archive folder is just named.
        fs::create_directories(root_ / "Tmp");
        writeJobs({{"A12", "Rekonstrukce"}, {"B07", cp("Škola")}, {"C01", "Nic"}});
        writeJobTables("A12", {{"3", "Kotelna", "", "1"}, {"4", "Byty", "", "2"}},
                       {{"3", "101", cp("Půdorys"), "", "1"},
                        {"3", "R1", cp("Zpráva"), "", "2"},
                        {"4", "201", cp("Řez"), "", "1"}});
        // C01 gets no tables, so it has no folder.
        writeJobTables("B07", {{"5", cp("Dílna"), "", "2"}}, {});
        writeBytes(path("Working/A12/A12I101.Dwg"), "drawing 101");
        writeBytes(path("Working/A12/A12I101.had"), "had");
        writeBytes(path("Working/A12/A12I101.out"), "out");
        writeBytes(path("Working/A12/A12I201.Dwg"), "drawing 201");
        writeDataList({});
        // Kinds are loaded before the tree is filled and the jobs expanded, so document nodes get
        // their extensions and images.
        ASSERT_TRUE(loadDocumentKinds(*catalogue_));
        ASSERT_TRUE(manager::fillCatalogueTree(*catalogue_));
        for (const char *code : {"A12", "B07"})
            manager::expandNode(*catalogue_, job(code));
        // Setup messages are dropped so tests see only their own.
        ui_.clearRecords();
    }

    // Matches the first word of each child's label, so a project is found by "3)" and a document
    // by its file name; when no child matches, it records a failure and returns kNoNode.
    manager::NodeId child(manager::NodeId parent, const std::string &word) {
        for (manager::NodeId node : tree().children(parent))
            if (manager::firstWord(tree().label(node)) == word) return node;
        ADD_FAILURE() << "no child " << word;
        return manager::kNoNode;
    }
    manager::NodeId jobsRoot() { return tree().root(manager::RootKind::Jobs); }
    manager::NodeId job(const std::string &code) { return child(jobsRoot(), code); }
    manager::NodeId project(const std::string &code, int number) {
        return child(job(code), std::to_string(number) + ")");
    }
    manager::NodeId node(const std::string &code, int number, const std::string &word) {
        return child(project(code, number), word);
    }

    // Any message with buttons other than Ok counts as a question.
    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto &m : ui_.messages())
            if (m.buttons != platform::MessageButtons::Ok) texts.push_back(m.text);
        return texts;
    }
    std::vector<std::string> filesIn(const std::string &folder) const {
        std::vector<std::string> names;
        // A missing folder gives an empty list instead of an exception, and the names are sorted
        // so comparisons do not depend on directory order.
        std::error_code ec;
        for (const auto &entry : fs::directory_iterator(root_ / folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace catalogue_test

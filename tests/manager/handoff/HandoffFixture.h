/*
 * Gives each hand-off test its own installation in a folder made by mkdtemp, which the destructor
 * removes. The constructor points every settings path at a subfolder of that root, creates those
 * folders, and builds context_ from the member settings, language build, file system, scripted UI
 * and recording launcher. Tests can therefore change settings_, call through context_, and then
 * inspect ui_ and launcher_. The static helpers build DBF layouts and raw records in memory, and
 * writeTable turns them into files.
 */
#pragma once

#include "manager/context/ManagerContext.h"
#include "manager/handoff/DocumentContext.h"

#include "dbf/dbf_table.h"
#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A small installation in a fresh temporary folder: system folder "Suite",
// its working, project, data and temporary folders, a Windows folder, and the
// program context the hand-off code needs (language build, file system,
// scripted user, recording launcher, DBF library).
class HandoffFixture : public ::testing::Test {
protected:
    // Members start in declaration order, not in the order of this list: root_ comes first so
    // path() works here, and language_ comes before fs_, which takes its code page.
    explicit HandoffFixture(manager::Language language = manager::Language::Cz)
        : root_(makeTemporaryFolder()), language_(language), fs_(language_.codePage()),
          context_(settings_, language_, fs_, ui_, launcher_, path("Windows")) {
        settings_.pathMain = path("Suite");
        settings_.pathWorking = path("Suite/Working");
        settings_.pathProject = path("Suite/Project");
        settings_.pathData = path("Suite/Data");
        settings_.pathTmp = path("Suite/Tmp");
        settings_.structureFolder = path("Suite/Stru");
        settings_.cadFlavour = "AUTOCAD";
        settings_.languageCode = "Cz";
        settings_.detailedLanguage = "Czech";
        settings_.profese = "I";
        settings_.pathAcad = "Acad.exe";
        settings_.pathIcad = "RunIcad.exe";
        // Only job _A1's working and project folders exist; no Windows folder is made, so tests
        // that need one create it themselves.
        for (const char *folder :
             {"Suite/Working/_A1", "Suite/Project/_A1", "Suite/Data", "Suite/Tmp", "Suite/Stru"}) {
            std::filesystem::create_directories(root_ / folder);
        }
    }
    ~HandoffFixture() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string path(const std::string &relative) const { return (root_ / relative).string(); }

    void writeFile(const std::string &relative, const std::string &bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // Binary mode writes \r\n and other bytes unchanged, and an existing file is truncated.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string &relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        // A missing file gives an empty string, because the unopened stream yields no characters.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string &relative) const { return std::filesystem::exists(root_ / relative); }

    // A layout of character fields with the given names and lengths.
    static dbf::DbfTable layout(const std::vector<std::pair<std::string, int>> &fields) {
        // Offsets must be set before the record and header lengths are computed from them.
        dbf::DbfTable table;
        for (const auto &[name, length] : fields)
            table.fields.push_back({name, 'C', length, 0, 0});
        table.updateOffsets();
        table.recordLength = table.computedRecordLength();
        table.headerLength = table.computedHeaderLength();
        return table;
    }
    // A raw record: a blank deletion flag, then each value padded to its field.
    static std::string record(const dbf::DbfTable &table, const std::vector<std::string> &values) {
        // Missing values are blank and longer ones are cut to the field length. For example,
        // fields of width 4 and 4 with {"D1"} give " D1     " (1 + 4 + 4 = 9 bytes).
        std::string text = " ";
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            std::string value = i < values.size() ? values[i] : std::string();
            value.resize(static_cast<std::size_t>(table.fields[i].length), ' ');
            text += value;
        }
        return text;
    }
    // `table` with the values of a record, as a split record.
    static dbf::DbfTable filled(dbf::DbfTable table, const std::vector<std::string> &values) {
        // Missing values become empty strings and extra ones are dropped, so there is one value
        // per field.
        table.values = values;
        table.values.resize(table.fields.size());
        return table;
    }
    // Writes a DBF table with the given raw records.
    void writeTable(const std::string &relative, dbf::DbfTable table,
                    const std::vector<std::string> &records) const {
        // The record count comes from the records passed in, so the caller's layout needs none.
        table.recordCount = static_cast<std::uint32_t>(records.size());
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::FILE *file = std::fopen((root_ / relative).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(dbf::Dbf::writeHeader(file, table));
        // The records follow the header unchanged, then the 0x1a end byte.
        for (const std::string &r : records)
            std::fwrite(r.data(), 1, r.size(), file);
        std::fputc(0x1a, file);
        std::fclose(file);
    }

    static std::filesystem::path makeTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "handoff-test-XXXXXX").string();
        // mkdtemp replaces XXXXXX in pattern in place and creates the folder.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }

    std::filesystem::path root_;
    manager::Settings settings_;
    manager::LanguageBuild language_;
    platform::Fs fs_;
    platform::ScriptedUi ui_;
    platform::RecordingLauncher launcher_;
    manager::ManagerContext context_;
};

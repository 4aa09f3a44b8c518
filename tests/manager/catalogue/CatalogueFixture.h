/*
 * Test support for the catalogue tests: writing raw files and dBASE III tables, and a fixture that
 * builds a throwaway installation with a Catalogue over it. SetUp makes a unique temporary folder,
 * copies the demo's Stru templates into it, points the settings at its folders, and builds the
 * ManagerContext and then the Catalogue. TearDown drops them in reverse order and removes the
 * folder. Tests write the job list, job tables and data list through the helpers, then read the
 * tree back through the child helpers. Czech text passes through cp to match the Windows-1250 code
 * page the fixture's Fs is built with.
 */
#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueTree.h"

#include "dbf/dbf_table.h"
#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as binary; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo installation laid out by the build, in the build folder that ctest
// names (cmake/Testing.cmake). Run directly, the test says what is missing.
inline fs::path demoInstallationFolder() {
    const char *build = std::getenv("TEST_BINARY_DIR");
    if (!build) throw std::runtime_error("TEST_BINARY_DIR is not set: run this test through ctest");
    return fs::path(build) / "bin";
}

inline void writeBytes(const fs::path &path, const std::string &bytes) {
    // Parent folders are created first, so tests can write deep paths such as
    // Project/A12/keep/inner.txt directly.
    fs::create_directories(path.parent_path());
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A field of a test table: name, type, length.
struct Field {
    std::string name;
    // The defaults give a 10-character text field.
    char type = 'C';
    int length = 10;
};

// The bytes of a dBASE III table whose rows are given value by value; each
// value is padded or cut to its field as written (no alignment applied).
inline std::string tableBytes(const std::vector<Field> &fields,
                              const std::vector<std::vector<std::string>> &rows) {
    // The header comes from the dbf library's own table type, so tests write the layout that
    // library reads.
    dbf::DbfTable table;
    for (const auto &f : fields)
        table.fields.push_back(dbf::DbfField{f.name, f.type, f.length, 0, 0});
    // Offsets are set before the record length is computed from the fields.
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.recordCount = static_cast<std::uint32_t>(rows.size());
    std::FILE *file = std::tmpfile();
    dbf::Dbf::writeHeader(file, table);
    for (const auto &row : rows) {
        // Each record starts with a blank deletion flag byte, followed by its values.
        std::string record = " ";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string value = i < row.size() ? row[i] : std::string();
            // Each value is padded with spaces or cut to its field length, and missing values
            // become blanks; for example, "3" in an N field of length 3 becomes "3  ",
            // left-aligned.
            value.resize(static_cast<std::size_t>(fields[i].length), ' ');
            record += value;
        }
        std::fwrite(record.data(), 1, record.size(), file);
    }
    // After the last write, ftell gives the total byte count; the file is rewound and read back
    // whole.
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return bytes;
}

inline void writeTable(const fs::path &path, const std::vector<Field> &fields,
                       const std::vector<std::vector<std::string>> &rows) {
    writeBytes(path, tableBytes(fields, rows));
}

// The layouts of the demo templates, for writing job data in the tests.
inline const std::vector<Field> kJobFields = {
    {"KOD", 'C', 10},      {"NAZEV_1", 'C', 60}, {"INVESTOR", 'C', 50},  {"OKRES", 'C', 30},
    {"NAZEV_2", 'C', 60},  {"OBEC", 'C', 30},    {"ZAK_CISLO", 'C', 15}, {"ARCH_CISLO", 'C', 15},
    {"ODP_PROJ", 'C', 30}, {"STUPEN", 'C', 5},   {"CISLO", 'C', 10},     {"POZNAMKA", 'C', 60}};
// CISLO, the project number, is numeric with width 3.
inline const std::vector<Field> kProjectFields = {
    {"CISLO", 'N', 3},       {"NAZEV_1", 'C', 60},  {"NAZEV_2", 'C', 60}, {"DRUH", 'C', 30},
    {"PROJEKTANT", 'C', 30}, {"KONTROLA", 'C', 30}, {"VPT", 'C', 30},     {"ODP_P_PROF", 'C', 30},
    {"ARCHITEKT", 'C', 30},  {"VPS", 'C', 30},      {"POZNAMKA", 'C', 60}};
// PROJEKT holds the number of the project a document belongs to, as writeJobTables rows show.
inline const std::vector<Field> kDocumentFields = {{"PROJEKT", 'N', 3},   {"VYKRES_C", 'C', 10},
                                                   {"NAZEV", 'C', 60},    {"CISLO", 'C', 10},
                                                   {"DRUH_VYKR", 'N', 2}, {"POZNAMKA", 'C', 60}};
// CISLO selects the row kind, and SOUBOR names the data file.
inline const std::vector<Field> kDataListFields = {
    {"CISLO", 'N', 1}, {"SOUBOR", 'C', 8}, {"OBSAH", 'C', 40}, {"POUZITI", 'C', 40}};

// A temporary installation: the demo's structure templates in Stru, and
// empty Project, Working and Data folders; a catalogue over it whose context
// starts programs through a recording launcher (or the one a test puts into
// `programLauncher_` before SetUp) and has "Windows" as its Windows folder.
class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's name.
        std::string pattern = (fs::temp_directory_path() / "catalogue-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const char *binary = std::getenv("TEST_BINARY_DIR");
        ASSERT_NE(binary, nullptr) << "run the tests through CTest";
        const fs::path templates = fs::path(binary) / "bin" / "Stru";
        ASSERT_TRUE(fs::is_directory(templates)) << "build the demo installation first";
        // The templates are copied, so tests may change or delete them without touching the demo
        // installation.
        fs::copy(templates, root_ / "Stru", fs::copy_options::recursive);
        for (const char *folder : {"Project", "Working", "Data", "SystemTmp"})
            fs::create_directories(root_ / folder);

        settings_.programFolder = root_.string();
        settings_.structureFolder = (root_ / "Stru").string();
        settings_.pathProject = (root_ / "Project").string();
        settings_.pathWorking = (root_ / "Working").string();
        settings_.pathData = (root_ / "Data").string();
        settings_.systemTemporaryFolder = (root_ / "SystemTmp").string();
        settings_.profese = "I";
        // Cz matches the data list name Iqn_data.Cz.dbf that writeDataList uses.
        settings_.languageCode = "Cz";
        context_ = std::make_unique<manager::ManagerContext>(settings_, language_, fs_, ui_,
                                                             *programLauncher_, (root_ / "Windows").string());
        // The Catalogue is built from the context, so it must be created after it.
        catalogue_ = std::make_unique<manager::Catalogue>(*context_);
    }

    void TearDown() override {
        // The Catalogue is released before the context it was built from.
        catalogue_.reset();
        context_.reset();
        std::error_code ec;
        // Owner permissions are added back to the root and to Project/A12 before removal, so a
        // test that changed them does not block the cleanup; the error_code overloads keep
        // failures from throwing.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        if (fs::exists(root_ / "Project" / "A12"))
            fs::permissions(root_ / "Project" / "A12", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    fs::path path(const std::string &relative) const { return root_ / relative; }

    // The job list with the given jobs (KOD, NAZEV_1, NAZEV_2).
    void writeJobs(const std::vector<std::vector<std::string>> &jobs) {
        std::vector<std::vector<std::string>> rows;
        for (const auto &job : jobs)
            rows.push_back({job[0], job[1], "", "", job.size() > 2 ? job[2] : ""});
        writeTable(path("Project/_project.dbf"), kJobFields, rows);
    }
    // Both tables of a job: projects (CISLO, NAZEV_1, NAZEV_2, DRUH, ..., POZNAMKA) and documents.
    void writeJobTables(const std::string &code, const std::vector<std::vector<std::string>> &projects,
                        const std::vector<std::vector<std::string>> &documents) {
        // The code is used as given in folder and file names, so "_AB" gives
        // Project/_AB/_AB_proj.dbf.
        writeTable(path("Project/" + code + "/" + code + "_proj.dbf"), kProjectFields, projects);
        writeTable(path("Project/" + code + "/" + code + "_doc.dbf"), kDocumentFields, documents);
    }
    void writeDataList(const std::vector<std::vector<std::string>> &rows) {
        // This always writes the Cz name; a test using another language renames the file.
        writeTable(path("Data/Iqn_data.Cz.dbf"), kDataListFields, rows);
    }

    manager::CatalogueTree &tree() { return catalogue_->tree(); }
    // Children are listed in tree order.
    std::vector<std::string> childLabels(manager::NodeId node) {
        std::vector<std::string> labels;
        for (manager::NodeId child : tree().children(node))
            labels.push_back(tree().label(child));
        return labels;
    }
    std::vector<manager::Image> childImages(manager::NodeId node) {
        std::vector<manager::Image> images;
        for (manager::NodeId child : tree().children(node))
            images.push_back(tree().image(child));
        return images;
    }
    std::vector<int> childCodes(manager::NodeId node) {
        std::vector<int> codes;
        for (manager::NodeId child : tree().children(node))
            codes.push_back(tree().itemCode(child));
        return codes;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto &m : ui_.messages())
            texts.push_back(m.text);
        return texts;
    }

    fs::path root_;
    manager::Settings settings_;
    // Question texts compared by the tests come from this Czech build.
    manager::LanguageBuild language_{manager::Language::Cz};
    platform::ScriptedUi ui_;
    // The Windows-1250 code page here matches the bytes produced by cp.
    platform::Fs fs_{platform::CodePage::Windows1250};
    platform::RecordingLauncher launcher_;
    // Points to launcher_ unless a test redirects it.
    platform::Launcher *programLauncher_ = &launcher_;
    std::unique_ptr<manager::ManagerContext> context_;
    std::unique_ptr<manager::Catalogue> catalogue_;
};

// UTF-8 source text in the Czech code page.
inline std::string cp(std::string_view utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

} // namespace catalogue_test

/*
 * Shared fixture for the archive tests. It extends the operations fixture with an archive folder
 * under the temporary root, one job A12 with a heating project, and files in the job's working
 * folder. SetUp snapshots the working folder, the project folder and the job list after the
 * catalogue is started and the project is opened, so tests can compare later states against them.
 * CountingProgress records each begin, advance and end call made on a progress sink.
 */
#pragma once

#include "tests/manager/catalogue/OperationsFixture.h"

#include "manager/archive/Archive.h"
#include "manager/archive/ProgressSink.h"

#include <map>
#include <string>
#include <vector>

namespace archive_test {

using namespace catalogue_test;
using manager::NodeId;

// Counts what the operations report.
struct CountingProgress : manager::ProgressSink {
    void begin(std::size_t total) override { totals.push_back(total); }
    void advance(const std::string &name) override { advanced.push_back(name); }
    void end() override { ++ends; }
    std::vector<std::size_t> totals;
    std::vector<std::string> advanced;
    int ends = 0;
};

// Every file of a folder (not its subfolders) with its bytes.
inline std::map<std::string, std::string> filesIn(const fs::path &folder) {
    std::map<std::string, std::string> files;
    // A missing folder gives an empty map instead of reaching directory_iterator.
    if (!fs::is_directory(folder)) return files;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

// Joins several name-to-bytes maps; when a name repeats, the first map given wins, because insert
// never overwrites.
inline std::map<std::string, std::string>
merged(std::initializer_list<std::map<std::string, std::string>> parts) {
    std::map<std::string, std::string> all;
    for (const auto &part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// A temporary installation with an archive folder and the job A12: project 1
// (heating) with its data tables, a drawing with both companions, a report,
// and a drawing of another profession (B) in the working folder.
class ArchiveFixture : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        settings_.pathArchiv = (root_ / "Archiv").string();
        writeJobs({{"A12", "Rekonstrukce", ""}});
        writeJobTables("A12", {{"1", "Heating", "", "1"}},
                       {{"1", "101", "Plan 1", "1", "1"}, {"1", "103", "Zprava", "", "2"}});
        const std::map<std::string, std::string> working = {{"A12I101.Dwg", "drawing 101"},
                                                            {"A12I101.had", "header 101"},
                                                            {"A12I101.out", "output 101"},
                                                            {"A12I103.Doc", "report 103"},
                                                            {"A12B900.Dwg", "other profession"}};
        for (const auto &[name, bytes] : working)
            writeBytes(path("Working/A12/" + name), bytes);
        // The jobs, tables and working files are written before start(), and the project is opened
        // after it.
        start();
        job_ = job("A12");
        heating_ = project("A12", 1); // creates the data tables A12_a001.dbf ...
        // Records left by the setup are cleared, so each test sees only its own messages and
        // questions.
        ui_.clearRecords();
        // The snapshots are taken after project() has created the data tables, so projectBefore_
        // includes them.
        workingBefore_ = filesIn(path("Working/A12"));
        projectBefore_ = filesIn(path("Project/A12"));
        jobListBefore_ = readBytes(path("Project/_project.dbf"));
    }

    NodeId documentNode(const std::string &fileName) { return child(heating_, fileName); }

    // The job's working and project files plus the job list, keyed by file name; when a name
    // clashes, the working copy is kept.
    std::map<std::string, std::string> jobFiles() const {
        return merged({workingBefore_, projectBefore_, {{"_project.dbf", jobListBefore_}}});
    }

    // The expected copy-failure text, converted with cp like the other Czech messages.
    std::string cannotCopy(const std::string &from, const std::string &to) const {
        return cp("Nelze kopírovat ") + from + " do " + to + " !";
    }

    NodeId job_ = manager::kNoNode;
    NodeId heating_ = manager::kNoNode;
    std::map<std::string, std::string> workingBefore_, projectBefore_;
    std::string jobListBefore_;
    CountingProgress progress_;
};

} // namespace archive_test

#pragma once

#include "dbf/DbfDialect.h"
#include "platform/CodePage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Fs;
}

namespace manager {

class Catalogue;

// One thing a search found.
struct SearchHit {
    enum class Kind { Job, Project, Document };
    Kind kind = Kind::Job;
    std::string jobCode;     // normalized, as the job's label begins
    int project = 0;         // Project, Document
    std::string documentKey; // Document: its record key (see recordKey)
    std::string text;        // what the list of hits shows, in the code page
};

// Where the index finds the catalogue, taken from the catalogue on the
// thread that owns it: the index itself then never touches the catalogue,
// so it can be brought up to date and searched on another thread.
struct CatalogueIndexSetup {
    platform::CodePage codePage = platform::CodePage::Windows1250;
    dbf::DbfDialect dialect;
    std::string jobList;       // project folder/_project.dbf
    std::string projectFolder; // where the jobs' folders are
    char professionLetter = 'I';
    std::map<int, std::string> kindExtensions; // document kind number -> EXT

    static CatalogueIndexSetup of(const Catalogue &catalogue);
    // Whether both name the same catalogue in the same way.
    bool sameCatalogue(const CatalogueIndexSetup &other) const;
};

// Every job, project and document of the catalogue, unexpanded jobs
// included, kept for searching. update() reads only the tables whose files
// changed since they were last read (size, time or identity), so after the
// first search a search costs a look at each file and a scan of the text.
//
// Searches match every word of the query anywhere in a job's code and name,
// a project's number and name, or a document's name, drawing number and
// title, letter case ignored. One thread at a time: the calls hold a lock.
class CatalogueIndex {
public:
    CatalogueIndex() = default;
    ~CatalogueIndex();
    CatalogueIndex(const CatalogueIndex &) = delete;
    CatalogueIndex &operator=(const CatalogueIndex &) = delete;

    // Brings the index up to the files' present state.
    void update(const CatalogueIndexSetup &setup);
    // The hits in catalogue order, at most `limit` of them; `total` receives
    // how many there are.
    std::vector<SearchHit> search(std::string_view query, std::size_t limit,
                                  std::size_t *total = nullptr) const;

    std::size_t jobCount() const;
    std::size_t documentCount() const;

private:
    struct Signature {
        std::uint64_t size = 0, identity = 0;
        std::int64_t time = 0;
        bool exists = false;
        bool operator==(const Signature &) const = default;
    };
    // One project or document of a job. Its text (its label in the tree)
    // is the slice [begin, begin + length) of the job's texts.
    struct Item {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
        std::int32_t project = 0;
        bool document = false;
        std::uint16_t numberLength = 0; // documents: the drawing number's, after the job code and letter
        std::string_view text(const std::string &texts) const {
            return std::string_view(texts).substr(begin, length);
        }
    };
    struct Job {
        std::string code;  // normalized
        std::string label; // as the tree shows it
        // The native paths of its two tables, found once (letter case resolved).
        std::string projectsPath, documentsPath;
        Signature projects, documents;
        std::string texts;  // the items' texts as the tree labels them, each ending in '\n'
        std::string folded; // the label, then the texts, letter case folded: what is searched
        std::vector<Item> items;
    };

    static Signature signatureOf(const std::string &nativePath);
    // Looked at relative to the project folder where it lies there (a
    // shorter way for the system to walk).
    Signature signatureInProject(const std::string &nativePath) const;
    void fold(Job &job) const;
    void readJobList(const std::string &path);
    void findTables(Job &job, const platform::Fs &fs) const;
    void readJobTables(Job &job) const;
    void addProjects(Job &job, const std::string &path) const;
    void addDocuments(Job &job, const std::string &path) const;
    SearchHit hitOf(const Job &job, const Item *item) const;

    std::string foldTable_;                   // byte -> its lower-case form in the code page
    std::vector<std::string> kindExtensions_; // by kind number (0 to 99), "" for an unknown kind
    std::string projectFolderNative_;
    int projectFolder_ = -1; // the project folder, open for looking at files in it
    mutable std::mutex mutex_;
    CatalogueIndexSetup setup_;
    Signature jobListSignature_;
    std::vector<Job> jobs_;
};

} // namespace manager

#include "JobListSnapshot.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueRecords.h"

#include "platform/TextCase.h"
#include "platform/UiDbfHost.h"

#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace manager {

namespace {

// Whether each job's two tables exist, asked for every job at start-up.
// Each table is looked for as written, by one question to the system
// relative to the project folder (the cost of a job is then about that of
// listing its tables). Only a table not found so may be spelled in another
// letter case: then the project folder is listed, once, for the job's
// folder, so a job whose folder went (moved to the archive) does not cost a
// search of a folder of twenty thousand jobs each time.
class JobTables {
public:
    explicit JobTables(const Catalogue &catalogue)
        : catalogue_(catalogue), cp_(catalogue.context().codePage()),
          folder_(::open(platform::toUtf8(catalogue.context().settings().pathProject, cp_).c_str(),
                         O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~JobTables() {
        if (folder_ >= 0) ::close(folder_);
    }
    JobTables(const JobTables &) = delete;
    JobTables &operator=(const JobTables &) = delete;

    bool exist(const std::string &code) {
        const std::string name = platform::toUtf8(code, cp_);
        if (readable(name + "/" + name + "_proj.dbf") && readable(name + "/" + name + "_doc.dbf"))
            return true;
        const platform::Fs &fs = catalogue_.context().fs();
        return hasFolderInAnotherCase(code) && fs.fileExists(catalogue_.projectListPath(code)) &&
               fs.fileExists(catalogue_.documentListPath(code));
    }

private:
    bool readable(const std::string &relative) const {
        return folder_ >= 0 && ::faccessat(folder_, relative.c_str(), R_OK, AT_EACCESS) == 0;
    }

    bool hasFolderInAnotherCase(const std::string &code) {
        const std::lock_guard lock(listing_);
        if (!listed_) {
            listed_ = true;
            for (const std::string &name : catalogue_.context().fs().list(
                     catalogue_.context().settings().pathProject, "*.*", platform::Fs::EntryKind::Folders))
                names_.insert(platform::foldCase(name, cp_));
        }
        return names_.count(platform::foldCase(code, cp_)) > 0;
    }

    const Catalogue &catalogue_;
    platform::CodePage cp_;
    int folder_;
    std::mutex listing_;
    bool listed_ = false;
    std::unordered_set<std::string> names_;
};

} // namespace

std::optional<JobListSnapshot> readJobList(const Catalogue &catalogue, platform::Ui &ui) {
    const ManagerContext &context = catalogue.context();
    platform::UiDbfHost host(ui, context.codePage());
    const dbf::Dbf dbf(context.dbf().dialect(), host);

    JobListSnapshot snapshot;
    const std::string templatePath = catalogue.jobListTemplatePath();
    {
        platform::Fs::UniqueFile file(dbf.openFile(templatePath, "rb"));
        dbf::DbfTable header;
        if (!file || !dbf.readHeader(templatePath, file.get(), header)) return std::nullopt;
        snapshot.layout = CatalogueLayout(header);
    }
    if (!snapshot.layout.has(CatalogueField::Kod)) {
        ui.showMessage(context.language().errorTitle(), context.text(TextId::JobListStructureInvalidTree),
                       platform::MessageIcon::Exclamation);
        return std::nullopt;
    }
    // The job list must open (its absence is reported here, unlike a rewrite's).
    const std::string path = catalogue.jobListPath();
    {
        platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
        dbf::DbfTable header;
        if (!file || !dbf.readHeader(path, file.get(), header)) return std::nullopt;
    }
    const auto records = readCatalogueRecords(catalogue, dbf, path, snapshot.layout);
    if (!records) return std::nullopt;

    CatalogueLayout values = snapshot.layout;
    std::vector<std::string> codes;
    snapshot.jobs.reserve(records->size());
    for (const std::string &record : *records) {
        const std::string word = firstWord(fieldOf(snapshot.layout, CatalogueField::Kod, record));
        if (word.empty()) continue;
        codes.push_back(normalizeJobCode(word));
        dbf.splitRecord(record, values.table());
        snapshot.jobs.push_back({record, jobLabel(values), false});
    }
    // The tables are looked for on two threads: the questions to the file
    // system are most of the work.
    JobTables tables(catalogue);
    const auto lookFor = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < codes.size(); i += step)
            // A code that cannot be a file name gets no placeholder: its tables are never looked for.
            snapshot.jobs[i].hasTables = isSafeFileNamePart(codes[i]) && tables.exist(codes[i]);
    };
    if (codes.size() < 1000) {
        lookFor(0, 1);
    } else {
        std::thread helper(lookFor, 1, 2);
        lookFor(0, 2);
        helper.join();
    }
    return snapshot;
}

void applyJobList(Catalogue &catalogue, JobListSnapshot snapshot) {
    CatalogueTree &tree = catalogue.tree();
    catalogue.jobLayout() = std::move(snapshot.layout);
    const std::string &placeholder = catalogue.context().text(TextId::PlaceholderProjectList);
    const CatalogueTree::Batch batch(tree);
    const NodeId root = tree.insert(kNoNode, catalogue.context().text(TextId::RootJobList), Image::Roots,
                                    CatalogueTree::Position::Last);
    tree.setRoot(RootKind::Jobs, root);
    for (JobListSnapshot::Job &job : snapshot.jobs) {
        const NodeId node =
            tree.insert(root, std::move(job.label), Image::Job, CatalogueTree::Position::Sorted,
                        ItemData::ofRecord(std::move(job.record)));
        if (job.hasTables) tree.insert(node, placeholder, Image::Job, CatalogueTree::Position::Sorted);
    }
}

platform::Answer DeferredMessages::message(const std::string &title, const std::string &text,
                                           platform::MessageIcon icon, platform::MessageButtons buttons) {
    kept_.push_back({title, text, icon});
    return buttons == platform::MessageButtons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
}

void DeferredMessages::replay(platform::Ui &ui) {
    std::vector<Kept> kept;
    kept.swap(kept_);
    for (const Kept &message : kept)
        ui.showMessage(message.title, message.text, message.icon);
}

} // namespace manager

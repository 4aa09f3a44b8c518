#include "JobListSnapshot.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueRecords.h"

#include "platform/UiDbfHost.h"

namespace manager {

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

    const platform::Fs &fs = context.fs();
    CatalogueLayout values = snapshot.layout;
    snapshot.jobs.reserve(records->size());
    for (const std::string &record : *records) {
        const std::string word = firstWord(fieldOf(snapshot.layout, CatalogueField::Kod, record));
        if (word.empty()) continue;
        const std::string code = normalizeJobCode(word);
        dbf.splitRecord(record, values.table());
        // A code that cannot be a file name gets no placeholder: its tables are never looked for.
        const bool hasTables = isSafeFileNamePart(code) && fs.fileExists(catalogue.projectListPath(code)) &&
                               fs.fileExists(catalogue.documentListPath(code));
        snapshot.jobs.push_back({record, jobLabel(values), hasTables});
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

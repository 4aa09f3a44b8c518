#include "OperationSupport.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DialogFields.h"
#include "manager/catalogue/TableLock.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

#include <cerrno>
#include <vector>

namespace manager {

void splitIntoLayout(const Catalogue &catalogue, const std::string &record, CatalogueLayout &layout) {
    catalogue.context().dbf().splitRecord(record, layout.table());
}

std::optional<int> countDocumentsWithNumber(Catalogue &catalogue, std::string_view jobCode,
                                            std::string_view number) {
    const dbf::Dbf &dbf = catalogue.context().dbf();
    const std::string path = catalogue.documentListPath(jobCode);
    platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
    if (!file) return std::nullopt;
    dbf::DbfTable table;
    if (!dbf.readHeader(path, file.get(), table)) return std::nullopt;
    const int numberField = table.fieldNumber("VYKRES_C");
    const auto length = static_cast<std::size_t>(table.recordLength);
    std::string record;
    int count = 0;
    for (std::uint32_t i = 0; i < table.recordCount && length > 0 && numberField > 0; ++i) {
        if (dbf::Dbf::readBlock(record, length, file.get()) == 0) break;
        dbf.splitRecord(record, table);
        if (platform::equalsIgnoringCase(
                platform::trimRight(table.value(numberField), platform::kBlanksAndLineEnds), number,
                catalogue.context().codePage()))
            ++count;
    }
    return count;
}

NodeId findJobWithCode(const Catalogue &catalogue, std::string_view code) {
    const CatalogueTree &tree = catalogue.tree();
    const NodeId root = tree.root(RootKind::Jobs);
    if (root == kNoNode) return kNoNode;
    for (NodeId job : tree.children(root))
        if (platform::equalsIgnoringCase(firstWord(tree.label(job)), code, catalogue.context().codePage()))
            return job;
    return kNoNode;
}

std::optional<FailedCopy> createJobTables(Catalogue &catalogue, std::string_view jobCode) {
    const platform::Fs &fs = catalogue.context().fs();
    for (const std::string &folder : {catalogue.workingJobFolder(jobCode), catalogue.jobFolder(jobCode)})
        if (!catalogue.createFolder(folder)) return FailedCopy{{}, folder, true};
    const std::pair<std::string, std::string> copies[] = {
        {catalogue.templatePath("_pr_stru"), catalogue.projectListPath(jobCode)},
        {catalogue.templatePath("_do_stru"), catalogue.documentListPath(jobCode)},
    };
    std::vector<std::string> made;
    for (const auto &[from, to] : copies) {
        // A table left in the folder (by a job removed from the list without
        // its files) still holds that job's projects and documents: keep it.
        // Looked at again under the table's lock: another workstation may be
        // making the same job and filling its table.
        if (fs.exists(to)) continue;
        TableLock lock(catalogue, to);
        const bool locked = lock.acquire(); // a lock that stays taken is told
        if (locked && fs.exists(to)) continue;
        if (locked && fs.copyFile(from, to)) {
            made.push_back(to);
            continue;
        }
        // Half a job's tables would make it look created on the next try.
        // The copy's reason is told by the caller: nothing may change it.
        const int error = errno;
        lock.release();
        for (const std::string &path : made)
            fs.removeFile(path);
        errno = error;
        return FailedCopy{from, to, !locked};
    }
    return std::nullopt;
}

bool jobTablesExist(const Catalogue &catalogue, std::string_view jobCode) {
    const platform::Fs &fs = catalogue.context().fs();
    return fs.fileExists(catalogue.projectListPath(jobCode)) &&
           fs.fileExists(catalogue.documentListPath(jobCode));
}

} // namespace manager

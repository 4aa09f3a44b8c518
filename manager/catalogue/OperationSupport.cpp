#include "OperationSupport.h"

#include "manager/catalogue/CatalogueNames.h"
#include "manager/catalogue/CatalogueTables.h"
#include "manager/catalogue/DialogFields.h"

#include "platform/TextCase.h"

namespace manager {

void splitIntoLayout(const Catalogue &catalogue, const std::string &record, CatalogueLayout &layout) {
    catalogue.dbf().splitRecord(record, layout.table());
}

std::optional<bool> documentListHasNumber(Catalogue &catalogue, std::string_view jobCode,
                                          std::string_view number) {
    const dbf::Dbf &dbf = catalogue.dbf();
    const std::string path = catalogue.documentListPath(jobCode);
    platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
    if (!file) return std::nullopt;
    dbf::DbfTable table;
    if (!dbf.readHeader(path, file.get(), table)) return std::nullopt;
    const int numberField = table.fieldNumber("VYKRES_C");
    const auto length = static_cast<std::size_t>(table.recordLength);
    std::string record;
    for (std::uint32_t i = 0; i < table.recordCount && length > 0 && numberField > 0; ++i) {
        if (dbf::Dbf::readBlock(record, length, file.get()) == 0) break;
        dbf.splitRecord(record, table);
        if (platform::equalsIgnoringCase(trimmedRight(table.value(numberField)), number, catalogue.codePage()))
            return true;
    }
    return false;
}

NodeId findJobWithCode(const Catalogue &catalogue, std::string_view code) {
    const CatalogueTree &tree = catalogue.tree();
    const NodeId root = tree.root(RootKind::Jobs);
    if (root == kNoNode) return kNoNode;
    for (NodeId job : tree.children(root))
        if (platform::equalsIgnoringCase(firstWord(tree.label(job)), code, catalogue.codePage())) return job;
    return kNoNode;
}

std::optional<FailedCopy> createJobTables(Catalogue &catalogue, std::string_view jobCode) {
    const platform::Fs &fs = catalogue.fs();
    catalogue.createFolder(catalogue.workingJobFolder(jobCode));
    catalogue.createFolder(catalogue.jobFolder(jobCode));
    const std::pair<std::string, std::string> copies[] = {
        {catalogue.templatePath("_pr_stru"), catalogue.projectListPath(jobCode)},
        {catalogue.templatePath("_do_stru"), catalogue.documentListPath(jobCode)},
    };
    for (const auto &[from, to] : copies) {
        // A table left in the folder (by a job removed from the list without
        // its files) still holds that job's projects and documents: keep it.
        if (fs.exists(to)) continue;
        if (!fs.copyFile(from, to)) return FailedCopy{from, to};
    }
    return std::nullopt;
}

bool jobTablesExist(const Catalogue &catalogue, std::string_view jobCode) {
    return catalogue.fs().fileExists(catalogue.projectListPath(jobCode)) &&
           catalogue.fs().fileExists(catalogue.documentListPath(jobCode));
}

int documentFileImage(const Catalogue &catalogue, std::string_view jobCode, std::string_view name,
                      std::string_view extension) {
    if (extension.empty() || !isSafeFileNamePart(extension) || !isSafeFileNamePart(name))
        return Image::MissingFile;
    if (!catalogue.fs().fileExists(catalogue.documentFilePath(jobCode, name, extension)))
        return Image::MissingFile;
    const auto is = [&](std::string_view known) {
        return platform::equalsIgnoringCase(extension, known, catalogue.codePage());
    };
    if (is("Doc")) return Image::Report;
    if (is("Dbf")) return Image::Budget;
    if (is("Dwg")) return Image::Drawing;
    return Image::Document;
}

} // namespace manager

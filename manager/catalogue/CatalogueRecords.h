#pragma once

#include "manager/catalogue/CatalogueLayout.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace manager {

class Catalogue;

// The three catalogue tables whose records the tree's nodes carry.
enum class CatalogueTable { JobList, ProjectList, DocumentList };

// Reads every record of a catalogue table, moved onto `layout` by field
// name, as record texts in file order (the texts the nodes carry, see
// formatCatalogueRecord). A table that does not exist reads as empty; one
// that cannot be read gives nullopt after `dbf` has reported why.
std::optional<std::vector<std::string>> readCatalogueRecords(const Catalogue &catalogue, const dbf::Dbf &dbf,
                                                             const std::string &path,
                                                             const CatalogueLayout &layout);

// A field's value in a record text of the layout, without trailing blanks
// and line ends (what splitting the record would give).
std::string_view fieldOf(const CatalogueLayout &layout, CatalogueField field, std::string_view text);

// The record that names a node, as the program compares it: the job code
// (normalized, letter case ignored), the project number, or a document's
// project number and drawing number (letter case ignored). Empty for a
// record no node is made for (a job without a code, a project numbered 0).
std::string recordKey(CatalogueTable table, const CatalogueLayout &layout, std::string_view text,
                      platform::CodePage cp);

// A document record as its node carries it: an empty drawing number with a
// floor above 0 becomes "_<floor>".
std::string documentNodeText(const CatalogueLayout &layout, const std::string &text);

// How many records of a document list have the drawing number `number`
// (VYKRES_C without trailing blanks, letter case ignored), whatever their project.
int countDrawingNumber(const CatalogueLayout &layout, const std::vector<std::string> &records,
                       std::string_view number, platform::CodePage cp);

// The one change an operation makes to a table, applied by record key to
// what is on disk when the table is rewritten.
struct RecordChange {
    enum class Kind {
        None,          // nothing: the table is rewritten as it is
        Add,           // a new record
        Replace,       // the record `oldText` becomes `newText`
        Remove,        // the record `oldText` goes
        RemoveProject, // every document of `project` goes
    };
    Kind kind = Kind::None;
    std::string key;     // recordKey of the record changed
    std::string oldText; // Replace, Remove: the record as this program last read it
    std::string newText; // Add, Replace
    int project = 0;     // RemoveProject
    // A document added, or given a new drawing number: the records of that
    // number the user knew of when accepting it (0 when it was new); more
    // on disk means another workstation took the number meanwhile. -1: not
    // checked.
    int knownDuplicates = -1;

    static RecordChange add(std::string key, std::string text, int knownDuplicates) {
        return {Kind::Add, std::move(key), {}, std::move(text), 0, knownDuplicates};
    }
    static RecordChange add(std::string key, std::string text) {
        return {Kind::Add, std::move(key), {}, std::move(text), 0, 0};
    }
    static RecordChange replace(std::string key, std::string oldText, std::string newText) {
        return {Kind::Replace, std::move(key), std::move(oldText), std::move(newText), 0, -1};
    }
    static RecordChange remove(std::string key, std::string oldText) {
        return {Kind::Remove, std::move(key), std::move(oldText), {}, 0, -1};
    }
    static RecordChange removeProject(int project) { return {Kind::RemoveProject, {}, {}, {}, project, -1}; }
};

// What a change meets on disk.
enum class ChangeFit {
    Fits,             // it can be applied
    AlreadyGone,      // a removal of a record someone else removed: nothing to do
    KeyTaken,         // an addition whose code, number or drawing number was taken meanwhile
    ChangedElsewhere, // the record was changed by someone else since it was read
    DeletedElsewhere, // the record was removed by someone else since it was read
};

// Checks a change against the records on disk (`keys` and `texts` side by
// side, the texts as read; a document's old text is compared as its node
// carries it, see documentNodeText) and applies it
// when it fits: `texts` becomes what the table should hold. `at` receives the
// index of the record found (Replace, Remove, KeyTaken), or -1.
ChangeFit applyChange(CatalogueTable table, const CatalogueLayout &layout, const RecordChange &change,
                      std::vector<std::string> &keys, std::vector<std::string> &texts, platform::CodePage cp,
                      int *at = nullptr);

} // namespace manager

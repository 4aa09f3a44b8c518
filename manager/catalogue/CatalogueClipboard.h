#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueDialogs.h"

#include <string>

namespace manager {

// The catalogue's own clipboard: one copied job, project, document or
// project data table, kept as its record text (and, for a document or data
// table, a copy of its file) until the next copy or cut. One per program run;
// a paste leaves it as it is, so one copy can be pasted several times.
class CatalogueClipboard {
public:
    enum class CopyResult {
        Copied,      // the clipboard holds the node (and its file when it has one)
        NotCopyable, // not a job, project, document or data table: nothing to paste
        FileFailed,  // the node's file exists but could not be copied
    };

    // The level of what the clipboard holds: a job, a project, or a document
    // or data table (Document); anything else pastes nothing (None when empty).
    NodeLevel level() const { return level_; }
    const std::string &label() const { return label_; }
    // The record text, or for a data table its negative node code as "%d".
    const std::string &record() const { return record_; }
    // For a document or data table, the first word of the copied label: a document's name
    // with extension or a data table's file name.
    const std::string &fileName() const { return fileName_; }
    // Where the last copy put its file ("ClipFile.tmp" in the temporary
    // folder of that moment); empty before the first copy.
    const std::string &clipFilePath() const { return clipFilePath_; }

    // Puts a node into the clipboard. A document's or data table's file is
    // copied to the clip file in the current temporary folder; when it
    // cannot be (there is no file), the clip file is removed, so no older
    // file can be pasted with it.
    CopyResult copy(Catalogue &catalogue, NodeId node);

    // Copies the node, then deletes it with its questions. A node whose
    // existing file could not be copied is not deleted (the user is told),
    // so that a cut never loses the only copy of a file. True when the node
    // was deleted.
    bool cut(Catalogue &catalogue, NodeId node);

    // Pastes onto a node: a job onto the jobs root (the job dialog shows the
    // copied values), a project onto a job (the project dialog likewise), a
    // document or data table onto a project or a node of a project. True
    // when something was created.
    bool paste(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId node);

private:
    bool pasteJob(Catalogue &catalogue, CatalogueDialogs &dialogs);
    bool pasteProject(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId jobNode);
    bool pasteIntoProject(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId projectNode);
    bool pasteDataTable(Catalogue &catalogue, NodeId projectNode);
    bool pasteDocument(Catalogue &catalogue, CatalogueDialogs &dialogs, NodeId projectNode);
    std::string copiedFilePath(const Catalogue &catalogue, bool isDataTable) const;

    std::string clipFilePath_;
    NodeLevel level_ = NodeLevel::None;
    std::string label_;
    std::string record_;
    std::string fileName_;
};

// "ClipFile.tmp" in the temporary folder (PathTmp; the system's temporary
// folder named at start-up when that is not set).
std::string defaultClipFilePath(const Settings &settings);

} // namespace manager

#pragma once

#include "dbf/DbfTable.h"

#include <string_view>
#include <vector>

namespace editor {

// Cuts records into the cell texts the library's splitRecord gives (a zero
// byte ends a value, trailing blanks go; line feeds too in the manager's
// dialect) as views into the record, so a million records are cut without
// a string per cell.
class RecordSplitter {
public:
    RecordSplitter(const dbf::DbfTable &layout, bool trimLineFeeds)
        : layout_(layout), trimLineFeeds_(trimLineFeeds), cells_(layout.fields.size()) {}

    // Valid until the next call, and while the record's bytes live.
    const std::vector<std::string_view> &split(std::string_view record) {
        for (std::size_t i = 0; i < layout_.fields.size(); ++i) {
            const dbf::DbfField &field = layout_.fields[i];
            const std::size_t start = 1 + static_cast<std::size_t>(field.offset); // after the deletion flag
            std::string_view bytes;
            if (start < record.size()) {
                bytes = record.substr(start, static_cast<std::size_t>(field.length > 0 ? field.length : 0));
                bytes = bytes.substr(0, bytes.find('\0'));
                while (!bytes.empty() && (bytes.back() == ' ' || (trimLineFeeds_ && bytes.back() == '\n')))
                    bytes.remove_suffix(1);
            }
            cells_[i] = bytes;
        }
        return cells_;
    }

private:
    const dbf::DbfTable &layout_;
    bool trimLineFeeds_;
    std::vector<std::string_view> cells_;
};

} // namespace editor

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

class TableModel;

// The auxiliary menu file ("*.mnu", named by FileHelp): per-column help
// texts, per-column auxiliary tables and the pick lists of F4.
//
// Each line is cut at blanks and tabs into at most seven words; the number
// in the second word says what the line is: -1 a help text, -2 an auxiliary
// table, anything else a pick-list entry for the column in the first word.
class AuxiliaryMenu {
public:
    static constexpr int kColumns = 63;
    static constexpr int kMaxMenuLines = 257;
    static constexpr std::size_t kMaxLineBytes = 255; // longer lines are read in pieces
    static constexpr std::size_t kMaxMenuLineBytes = 64;
    static constexpr std::size_t kMaxHelpBytes = 128;
    static constexpr std::size_t kMaxPathBytes = 128;

    // One pick-list entry: the text the list shows and the code that goes
    // into the cell editor.
    struct Entry {
        std::string shown;
        std::string code;
        bool operator==(const Entry &) const = default;
    };

    // Reads the file. An empty path or a file that cannot be opened gives an
    // empty menu without a message. More than kMaxMenuLines menu lines:
    // the message, and the lines read so far stay.
    void read(const std::string &path, platform::Ui &ui);
    // The same from text already in memory (code-page bytes). False when
    // the menu-line limit stopped the reading.
    bool parse(std::string_view text);
    void clear();

    const std::string &helpText(int column) const;
    // As written in the file (not yet checked or resolved).
    const std::string &auxiliaryTable(int column) const;
    bool hasAuxiliaryTable(int column) const { return !auxiliaryTable(column).empty(); }
    const std::vector<std::string> &menuLines() const { return menuLines_; }
    // The entries offered for a column, in file order.
    std::vector<Entry> entries(int column) const;

    // Gives the table model the help texts of every column.
    void applyHelp(TableModel &model) const;

    // The leading sign and digits of a word as a number; 0 without digits.
    static long wordValue(std::string_view word);
    // A line cut into at most seven words.
    static std::vector<std::string> splitWords(std::string_view line);

private:
    // False when the menu line did not fit any more.
    bool takeLine(std::string_view line);

    std::array<std::string, kColumns + 1> help_;
    std::array<std::string, kColumns + 1> tables_;
    std::vector<std::string> menuLines_;
};

} // namespace editor

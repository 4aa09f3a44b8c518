/*
 * Parses the auxiliary menu text into three stores. Help texts and table paths go into arrays
 * indexed directly by column number 1 to kColumns, leaving slot 0 unused. Pick-list lines are kept
 * raw, in file order. read clears the menu and loads the file, parse cuts the text into lines and
 * pieces, and takeLine files each piece by the number in its second word. entries splits the
 * stored lines again on each call to build a column's list, and applyHelp copies the help texts
 * into the table model.
 */
#include "AuxiliaryMenu.h"

#include "TableModel.h"
#include "editor/lang/GridoTexts.h"

#include "platform/Fs.h"
#include "platform/Ui.h"

#include <cstdlib>
#include <optional>

namespace editor {

namespace {

constexpr int kMaxWords = 7;

const std::string &emptyText() {
    static const std::string empty;
    return empty;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// `to` is inclusive, and every index is joined even past the last word: with words "1", "-1" and
// "Hi", the range 2 to 6 gives "Hi" followed by four spaces.
std::string joinWords(const std::vector<std::string> &words, std::size_t from, std::size_t to) {
    // Missing words count as empty, as the fixed "%s %s ..." layout has them.
    std::string joined;
    for (std::size_t i = from; i <= to; ++i) {
        if (i > from) joined += ' ';
        if (i < words.size()) joined += words[i];
    }
    return joined;
}

} // namespace

long AuxiliaryMenu::wordValue(std::string_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
    long value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        // Accumulation stops once the value reaches 100000000, so a long digit run cannot
        // overflow: "1234567890" gives 123456789.
        if (value < 100000000L) value = value * 10 + (word[i] - '0');
    }
    return negative ? -value : value;
}

std::vector<std::string> AuxiliaryMenu::splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    // Words after the seventh are never read; the rest of the line is ignored.
    while (static_cast<int>(words.size()) < kMaxWords) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

void AuxiliaryMenu::clear() {
    for (std::string &text : help_)
        text.clear();
    for (std::string &path : tables_)
        path.clear();
    menuLines_.clear();
}

void AuxiliaryMenu::read(const std::string &path, platform::Ui &ui) {
    clear();
    if (path.empty()) return;
    const platform::Fs fs(platform::CodePage::Windows1250);
    const std::optional<std::string> text = fs.readFile(path);
    if (!text) return;
    // The limit message is shown only when parse stopped early; the lines taken before that point
    // stay.
    if (!parse(*text)) ui.showMessage(std::string(texts::kErrorTitle), texts::text(texts::kTooManyMenuLines));
}

bool AuxiliaryMenu::parse(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // A final '\n' adds no empty line, because pos then equals the size and the loop ends.
        pos = end + 1;
        // A long line is read in pieces of the line buffer's size, each a line of its own.
        do {
            // A 600-byte line gives pieces of 255, 255 and 90 bytes. An empty line still runs once
            // and is ignored by takeLine.
            const std::string_view piece = line.substr(0, kMaxLineBytes);
            line.remove_prefix(piece.size());
            if (!takeLine(piece)) return false;
        } while (!line.empty());
    }
    return true;
}

bool AuxiliaryMenu::takeLine(std::string_view line) {
    const std::vector<std::string> words = splitWords(line);
    // Lines with fewer than three words are skipped without error.
    if (words.size() < 3) return true;
    const long column = wordValue(words[0]);
    const long kind = wordValue(words[1]);
    if (column < 1) return true;
    if (kind == -1 || kind == -2) {
        // Help and table lines for a column above kColumns are dropped. Pick-list lines are stored
        // for any column of 1 or more.
        if (column > kColumns) return true;
        if (kind == -1) {
            // Missing words would leave trailing blanks; the status bar shows none.
            std::string help = joinWords(words, 2, 6).substr(0, kMaxHelpBytes);
            while (!help.empty() && help.back() == ' ')
                help.pop_back();
            help_[static_cast<std::size_t>(column)] = help;
        } else
            tables_[static_cast<std::size_t>(column)] = words[2].substr(0, kMaxPathBytes);
        return true;
    }
    // The limit is checked before storing, so the 258th pick-list line stops parse. No later line
    // is read, help and table lines included.
    if (static_cast<int>(menuLines_.size()) >= kMaxMenuLines) return false;
    std::string stored(line);
    while (!stored.empty() && isBlank(stored.back()))
        stored.pop_back();
    menuLines_.push_back(stored.substr(0, kMaxMenuLineBytes));
    return true;
}

const std::string &AuxiliaryMenu::helpText(int column) const {
    return column >= 1 && column <= kColumns ? help_[static_cast<std::size_t>(column)] : emptyText();
}

const std::string &AuxiliaryMenu::auxiliaryTable(int column) const {
    return column >= 1 && column <= kColumns ? tables_[static_cast<std::size_t>(column)] : emptyText();
}

std::vector<AuxiliaryMenu::Entry> AuxiliaryMenu::entries(int column) const {
    std::vector<Entry> found;
    for (const std::string &line : menuLines_) {
        const std::vector<std::string> words = splitWords(line);
        // Lines whose second word has no leading number give 0 and are stored but never offered.
        if (words.size() < 3 || wordValue(words[0]) != column || wordValue(words[1]) == 0) continue;
        // words[2] is never empty, because splitWords yields no empty words. "5 1 #A12 Text" gives
        // the code "A12" shown as "A12  Text". "5 17 Text" gives the code "17" shown as "17
        // Text".
        if (words[2].front() == '#') {
            const std::string code = words[2].substr(1);
            found.push_back({code + "  " + joinWords(words, 3, 6), code});
        } else {
            found.push_back({words[1] + "  " + joinWords(words, 2, 6), words[1]});
        }
    }
    // The fixed layout leaves trailing blanks for missing words; the list shows none.
    for (Entry &entry : found) {
        while (!entry.shown.empty() && entry.shown.back() == ' ')
            entry.shown.pop_back();
    }
    return found;
}

void AuxiliaryMenu::applyHelp(TableModel &model) const {
    for (int column = 1; column <= kColumns; ++column) {
        // Columns without help are skipped, so the model keeps whatever help it already had for
        // them.
        if (!help_[static_cast<std::size_t>(column)].empty())
            model.setColumnHelp(column, help_[static_cast<std::size_t>(column)]);
    }
}

} // namespace editor

/*
 * Reads catalogue DBF tables into record texts laid out as the program's CatalogueLayout, derives
 * the keys that identify records, and applies one pending RecordChange to what is on disk.
 * readCatalogueRecords copies a record unchanged when the file's header matches the layout;
 * otherwise it splits the record, moves its values by field name and formats it again. fieldOf and
 * recordKey slice fields straight out of a text by offset, past the flag byte at position 0.
 * documentNodeText gives a document the "_<floor>" drawing number its node carries. applyChange
 * compares keys and these node texts to decide whether a change fits, conflicts or has nothing to
 * do, and then edits the parallel key and text vectors in place.
 */
#include "CatalogueRecords.h"

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueNames.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

#include <algorithm>

namespace manager {

namespace {

using Kind = RecordChange::Kind;

// What splitting a record takes off the end of a value.
constexpr std::string_view kValueEnds = " \n";

// Whether a table's own header lays its records out exactly as the layout
// does: its records are then the record texts already, unless a record
// holds what moving it onto the layout would change (see isPlainRecord).
bool sameLayout(const dbf::DbfTable &header, const CatalogueLayout &layout) {
    const dbf::DbfTable &table = layout.table();
    // All three record lengths must agree: the header's, the layout's and the one computed from
    // the layout's fields. Fields are then compared pairwise, in order, by name, length and
    // offset.
    if (header.recordLength != layout.recordLength() || header.recordLength != table.computedRecordLength() ||
        header.fields.size() != table.fields.size())
        return false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const dbf::DbfField &a = header.fields[i];
        const dbf::DbfField &b = table.fields[i];
        if (a.name != b.name || a.length != b.length || a.offset != b.offset) return false;
    }
    return true;
}

// A record whose flag is blank and that holds no zero byte or line feed:
// splitting and formatting it again gives the same bytes.
bool isPlainRecord(std::string_view record) {
    return !record.empty() && record.front() == ' ' && record.find('\0') == std::string_view::npos &&
           record.find('\n') == std::string_view::npos;
}

std::string_view drawingNumberField(const CatalogueLayout &layout, std::string_view text) {
    return fieldOf(layout, CatalogueField::VykresC, text);
}

// Whether more records of the document's drawing number are on disk than
// the user knew of.
bool drawingNumberTaken(const CatalogueLayout &layout, const RecordChange &change,
                        const std::vector<std::string> &texts, platform::CodePage cp) {
    // knownDuplicates of -1 turns the check off.
    if (change.knownDuplicates < 0) return false;
    const std::string number = firstWord(fieldOf(layout, CatalogueField::VykresC, change.newText));
    // For example, with knownDuplicates 0, one record on disk that already has the number (letter
    // case ignored) means another workstation took it.
    return countDrawingNumber(layout, texts, number, cp) > change.knownDuplicates;
}

bool sameText(const CatalogueLayout &layout, CatalogueTable table, const std::string &stored,
              const std::string &known) {
    if (table != CatalogueTable::DocumentList) return stored == known;
    // Records on disk may lack the "_<floor>" that node texts carry, so a stored record also
    // matches when its documentNodeText equals the known text.
    return stored == known || documentNodeText(layout, stored) == known;
}

} // namespace

std::optional<std::vector<std::string>> readCatalogueRecords(const Catalogue &catalogue, const dbf::Dbf &dbf,
                                                             const std::string &path,
                                                             const CatalogueLayout &layout) {
    const platform::Fs &fs = catalogue.context().fs();
    // A missing file is an empty table, not a failure; only an open or header failure gives
    // nullopt.
    if (!fs.exists(path)) return std::vector<std::string>{};
    platform::Fs::UniqueFile file(dbf.openFile(path, "rb"));
    dbf::DbfTable header;
    if (!file || !dbf.readHeader(path, file.get(), header)) return std::nullopt;
    const std::vector<int> mapping = mapFieldsByName(header, layout.table());
    // One copy of the layout, reused for every record that needs reformatting.
    CatalogueLayout target = layout;

    std::vector<std::string> records;
    const auto length = static_cast<std::size_t>(header.recordLength);
    // A record length of 0 would keep `at` from ever advancing in the loop below, so such a table
    // reads as empty.
    if (length == 0) return records;
    // One read for the whole table: the record count is bounded by the file.
    std::string block;
    // readBlock gives the bytes actually read, so a truncated file yields fewer records, and a
    // final partial record takes the split path because raw.size() is then less than length.
    const std::size_t read = dbf::Dbf::readBlock(block, length * header.recordCount, file.get());
    records.reserve(header.recordCount);
    const bool same = sameLayout(header, layout);
    for (std::size_t at = 0; at < read; at += length) {
        const std::string_view raw = std::string_view(block).substr(at, length);
        // Fast path: the raw bytes are already the record text.
        if (same && raw.size() == length && isPlainRecord(raw)) {
            records.emplace_back(raw);
            continue;
        }
        // Values are split by the file's own header, carried to the layout's fields through
        // `mapping`, and formatted in the layout's record shape.
        dbf.splitRecord(raw, header);
        moveValuesOntoLayout(header, mapping, target);
        records.push_back(formatCatalogueRecord(target));
    }
    return records;
}

std::string_view fieldOf(const CatalogueLayout &layout, CatalogueField field, std::string_view text) {
    const int number = layout.field(field);
    // Field number 0 means the layout has no such field, and the value is then empty.
    if (number == 0) return {};
    const dbf::DbfField &f = layout.table().fields[static_cast<std::size_t>(number - 1)];
    // Offsets count from after the record's flag byte, hence the 1.
    const std::size_t begin = 1 + static_cast<std::size_t>(f.offset);
    if (begin >= text.size()) return {};
    // A negative length becomes 0, and substr clips at the end of a short text.
    std::string_view value = text.substr(begin, static_cast<std::size_t>(std::max(f.length, 0)));
    // The value ends at the first zero byte, and trailing spaces and line feeds are dropped.
    return platform::trimRight(value.substr(0, value.find('\0')), kValueEnds);
}

std::string recordKey(CatalogueTable table, const CatalogueLayout &layout, std::string_view text,
                      platform::CodePage cp) {
    switch (table) {
    case CatalogueTable::JobList: {
        const std::string word = firstWord(fieldOf(layout, CatalogueField::Kod, text));
        // KOD " ab x" gives firstWord "ab", then "_ab", then case-folded; an empty KOD gives an
        // empty key.
        return word.empty() ? std::string() : platform::foldCase(normalizeJobCode(word), cp);
    }
    case CatalogueTable::ProjectList: {
        const int number = leadingInteger(fieldOf(layout, CatalogueField::Cislo, text));
        // A project number of 0 (or an unreadable one) gives an empty key.
        return number == 0 ? std::string() : std::to_string(number);
    }
    case CatalogueTable::DocumentList:
        break;
    }
    // A document key is "<project>|<drawing number>", built the way drawingNumberOf builds a
    // number, so PROJEKT 2 with an empty VYKRES_C and CISLO 4 gives "2|_4" for both the raw record
    // and its node text.
    const int project = leadingInteger(fieldOf(layout, CatalogueField::Projekt, text));
    std::string number(drawingNumberField(layout, text));
    if (number.empty()) {
        const int floor = leadingInteger(fieldOf(layout, CatalogueField::Cislo, text));
        if (floor > 0) number = "_" + std::to_string(floor);
    }
    return std::to_string(project) + "|" + platform::foldCase(number, cp);
}

std::string documentNodeText(const CatalogueLayout &layout, const std::string &text) {
    // The text comes back unchanged when it has a drawing number or when CISLO is not above 0.
    if (!drawingNumberField(layout, text).empty()) return text;
    if (leadingInteger(fieldOf(layout, CatalogueField::Cislo, text)) <= 0) return text;
    CatalogueLayout target = layout;
    dbf::DbfTable &table = target.table();
    // Every value is refilled from the text with the same slicing fieldOf uses, so values left
    // over from the caller's layout do not leak in.
    table.values.assign(table.fields.size(), std::string());
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const dbf::DbfField &f = table.fields[i];
        const std::size_t begin = 1 + static_cast<std::size_t>(f.offset);
        if (begin >= text.size()) continue;
        std::string_view value =
            std::string_view(text).substr(begin, static_cast<std::size_t>(std::max(f.length, 0)));
        table.values[i] = std::string(platform::trimRight(value.substr(0, value.find('\0')), kValueEnds));
    }
    // drawingNumberOf now gives "_<floor>", and formatting writes it into VYKRES_C.
    target.setValue(CatalogueField::VykresC, drawingNumberOf(target));
    return formatCatalogueRecord(target);
}

int countDrawingNumber(const CatalogueLayout &layout, const std::vector<std::string> &records,
                       std::string_view number, platform::CodePage cp) {
    int count = 0;
    for (const std::string &record : records)
        if (platform::equalsIgnoringCase(drawingNumberField(layout, record), number, cp)) ++count;
    return count;
}

ChangeFit applyChange(CatalogueTable table, const CatalogueLayout &layout, const RecordChange &change,
                      std::vector<std::string> &keys, std::vector<std::string> &texts, platform::CodePage cp,
                      int *at) {
    // `at` is -1 unless a record is found below.
    if (at) *at = -1;
    switch (change.kind) {
    case Kind::None:
        return ChangeFit::Fits;
    case Kind::RemoveProject: {
        // The loop runs backwards so that erasing entry i leaves the indices still to visit
        // unchanged; keys and texts are erased together to stay side by side.
        for (std::size_t i = texts.size(); i-- > 0;) {
            if (leadingInteger(fieldOf(layout, CatalogueField::Projekt, texts[i])) != change.project)
                continue;
            texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return ChangeFit::Fits;
    }
    case Kind::Add: {
        // Documents are checked by counting the drawing number over the whole list, not by key; in
        // the other tables a record already holding the key stops the addition and `at` gets its
        // index.
        if (table == CatalogueTable::DocumentList) {
            if (drawingNumberTaken(layout, change, texts, cp)) return ChangeFit::KeyTaken;
        } else if (const auto found = std::find(keys.begin(), keys.end(), change.key); found != keys.end()) {
            if (at) *at = static_cast<int>(found - keys.begin());
            return ChangeFit::KeyTaken;
        }
        // A new record is appended at the end of the table.
        keys.push_back(change.key);
        texts.push_back(change.newText);
        return ChangeFit::Fits;
    }
    case Kind::Replace:
    case Kind::Remove:
        break;
    }
    // The record as this program read it, by key; another record of the same
    // key (a changed one) tells the change was made elsewhere.
    int sameKey = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != change.key) continue;
        // The first record with the key and the known text is the one this program read.
        if (sameText(layout, table, texts[i], change.oldText)) {
            if (at) *at = static_cast<int>(i);
            // A document's Replace may carry a new drawing number, which is checked like an
            // addition before anything changes.
            if (change.kind == Kind::Replace && table == CatalogueTable::DocumentList &&
                drawingNumberTaken(layout, change, texts, cp))
                return ChangeFit::KeyTaken;
            if (change.kind == Kind::Replace) {
                texts[i] = change.newText;
            } else {
                texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
                keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return ChangeFit::Fits;
        }
        // The first record with the key but other text is remembered, for the report below.
        if (sameKey < 0) sameKey = static_cast<int>(i);
    }
    if (at) *at = sameKey;
    if (sameKey >= 0) return ChangeFit::ChangedElsewhere;
    // No record of the key is left: for a Remove the goal is already met, and for a Replace the
    // record was deleted.
    return change.kind == Kind::Remove ? ChangeFit::AlreadyGone : ChangeFit::DeletedElsewhere;
}

} // namespace manager

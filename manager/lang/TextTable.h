#pragma once

#include "manager/lang/TextId.h"

#include <cstddef>
#include <string_view>

namespace manager {

// One row of a language table. The identifier is kept beside its text so the
// compiler can check that a table lists every identifier in enum order.
struct TextEntry {
    TextId id;
    std::string_view text;
};

template <std::size_t N> constexpr bool entriesInIdOrder(const TextEntry (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (indexOf(entries[i].id) != i) return false;
    }
    return true;
}

template <std::size_t N> constexpr bool entriesNonEmpty(const TextEntry (&entries)[N]) {
    for (const TextEntry &entry : entries) {
        if (entry.text.empty()) return false;
    }
    return true;
}

// The UTF-8 text of one identifier in each language table.
std::string_view czechText(TextId id);
std::string_view englishText(TextId id);

} // namespace manager

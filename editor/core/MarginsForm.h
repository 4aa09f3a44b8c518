#pragma once

#include "EditorSettings.h"

#include <array>
#include <string>
#include <vector>

namespace editor {

// The margins dialog's state: four boxes that offer common values and take
// a typed number. OK takes the number at the start of each box's text, as
// typed (no range check: margins are the printer's pixels).
class MarginsForm {
public:
    enum Box { Top, Left, Bottom, Right };

    explicit MarginsForm(const EditorSettings &settings);

    // The values each box's list offers.
    static std::vector<int> choices(Box box);
    const std::string &text(Box box) const { return texts_[box]; }
    void setText(Box box, std::string text) { texts_[box] = std::move(text); }
    // Writes the four margins into the settings.
    void apply(EditorSettings &settings) const;

private:
    std::array<std::string, 4> texts_;
};

} // namespace editor

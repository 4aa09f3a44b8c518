/*
 * Holds the margins dialog's four box texts. They are filled from EditorSettings on construction,
 * and apply turns them back into numbers; choices supplies each box's drop-down list.
 */
#include "MarginsForm.h"

#include "PickCommands.h"

namespace editor {

MarginsForm::MarginsForm(const EditorSettings &settings) {
    texts_[Top] = std::to_string(settings.pointsUp);
    texts_[Left] = std::to_string(settings.pointsLeft);
    texts_[Bottom] = std::to_string(settings.pointsBottom);
    texts_[Right] = std::to_string(settings.pointsRight);
}

std::vector<int> MarginsForm::choices(Box box) {
    std::vector<int> values;
    // Every box gets 50 to 500 in steps of 50 (ten values); left and right also get 750 and 1000,
    // making twelve.
    for (int value = 50; value <= 500; value += 50)
        values.push_back(value);
    // The side margins also offer wide values for binding and punching.
    if (box == Left || box == Right) {
        values.push_back(750);
        values.push_back(1000);
    }
    return values;
}

void MarginsForm::apply(EditorSettings &settings) const {
    // Each box's text goes through PickCommands::integerValue and is narrowed to int.
    settings.pointsUp = static_cast<int>(PickCommands::integerValue(texts_[Top]));
    settings.pointsLeft = static_cast<int>(PickCommands::integerValue(texts_[Left]));
    settings.pointsBottom = static_cast<int>(PickCommands::integerValue(texts_[Bottom]));
    settings.pointsRight = static_cast<int>(PickCommands::integerValue(texts_[Right]));
}

} // namespace editor

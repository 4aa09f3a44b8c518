#pragma once

#include "manager/lang/Language.h"
#include "manager/lang/TextId.h"

#include <optional>
#include <string_view>

namespace manager {

// The UTF-8 text of `id` in `language`. Most code wants the build's code-page
// text instead: LanguageBuild::text.
std::string_view utf8Text(Language language, TextId id);

// A command's string is "status-bar prompt\ntool tip". These take the parts
// apart; a string without a line break is all prompt and has no tool tip.
std::string_view statusPrompt(std::string_view commandText);
std::string_view toolTip(std::string_view commandText);

// The main-menu item text of a command, when the main menu has that command.
std::optional<TextId> menuTextId(int commandId);

// The "prompt\ntool tip" text of a command, when it has one of its own.
std::optional<TextId> promptTextId(int commandId);

} // namespace manager

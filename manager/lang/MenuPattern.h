#pragma once

namespace manager {

// The CAD menu sources that are compiled before a drawing is opened. The
// patterns with "%s" take folder, name and extension as the opening code
// fills them. The English build's names of the version 15 and 16 menus carry
// "_En" before the extension; the older ones and "aall.mnu" are shared.
enum class MenuPattern {
    Version14Source,    // "%s\\%s14.%s"
    Version14Menu,      // "aall14.mnu"
    Version15Source,    // "%s\\%s15.%s"
    Version15_16Source, // "%s\\%s\\%s15_16.%s"
    Version15Menu,      // "aall15.mnu"
    Version16Source,    // "%s\\%s16.%s"
    Version16Menu,      // "aall16.mnu"
    Version16_1Source,  // "%s\\%s16_1.%s"
    Version16_1Menu,    // "aall16_1.mnu"
    CommonMenu,         // "aall.mnu"
};

} // namespace manager

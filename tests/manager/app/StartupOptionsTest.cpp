/*
 * Checks that parseStartupOptions turns off the splash window when an argument is an automation
 * switch, in any letter case and with a slash or dash prefix, but not for near misses or bare
 * words.
 */
#include "manager/app/StartupOptions.h"

#include <gtest/gtest.h>

TEST(StartupOptions, AutomationSwitchesSuppressTheSplashWindow) {
    const struct {
        std::vector<std::string> arguments;
        bool splash;
    } cases[] = {
        {{}, true},
        {{"/Embedding"}, false},
        {{"/Automation"}, false},
        {{"-embedding"}, false},
        {{"/AUTOMATION"}, false},
        {{"/Embeddingx"}, true},
        {{"Embedding"}, true},
        {{"table.dbf", "/Automation"}, false},
    };
    for (const auto &c : cases) {
        // The last argument labels a failing case, and an empty list shows as (none).
        EXPECT_EQ(manager::parseStartupOptions(c.arguments).splashWanted, c.splash)
            << (c.arguments.empty() ? std::string("(none)") : c.arguments.back());
    }
}

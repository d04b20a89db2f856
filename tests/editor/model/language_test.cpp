#include "language.h"

#include <gtest/gtest.h>

namespace {

struct LanguageGuard {
    int saved = g_bEnglish;
    ~LanguageGuard() { g_bEnglish = saved; }
};

} // namespace

TEST(Language, FlagPicksTheLiteral)
{
    LanguageGuard guard;
    g_bEnglish = 0;
    EXPECT_EQ(pickText("打开", "Open"), QString::fromUtf8("打开"));
    // Any value but 0 means English.
    for (int flag : {1, 2, -1}) {
        g_bEnglish = flag;
        EXPECT_EQ(pickText("打开", "Open"), QStringLiteral("Open")) << flag;
    }
    g_bEnglish = 0;
    EXPECT_EQ(pickText(QStringLiteral("中"), QStringLiteral("en")), QString::fromUtf8("中"));
}

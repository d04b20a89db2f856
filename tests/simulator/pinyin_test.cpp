// The pinyin dictionary generated from the Unihan readings, its lookup and the paging of its
// candidates.
#include "pinyin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

int candidates(const char *letters)
{
    const char *c = Pinyin_Lookup(letters, int(std::strlen(letters)));
    return c ? int(std::strlen(c) / 2) : -1;
}

TEST(Pinyin, TableHoldsEverySyllableInItsOrder)
{
    EXPECT_EQ(PinyinDictionary_Count, 399);
    const struct {
        char initial;
        int count;
    } counts[] = {{'a', 5},  {'b', 16}, {'c', 33}, {'d', 20}, {'e', 3},  {'f', 9},  {'g', 19},
                  {'h', 19}, {'i', 1},  {'j', 14}, {'k', 18}, {'l', 24}, {'m', 19}, {'n', 23},
                  {'o', 2},  {'p', 17}, {'q', 14}, {'r', 14}, {'s', 34}, {'t', 19}, {'u', 1},
                  {'v', 1},  {'w', 9},  {'x', 14}, {'y', 15}, {'z', 36}};
    for (const auto &c : counts)
        EXPECT_EQ(Pinyin_SyllableCount(c.initial), c.count) << c.initial;
    // Every candidate text is whole GB2312 Chinese characters, at most 109.
    for (int i = 0; i < PinyinDictionary_Count; ++i) {
        const std::string t = PinyinDictionary[i].candidates;
        ASSERT_EQ(t.size() % 2, 0u) << i;
        EXPECT_LE(t.size() / 2, 109u) << i;
        for (size_t k = 0; k < t.size(); k += 2)
            EXPECT_TRUE(uint8_t(t[k]) >= 0xB0 && uint8_t(t[k + 1]) >= 0xA1) << i;
    }
}

TEST(Pinyin, LookupFindsTheFirstSyllableTheLettersBegin)
{
    // Readings with one common character each, and the telling first ones of a.
    EXPECT_STREQ(Pinyin_Lookup("ri", 2), "\xC8\xD5");      // ri
    EXPECT_STREQ(Pinyin_Lookup("neng", 4), "\xC4\xDC");    // neng
    EXPECT_STREQ(Pinyin_Lookup("zei", 3), "\xD4\xF4");     // zei
    EXPECT_EQ(std::string(Pinyin_Lookup("a", 1)).substr(0, 4), "\xB0\xA1\xB0\xA2");
    // A prefix finds its first syllable: z, h is zha; a single letter its first record.
    EXPECT_EQ(Pinyin_Lookup("zh", 2), Pinyin_Lookup("zha", 3));
    EXPECT_EQ(Pinyin_Lookup("b", 1), Pinyin_Lookup("ba", 2));
    struct Case {
        const char *letters;
        bool found;
    };
    for (const Case c : {Case{"", false}, Case{"i", false}, Case{"u", false}, Case{"v", false},
                         Case{"ji", true}, Case{"lv", true}, Case{"lue", true}, Case{"zz", false},
                         Case{"a1", false}, Case{"Ma", false}, Case{"zhuangg", false}})
        EXPECT_EQ(Pinyin_Lookup(c.letters, int(std::strlen(c.letters))) != nullptr, c.found)
            << c.letters;
    EXPECT_GT(candidates("ji"), 7);
    EXPECT_GT(candidates("yi"), 90);
}

TEST(Pinyin, TellingRowsHoldTheirCharacters)
{
    // a holds its seven characters "啊阿呵吖嗄腌锕" in GB2312 order, those read a besides another
    // reading too.
    EXPECT_STREQ(Pinyin_Lookup("a", 1), "\xB0\xA1\xB0\xA2\xBA\xC7\xDF\xB9\xE0\xC4\xEB\xE7\xEF\xB9");
    // One character each, fo too, whose character reads fu as well.
    const std::pair<const char *, const char *> single[] = {
        {"fo", "\xB7\xF0"},   {"gei", "\xB8\xF8"}, {"neng", "\xC4\xDC"},
        {"nuan", "\xC5\xAF"}, {"ri", "\xC8\xD5"},  {"sen", "\xC9\xAD"},
        {"seng", "\xC9\xAE"}, {"zei", "\xD4\xF4"}};
    for (const auto &[letters, text] : single)
        EXPECT_STREQ(Pinyin_Lookup(letters, int(std::strlen(letters))), text) << letters;
    EXPECT_GT(candidates("ji"), 100);
    EXPECT_GT(candidates("yi"), 100);
}

TEST(Pinyin, PagesOfSevenBackAndForth)
{
    PinyinPaging p{};
    EXPECT_EQ(Pinyin_FirstPage(p, 5), 5);
    EXPECT_FALSE(p.previous);
    EXPECT_FALSE(p.next);
    EXPECT_EQ(Pinyin_NextPage(p), 0) << "no page on that side: nothing";

    EXPECT_EQ(Pinyin_FirstPage(p, 17), 7);
    EXPECT_TRUE(p.next);
    EXPECT_EQ(Pinyin_PreviousPage(p), 0);
    EXPECT_EQ(Pinyin_NextPage(p), 7);
    EXPECT_TRUE(p.previous && p.next);
    EXPECT_EQ(p.position, 14);
    EXPECT_EQ(Pinyin_NextPage(p), 3) << "the last page shows the rest";
    EXPECT_TRUE(p.previous);
    EXPECT_FALSE(p.next);
    EXPECT_EQ(Pinyin_PreviousPage(p), 7);
    EXPECT_EQ(p.position, 14) << "back on the second page, candidates 7..13";
    EXPECT_TRUE(p.previous && p.next);
    EXPECT_EQ(Pinyin_PreviousPage(p), 7);
    EXPECT_EQ(p.position, 7);
    EXPECT_FALSE(p.previous);
    EXPECT_TRUE(p.next);
}

}  // namespace

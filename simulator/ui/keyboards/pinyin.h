// The panel's pinyin dictionary and the paging of its candidates: for each initial letter a run of
// syllable records in a fixed order, each with the letters after the initial and its candidate
// characters (GB2312, two bytes each, the common ones first). The table is generated at build time
// from the Unihan readings.
#pragma once

#include <cstdint>

struct PinyinRecord {
    char initial;
    const char *rest;        // the syllable's letters after the initial
    const char *candidates;  // GB2312 characters
};
extern const PinyinRecord PinyinDictionary[];
extern const int PinyinDictionary_Count;

constexpr int PINYIN_PAGE_SIZE = 7;

// The number of records of the initial letter.
int Pinyin_SyllableCount(char initial);
// The candidates of the first syllable that the letters begin; nullptr when there is none.
const char *Pinyin_Lookup(const char *letters, int length);

// The candidates shown seven at a time.
struct PinyinPaging {
    int count;     // candidates in all
    int position;  // the next candidate to show
    int shown;     // shown on the current page
    bool previous, next;
};
// The first page of `count` candidates; returns how many it shows.
int Pinyin_FirstPage(PinyinPaging &p, int count);
// The pages before and after; each returns how many it shows, 0 when there is no such page.
int Pinyin_PreviousPage(PinyinPaging &p);
int Pinyin_NextPage(PinyinPaging &p);

/*
 * Finds candidate characters for typed pinyin letters by scanning the generated table in order,
 * and steps through a candidate list page by page. Paging works on counts alone: position is the
 * end of the page on show, so its candidates start at position - shown.
 */
#include "pinyin.h"

#include <cstring>

int Pinyin_SyllableCount(char initial)
{
    int n = 0;
    for (int i = 0; i < PinyinDictionary_Count; ++i)
        n += PinyinDictionary[i].initial == initial;
    return n;
}

const char *Pinyin_Lookup(const char *letters, int length)
{
    if (length <= 0)
        return nullptr;
    for (int i = 0; i < length; ++i)
        if (letters[i] < 'a' || letters[i] > 'z')
            return nullptr;
    const char first = letters[0];
    if (first == 'i' || first == 'u' || first == 'v')
        return nullptr;
    const size_t rest = size_t(length - 1);
    for (int i = 0; i < PinyinDictionary_Count; ++i) {
        const PinyinRecord &r = PinyinDictionary[i];
        // A prefix is enough and table order decides: a lone letter leaves rest at 0 and takes the
        // first record of its initial.
        if (r.initial == first && std::strlen(r.rest) >= rest &&
            std::strncmp(r.rest, letters + 1, rest) == 0)
            return r.candidates;
    }
    return nullptr;
}

int Pinyin_FirstPage(PinyinPaging &p, int count)
{
    p.count = count < 0 ? 0 : count;
    p.position = 0;
    p.previous = false;
    p.next = p.count > PINYIN_PAGE_SIZE;
    p.shown = p.next ? PINYIN_PAGE_SIZE : p.count;
    p.position = p.shown;
    return p.shown;
}

int Pinyin_PreviousPage(PinyinPaging &p)
{
    if (!p.previous)
        return 0;
    // With 17 candidates the last page ends at 17: back is 3, position drops by 10 to 7, where the
    // middle page starts, and ends at 14.
    const int back = p.position % PINYIN_PAGE_SIZE;
    p.position -= (back == 0 ? PINYIN_PAGE_SIZE : back) + PINYIN_PAGE_SIZE;
    p.next = true;
    p.previous = p.position >= PINYIN_PAGE_SIZE;
    p.shown = PINYIN_PAGE_SIZE;
    p.position += p.shown;
    return p.shown;
}

int Pinyin_NextPage(PinyinPaging &p)
{
    if (!p.next)
        return 0;
    p.previous = true;
    if (p.position + PINYIN_PAGE_SIZE < p.count) {
        p.shown = PINYIN_PAGE_SIZE;
    } else {
        p.next = false;
        p.shown = p.count - p.position;
    }
    p.position += p.shown;
    return p.shown;
}

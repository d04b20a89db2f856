/*
 * Keeps the recipe groups in Recipe_Image and moves one group at a time between it, an edit buffer
 * in the Z registers, and a PLC or panel memory. The selected group number is itself a Z register,
 * and Recipe_FollowSelection picks up changes made to it from elsewhere. A PLC transfer is just
 * requested here through Recipe_Image[1], 1 to write and 2 to read. Replies enter by
 * Recipe_StoreReplyFrame, between Recipe_BeginUpload and either Recipe_CommitUpload or
 * Recipe_AbandonUpload. Recipe_Load has to fill the image and hold its counts first.
 */
#include "recipes.h"

#include "flashblock.h"
#include "itemrecord.h"
#include "linkelements.h"
#include "memoryareas.h"
#include "projectload.h"
#include "syspara.h"
#include "valueconv.h"
#include "writequeue.h"

#include <cstring>

RecipeHooks g_recipeHooks{};
uint8_t Recipe_SaveMark = 0;
uint8_t Recipe_DownloadHoldOff = 0;

namespace {

uint16_t g_seenSelection = 0;

uint16_t imageU16(uint32_t at)
{
    return uint16_t(Recipe_Image[at] | Recipe_Image[at + 1] << 8);
}

uint32_t imageU32(uint32_t at)
{
    return uint32_t(imageU16(at)) | uint32_t(imageU16(at + 2)) << 16;
}

// Groups lie back to back with a stride of Recipe_WordsPerGroup. Ten two-word values make 20
// words, so word 1 of group 3 is word 61, 122 bytes into the data. The caller keeps the indexes in
// range.
uint8_t *groupWord(int group, int word)
{
    return Recipe_Image + RECIPE_GROUP_DATA +
           2 * (size_t(group) * size_t(Recipe_WordsPerGroup()) + size_t(word));
}

uint8_t *groupName(int group)
{
    return Recipe_Image + RECIPE_NAME_TABLE + RECIPE_NAME_BYTES * size_t(group);
}

int selected()
{
    return Memory_ReadWord('Z', RWI_RECIPE_GROUP);
}

bool selectionValid()
{
    return Recipe_InUse() && selected() < Recipe_GroupCount();
}

void nameToRegister(uint32_t reg, const uint8_t *name)
{
    Memory_StoreBytes('Z', reg, name, RECIPE_NAME_BYTES);
}

void registerToName(uint8_t *name, uint32_t reg)
{
    for (int i = 0; i < RECIPE_NAME_BYTES / 2; ++i) {
        const uint16_t w = Memory_ReadWord('Z', reg + uint32_t(i));
        name[2 * i] = uint8_t(w);
        name[2 * i + 1] = uint8_t(w >> 8);
    }
}

void refreshNameList()
{
    Memory_StoreBytes('Z', RWI_RECIPE_NAMES, Recipe_Image + RECIPE_NAME_TABLE, 2000);
}

void saveImage()
{
    std::memcpy(g_flashScratch, Recipe_Image, RECIPE_IMAGE_SIZE);
}

void setCount(int count)
{
    Recipe_Image[2] = uint8_t(count);
    Memory_WriteWord('Z', RWI_RECIPE_COUNT, uint16_t(count));
}

void loadGroup(int group)
{
    for (int i = 0; i < Recipe_BufferWords(); ++i) {
        const uint8_t *w = groupWord(group, i);
        Memory_WriteWord('Z', Recipe_BufferStart() + uint32_t(i), uint16_t(w[0] | w[1] << 8));
    }
    // Both name registers get the name, so Recipe_AddGroup, which reads the new-name register,
    // repeats this name unless it is changed.
    nameToRegister(RWI_RECIPE_NEW_NAME, groupName(group));
    nameToRegister(RWI_RECIPE_NAME, groupName(group));
}

void storeBuffer(int group)
{
    for (int i = 0; i < Recipe_BufferWords(); ++i) {
        const uint16_t v = Memory_ReadWord('Z', Recipe_BufferStart() + uint32_t(i));
        uint8_t *w = groupWord(group, i);
        w[0] = uint8_t(v);
        w[1] = uint8_t(v >> 8);
    }
}

// The register is written first because Recipe_CopyGroupToBuffer takes the group from it. Buffer
// edits not yet stored in a group are overwritten.
void select(int group)
{
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, uint16_t(group));
    Recipe_CopyGroupToBuffer();
    if (g_recipeHooks.writeSelect)
        g_recipeHooks.writeSelect(group);
}

uint16_t bufferWord(int i)
{
    return Memory_ReadWord('Z', Recipe_BufferStart() + uint32_t(i));
}

void setBufferWord(int i, uint16_t v)
{
    if (i >= 0 && i < Recipe_BufferWords())
        Memory_WriteWord('Z', Recipe_BufferStart() + uint32_t(i), v);
}

// An upload from a PLC is read into a copy of the buffer and replaces the buffer only once every
// word of it has come: a partial upload leaves the buffer and the groups as they were.
uint16_t g_uploadWords[RWI_RECIPE_COUNT];
// While true, Recipe_StoreReplyFrame writes into g_uploadWords; otherwise its words go straight to
// the buffer registers.
bool g_uploadStaged = false;

const LinkSettings &linkSettings(int link)
{
    return link == 1 ? Com1_Settings : Com2_Settings;
}

}  // namespace

bool Recipe_InUse()
{
    return Recipe_Image[0] == 1;
}

int Recipe_GroupCount()
{
    return Recipe_Image[2] < RECIPE_MAX_RECIPES ? Recipe_Image[2] : RECIPE_MAX_RECIPES;
}

bool Recipe_Is16Bit()
{
    return Recipe_WordsPerValue(Recipe_Image[3]) == 1;
}

int Recipe_WordsPerGroup()
{
    return imageU16(8) * Recipe_WordsPerValue(Recipe_Image[3]);
}

uint32_t Recipe_BufferStart()
{
    return Recipe_Is16Bit() ? 1 : 2;
}

int Recipe_BufferWords()
{
    const int room = int(RWI_RECIPE_COUNT - Recipe_BufferStart());
    return Recipe_WordsPerGroup() < room ? Recipe_WordsPerGroup() : room;
}

void Recipe_CopyGroupToBuffer()
{
    if (selectionValid())
        loadGroup(selected());
}

void Recipe_SaveBufferToGroup()
{
    if (!selectionValid())
        return;
    storeBuffer(selected());
    registerToName(groupName(selected()), RWI_RECIPE_NAME);
    saveImage();
}

// Appends the buffer as a new group. At 1000 words per group 102 groups fit, since 103 would need
// 103000 of the 102400 words. The data goes in at index count before the count rises, so the count
// does not cover an unwritten group.
bool Recipe_AddGroup()
{
    if (!Recipe_InUse())
        return false;
    const int count = Recipe_GroupCount();
    // Neither the name table nor the data region has room for more.
    if (count >= RECIPE_MAX_RECIPES ||
        uint32_t(count + 1) * uint32_t(Recipe_WordsPerGroup()) > RECIPE_VALUE_WORDS)
        return false;
    storeBuffer(count);
    registerToName(groupName(count), RWI_RECIPE_NEW_NAME);
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, uint16_t(count));
    setCount(count + 1);
    refreshNameList();
    saveImage();
    return true;
}

// Closes the gap by moving later groups down one: with 5 groups and group 1 deleted, groups 2 to 4
// move to 1 to 3 and slot 4 is cleared. memmove is needed as the ranges can overlap.
void Recipe_DeleteGroup()
{
    const int count = Recipe_GroupCount();
    const int g = selected();
    if (count == 0 || g >= count)
        return;
    const size_t w = size_t(Recipe_WordsPerGroup());
    std::memmove(groupWord(g, 0), groupWord(g + 1, 0), 2 * w * size_t(count - 1 - g));
    std::memmove(groupName(g), groupName(g + 1), RECIPE_NAME_BYTES * size_t(count - 1 - g));
    std::memset(groupName(count - 1), 0, RECIPE_NAME_BYTES);
    std::memset(groupWord(count - 1, 0), 0, 2 * w);
    setCount(count - 1);
    // The same number now names the group that followed, so it is loaded. After deleting the last
    // group the selection lies one past the end: the buffer keeps its contents, and selectionValid
    // fails until another group is chosen.
    if (g < count - 1)
        loadGroup(g);
    refreshNameList();
    saveImage();
}

void Recipe_SelectPrevious()
{
    if (selected() > 0)
        select(selected() - 1);
}

void Recipe_SelectNext()
{
    if (selected() < Recipe_GroupCount() - 1)
        select(selected() + 1);
}

void Recipe_SelectByValue(int record)
{
    if (record < 0 || record >= 10)
        return;
    ItemAddr *a = reinterpret_cast<ItemAddr *>(PlcControl_Records[record].addr);
    if (a->value == a->previous)
        return;
    // Noted before the range test, so an out-of-range value is not tried again at each pass. In
    // the test 2.9 selects group 2 and -0.5 group 0.
    a->previous = a->value;
    // The value truncated toward zero names the group; one that truncates below 0 names none.
    if (a->value > -1.0 && a->value < double(Recipe_GroupCount()))
        select(int(a->value));
}

// Setting g_seenSelection to the 0 just written to the register keeps Recipe_FollowSelection from
// taking the load for a new selection.
void Recipe_LoadStart()
{
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, 0);
    if (Recipe_GroupCount() > 0)
        loadGroup(0);
    Memory_WriteWord('Z', RWI_RECIPE_COUNT, uint16_t(Recipe_GroupCount()));
    g_seenSelection = 0;
}

// Bytes 68, 69 and 76 of the image give the source's link, area and address. For a PLC the request
// is just marked and the words arrive later; link 0 is panel memory, copied and finished at once.
void Recipe_RequestUpload()
{
    if (!Recipe_InUse() || Recipe_Image[5] != 1)
        return;
    const uint8_t link = Recipe_Image[68];
    if (link == 1 || link == 2) {
        if (g_recipeHooks.batch)
            g_recipeHooks.batch()->batchArea = Recipe_Image[69];
        Recipe_Image[1] = 2;
        return;
    }
    if (link != 0)
        return;
    const uint32_t from = imageU32(76);
    const char area = Memory_WordArea(char(Recipe_Image[69])) ? char(Recipe_Image[69]) : 'W';
    for (int i = 0; i < Recipe_BufferWords(); ++i)
        setBufferWord(i, Memory_ReadWord(area, from + uint32_t(i)));
    Recipe_FinishUpload();
}

// Recipe_SaveMark asks for the uploaded buffer to be stored in the selected group as well. It
// holds for one upload, so it is cleared either way.
void Recipe_FinishUpload()
{
    if (Recipe_SaveMark)
        Recipe_SaveBufferToGroup();
    Recipe_SaveMark = 0;
}

int Recipe_FillBatch(BatchRequest &batch)
{
    return Recipe_FillBatchPart(batch, 0, Recipe_BufferWords());
}

bool Recipe_OneRegisterAValue(int plcType, char area)
{
    return Recipe_Is16Bit() && Link_FourByteModbusArea(plcType, uint8_t(area));
}

int Recipe_LinkWords(int plcType, char area, int bufferWords)
{
    return Recipe_OneRegisterAValue(plcType, area) ? 2 * bufferWords : bufferWords;
}

// Returns the number of data bytes put into the batch, or -1 when the target is no PLC link or
// first lies outside the buffer. A count running past the end is cut: 50 words from word 90 of 100
// become 10.
int Recipe_FillBatchPart(BatchRequest &batch, int first, int count)
{
    const uint8_t link = Recipe_Image[32];
    if (link != 1 && link != 2)
        return -1;
    const LinkSettings &s = linkSettings(link);
    const char area = char(Recipe_Image[33]);
    const int total = Recipe_BufferWords();
    if (first < 0 || count < 0 || first > total)
        return -1;
    if (count > total - first)
        count = total - first;
    const int words = count;
    const bool widened = Recipe_OneRegisterAValue(s.plcType, area);
    const int linkWords = widened ? 2 * words : words;
    // The count goes high byte first and in link words: 150 widened values make 300, stored as 1
    // and 44.
    batch.batchCount[0] = uint8_t(linkWords >> 8);
    batch.batchCount[1] = uint8_t(linkWords);
    batch.batchLink = link;
    batch.batchArea = uint8_t(area);
    batch.batchStation = s.perEntryStation ? Recipe_Image[34] : s.defaultStation;
    const uint32_t address = imageU32(40) + uint32_t(first);
    for (int i = 0; i < 4; ++i)
        batch.batchAddress[i] = uint8_t(address >> (24 - 8 * i));

    uint8_t *out = batch.batchData;
    auto put = [&out](uint16_t w) {
        *out++ = uint8_t(w);
        *out++ = uint8_t(w >> 8);
    };
    if (Recipe_Is16Bit()) {
        for (int i = first; i < first + words; ++i) {
            if (s.plcType == 2 && area == 'D')
                *out++ = uint8_t(bufferWord(i));
            else
                put(bufferWord(i));
            if (widened)
                put(0);  // the register's other half
        }
    } else {
        // The buffer holds the low word first. With low 0x2345 and high 0x0001, highFirst sends
        // the bytes 01 00 45 23, the plain order 45 23 01 00. An odd last word has no partner and
        // is left out.
        for (int i = first; i + 1 < first + words; i += 2) {
            const uint16_t low = bufferWord(i), high = bufferWord(i + 1);
            const bool highFirst = (s.plcType == 1 && s.plcSubtype == 4) ||
                                   (s.plcType == 2 && s.plcSubtype == 0 && area == 'R');
            if (s.plcType == 2 && s.plcSubtype == 0 && area == 'D') {
                *out++ = uint8_t(low);
                *out++ = 0;
            } else if (highFirst) {
                put(high);
                put(low);
            } else {
                put(low);
                put(high);
            }
        }
    }
    return int(out - batch.batchData);
}

// The write request is marked after the batch is filled, so a refused batch starts nothing. Link 0
// writes area W directly and needs no request.
void Recipe_TransferStep()
{
    if (!Recipe_InUse() || Recipe_Image[4] != 1)
        return;
    const uint8_t link = Recipe_Image[32];
    if (link == 1 || link == 2) {
        if (g_recipeHooks.batch && Recipe_FillBatch(*g_recipeHooks.batch()) >= 0)
            Recipe_Image[1] = 1;
    } else if (link == 0 && Recipe_Image[33] == 'W') {
        const uint32_t to = imageU32(40);
        for (int i = 0; i < Recipe_BufferWords(); ++i)
            Memory_WriteWord('W', to + uint32_t(i), bufferWord(i));
    }
}

// The copy starts as the present buffer, so words no frame delivers keep their values at the
// commit.
void Recipe_BeginUpload()
{
    for (int i = 0; i < Recipe_BufferWords(); ++i)
        g_uploadWords[i] = bufferWord(i);
    g_uploadStaged = true;
}

void Recipe_CommitUpload()
{
    if (!g_uploadStaged)
        return;
    g_uploadStaged = false;
    for (int i = 0; i < Recipe_BufferWords(); ++i)
        setBufferWord(i, g_uploadWords[i]);
    // Comes after the buffer is replaced, because a marked save copies from the buffer.
    Recipe_FinishUpload();
}

void Recipe_AbandonUpload()
{
    g_uploadStaged = false;
    Recipe_SaveMark = 0;  // nothing is saved from an upload that did not come whole
}

void Recipe_StoreReplyFrame(int plcType, int subtype, char area, uint32_t frameAddress,
                            int count, const uint8_t *reply)
{
    if (count <= 0 || !reply)
        return;
    auto put = [](int i, uint16_t v) {
        if (i < 0 || i >= Recipe_BufferWords())
            return;
        if (g_uploadStaged)
            g_uploadWords[i] = v;
        else
            Memory_WriteWord('Z', Recipe_BufferStart() + uint32_t(i), v);
    };
    // A frame from before the start address gives a negative offset, and put drops what falls
    // outside the buffer. Where the offset is halved below, start 100 and frame 140 give 40 and so
    // word 20.
    const int o = int(frameAddress) - int(imageU32(76));
    auto be = [reply](int at) { return uint16_t(reply[at] << 8 | reply[at + 1]); };
    if (Recipe_OneRegisterAValue(plcType, area)) {
        // Each value is its register's first word on the line.
        for (int i = 0; i < count / 2; ++i)
            put(o / 2 + i, Value_DecodeU16(plcType, subtype, reply + 4 * i));
        return;
    }
    if (plcType != 2) {
        for (int i = 0; i < count; ++i)
            put(o + i, Value_DecodeU16(plcType, subtype, reply + 2 * i));
        return;
    }
    const bool timerOrCounter = area == 't' || area == 'c';
    if (Recipe_Is16Bit()) {
        if (area == 'D')
            for (int i = 0; i < count; ++i)
                put(o + i, reply[i]);
        else if (timerOrCounter)
            for (int i = 0; i < count; ++i)
                put(o + i, be(2 * i));
        else
            for (int i = 0; i < count / 2; ++i)
                put(o / 2 + i, be(2 * i));
        return;
    }
    if (area == 'D') {
        for (int i = 0; i < count / 2; ++i)
            put(o + 2 * i, uint16_t(reply[2 * i] | reply[2 * i + 1] << 8));
    } else if (area == 'R') {
        // The reply has the high word first: bytes 00 01 23 45 put 0x2345 in the first buffer word
        // and 0x0001 in the second.
        for (int i = 0; i < count / 4; ++i) {
            put(o / 2 + 2 * i, be(4 * i + 2));
            put(o / 2 + 2 * i + 1, be(4 * i));
        }
    } else if (timerOrCounter) {
        for (int i = 0; i < count / 2; ++i) {
            put(o + 2 * i, be(4 * i));
            put(o + 2 * i + 1, be(4 * i + 2));
        }
    } else {
        for (int i = 0; i < count / 4; ++i) {
            put(o / 2 + 2 * i, be(4 * i));
            put(o / 2 + 2 * i + 1, be(4 * i + 2));
        }
    }
}

// The selection comes first, so a download triggered in the same pass sends the newly chosen
// group. A download starts when the value changes to 1; holding 1 does not repeat it.
void PlcControl_RecipeRecords()
{
    if (PlcControl_Records[1].enabled)
        Recipe_SelectByValue(1);
    SysAddrRecord &download = PlcControl_Records[2];
    if (!download.enabled)
        return;
    ItemAddr *a = reinterpret_cast<ItemAddr *>(download.addr);
    if (a->value != a->previous) {
        a->previous = a->value;
        if (a->value == 1.0)
            Recipe_TransferStep();
    }
}

// Compares the register with the number seen last time, so a write from anywhere reloads the
// buffer. A number past the last group leaves the buffer alone yet still goes to writeSelect.
void Recipe_FollowSelection()
{
    const uint16_t now = uint16_t(selected());
    if (now != g_seenSelection) {
        Recipe_CopyGroupToBuffer();
        if (g_recipeHooks.writeSelect)
            g_recipeHooks.writeSelect(now);
    }
    g_seenSelection = now;
}

void Recipes_Reset()
{
    Recipe_SaveMark = 0;
    Recipe_DownloadHoldOff = 0;
    g_uploadStaged = false;
    g_seenSelection = 0;
}

// Has to run before Read_Message: without the hook Recipe_Load skips Recipe_LoadStart, and the
// group register, count register and buffer are not set up. The batch hook is left as it is.
void Recipes_Install()
{
    g_projectLoadHooks.recipeLoadStart = Recipe_LoadStart;
    // A new selection goes to the panel status output of the recipe group, when it is in use.
    g_recipeHooks.writeSelect = [](int) { PanelStatus_Write(1); };
}

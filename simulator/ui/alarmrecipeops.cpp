/*
 * Carries out the numbered recipe, alarm and history operations, which AlarmRecipeOps_Install
 * hooks up to the function buttons. Scrolling draws nothing itself: it changes the position in the
 * display's attribute record and sets the redraw mark for the next drawing pass. Export operations
 * likewise only raise a request flag.
 */
#include "alarmrecipeops.h"

#include "alarms.h"
#include "funcbuttons.h"
#include "history.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "recipes.h"
#include "screenpasses.h"
#include "screens.h"
#include "startup.h"
#include "syspara.h"
#include "workertasks.h"

#include <cstring>

namespace {

// Moves the first row of a display of `count` entries by the operation; false when the display
// is not on the screen.
bool scroll(int type, int count, int operand)
{
    const int item = Screen_FindItemOfType(type);
    if (item < 0)
        return false;
    ItemAttr &a = Item_Attr[item];
    const int rows = int32_t(a.u32(192));
    int first = int32_t(a.u32(204));
    switch (operand) {
    case 4:
    case 8:
        if (first > 0 && count + first > rows)
            --first;
        break;
    case 5: {
        // Stops at the last full page, 15 for 25 entries in 10 rows, and brings a larger position
        // back to it. Fewer entries than rows would give a negative position, hence the 0.
        int next = first + 1 < count - rows ? first + 1 : count - rows;
        first = next < 0 ? 0 : next;
        break;
    }
    case 9:
        if (first + 1 <= count - rows)
            ++first;
        break;
    case 6:
    case 10:
        if (first > 0)
            first = first - rows > 0 ? first - rows : 0;
        break;
    case 7:
    case 11:
        // Moves by whole pages, so the last may be partly filled: 25 entries in 10 rows go 0, 10,
        // 20 and stay there.
        if (first + rows < count)
            first += rows;
        break;
    default: break;
    }
    a.setU32(204, uint32_t(first));
    // Makes the table redraw without waiting for its refresh period.
    a.u8(ITEM_REDRAW) = 1;
    return true;
}

}  // namespace

// Returns the first match, so with two displays of one kind only the first is operated; -1 when
// there is none.
int Screen_FindItemOfType(int type)
{
    for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i)
        if (Item_Attr[i].konglx() == type)
            return i;
    return -1;
}

void Recipe_OperateByCode(int operand)
{
    switch (operand) {
    case 0: Recipe_TransferStep(); break;
    case 1: Recipe_RequestUpload(); break;
    case 2: Recipe_SelectPrevious(); break;
    case 3: Recipe_SelectNext(); break;
    case 4: Recipe_SaveBufferToGroup(); break;
    case 5:
        // Set before the request, so that the upload finds the mark already there.
        Recipe_SaveMark = 1;
        Recipe_RequestUpload();
        break;
    case 6: Recipe_CopyGroupToBuffer(); break;
    case 7: Recipe_DeleteGroup(); break;
    case 10:
        Recipe_AddGroup();
        if (system_parameter.Window_Flag)
            PopupWindow_Close();
        break;
    default: break;  // export and import have no storage in the simulator
    }
}

void Alarm_OperateByCode(int operand)
{
    switch (operand) {
    case 3: {
        AlarmHistory_Clear();
        const int item = Screen_FindItemOfType(KIND_HIS_ALARM);
        if (item >= 0)
            Item_Attr[item].u8(ITEM_REDRAW) = 1;
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7: scroll(KIND_ALARM, Alarm_Active().count, operand); break;
    case 8:
    case 9:
    case 10:
    case 11: scroll(KIND_HIS_ALARM, AlarmHistory.count, operand); break;
    case 12:
        // Drops any other pending request, leaving just this one raised.
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        UiRequestFlags[UI_REQ_ALARM_EXPORT] = 1;
        break;
    default: break;
    }
}

void History_OperateByCode(int operand)
{
    if (operand == 0) {
        History_ClearSaveBlock();
        const int item = Screen_FindHistoryDataDisplay();
        if (item >= 0)
            Item_Attr[item].u8(ITEM_REDRAW) = 1;
        return;
    }
    if (operand == 5) {
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        UiRequestFlags[UI_REQ_HISTORY_EXPORT] = 1;
        return;
    }
    if (operand < 1 || operand > 4)
        return;
    const int item = Screen_FindHistoryDataDisplay();
    if (item < 0)
        return;
    ItemAttr &a = Item_Attr[item];
    const int64_t count = History_Count();
    const int64_t rows = int16_t(a.u16(180));
    // Zero or negative: 0 shows the newest rows, and 25 records in 10 rows reach back to -15.
    int64_t offset = int32_t(a.u32(188));
    const bool up = operand == 1 || operand == 3;
    // A page is made of single steps, so it stops at the same limits: from 0 the example goes to
    // -10, then -15.
    const int64_t steps = operand <= 2 ? 1 : (rows > 0 ? rows : 0);
    for (int64_t i = 0; i < steps; ++i) {
        if (up) {
            if (count + offset > rows)
                --offset;
        } else {
            // First row shown, counted from the oldest record. It is negative when the offset
            // reaches back past the first record, and then counts as 0 so that the way down stays
            // open.
            const int64_t older = count - rows + offset;
            if (count > rows && count - (older > 0 ? older : 0) > rows)
                ++offset;
        }
    }
    a.setU32(188, uint32_t(int32_t(offset)));
    a.u8(ITEM_REDRAW) = 1;
}

// Must run before a button can reach these operations; running it again just stores the same
// pointers.
void AlarmRecipeOps_Install()
{
    g_funcButtonHooks.historyOperate = History_OperateByCode;
    g_funcButtonHooks.recipeOperate = Recipe_OperateByCode;
    g_funcButtonHooks.alarmOperate = Alarm_OperateByCode;
    g_funcButtonHooks.refreshAlarmTexts = Alarm_RefreshTexts;
}

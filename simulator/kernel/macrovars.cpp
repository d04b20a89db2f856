/*
 * Takes macros through their states, from requested (1) over waiting for link reads (3) and ready
 * (4) to taken (5), and moves their variables between panel memory, the two links and a pair of
 * value buffers. Macros_Load fills the tables from flash; Macros_Round then drives a pass in which
 * start-up or periodic triggers mark macros, reads are listed, and a ready macro has its buffers
 * filled and its values written out. Replies come in through the two store functions, which count
 * down a macro's outstanding reads. The value buffers hold one macro at a time, so its writes must
 * follow its own fill before another macro is taken.
 */
#include "macrovars.h"

#include "flashblock.h"
#include "itemrecord.h"
#include "linkelements.h"
#include "linkrequests.h"
#include "memoryareas.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"
#include "valueconv.h"
#include "writequeue.h"

#include <cmath>
#include <cstring>

MacroRunHead Macro_Head;
MacroVarRecord Macro_Variables[100];
// Raw 32-bit image of each variable of the macro taken last. MacroValue_Copies holds the same
// values as they stood at the fill, and writeLink compares the two to find a change.
uint32_t MacroValue_Slots[MACRO_VARIABLES];
double MacroValue_Copies[MACRO_VARIABLES];
uint8_t Macro_WorkMemory[100][MACRO_WORK_BYTES];
uint8_t Macro_InitialPhaseOver = 0;
uint8_t MacroVar_RefreshRequest = 0;

namespace {

constexpr uint16_t BLOCK_MACRO_HEAD = 894;
constexpr uint16_t BLOCK_MACRO_TABLE = 924;
constexpr uint32_t MACRO_HEAD_READ = 655360;
constexpr uint32_t MACRO_TABLE_READ = 131072;
constexpr uint32_t LB_ALWAYS_WRITE = 4003;
constexpr int INITIAL_MAX = 16;
constexpr int PERIODIC_MAX = 64;
// Bytes per trigger record. The code here uses the kind at offset 0, the bit address at 12 and the
// current value, a double, at 16.
constexpr int TRIGGER_RECORD = 40;

// Skipped-stations word the read lists were last built for; a different word makes
// Macros_StartReads build them again.
uint16_t g_lastSkipMask = 0;

// Bounds the count to the 100 records, since the result limits the loops that index the macro
// arrays.
int macroCount()
{
    return Macro_Count < 0 ? 0 : Macro_Count > 100 ? 100 : Macro_Count;
}

int variableCount(int m)
{
    const int n = Macro_Variables[m].variableCount;
    return n > MACRO_VARIABLES ? MACRO_VARIABLES : n;
}

bool bitDevice(uint8_t area)
{
    // The test for zero is needed because strchr also finds the string's terminator, which would
    // make an area of 0 count as a bit device.
    return area && std::strchr("XYMHKLTC", area) != nullptr;
}

const LinkSettings &settingsOf(int link)
{
    return link == 2 ? Com2_Settings : Com1_Settings;
}

// A periodic entry has 12 bytes after a 4-byte list header: macro number, period, pass count, due
// flag, a byte set at the start, and from offset 8 the remaining runs. Entry 2's remaining runs
// thus lie at 4 + 24 + 8 = 36. memcpy is used because the byte list promises no alignment.
int32_t periodicI32(int e)
{
    int32_t v;
    std::memcpy(&v, Macro_PeriodicList + 4 + 12 * e + 8, sizeof v);
    return v;
}

void setPeriodicI32(int e, int32_t v)
{
    std::memcpy(Macro_PeriodicList + 4 + 12 * e + 8, &v, sizeof v);
}

// The value of an internal variable by its data type.
double readInternal(const MacroVarEntry &v)
{
    const char area = v.area == 'Z' ? 'Z' : 'W';
    const uint32_t a = uint32_t(v.address);
    switch (v.dataType) {
    case 0: return Memory_ReadBit(a);
    // The cast gives the sign: a word of 0xFFFF reads as -1 here and as 65535 for types 2 and 5.
    case 1: return int16_t(Memory_ReadWord(area, a));
    case 2:
    case 5: return Memory_ReadWord(area, a);
    case 3: return int32_t(Memory_Read32(area, a));
    case 4:
    case 6: return Memory_Read32(area, a);
    case 7: return Memory_ReadFloat(area, a);
    default: return v.value;
    }
}

// The slot decoded by the variable's data type.
double slotValue(uint8_t type, uint32_t slot)
{
    switch (type) {
    case 0: return slot & 1;
    case 1: return int16_t(uint16_t(slot));
    case 2:
    case 5: return uint16_t(slot);
    case 3: return int32_t(slot);
    case 4:
    case 6: return slot;
    case 7: {
        float f;
        // Copies the bits instead of converting the number: 0x3F800000 gives 1.0.
        std::memcpy(&f, &slot, sizeof f);
        return f;
    }
    default: return 0;
    }
}

int formatOf(uint8_t type)
{
    static const int kFormats[8] = {-1, 0, 1, 5, 6, 1, 6, 8};
    return type < 8 ? kFormats[type] : -1;
}

// Finds a variable's bit in the reply by rebuilding the window of points the request covered. In
// the plain case with width 8, unit 8, start 20 and count 2, A is 16 and the window is 16 to 31;
// point 21 is then bit 5 of reply byte 0. Returns false, leaving the value untouched, when the
// point is outside.
bool storeBit(const LinkChannel &link, const MacroVarEntry &v, double *value)
{
    const LinkSettings &s = Link_Settings(link);
    const PlcRequest &r = link.request;
    const int width = Link_BitGroupWidth(s.plcType, r.area, s.plcSubtype);
    const int64_t unit = link.number == 1 ? Com1_VarBitUnit : Com2_VarBitUnit;
    // Windows of an area numbered by octal digits are counted in points.
    const int64_t start = Link_PointOf(s.plcType, s.plcSubtype, r.area, r.address);
    const int64_t a = Link_PointOf(s.plcType, s.plcSubtype, r.area, v.address);
    if (start < 0 || a < 0)
        return false;
    const int64_t A = start / width * width;
    int64_t n = r.count;
    const bool fx = Link_IsFxGroup(s.plcType, s.plcSubtype);
    const bool vs = s.plcType == 9 && s.plcSubtype == 3;
    if (fx)
        n = Link_FxWidenCount(uint32_t(A), uint32_t(n));
    else if (vs && r.area == 'M')
        n = (n + 1) / 2;
    else if (vs && (r.area == 'H' || r.area == 'J' || r.area == 'q'))
        n = n / 2;
    int64_t first, end;
    if (fx)
        first = r.area == 'L' ? A : int64_t(Link_FxFirstBit(uint32_t(A), uint32_t(unit)));
    else
        first = unit > 0 ? A / unit * unit : A;
    const int64_t wordBits = Link_WordBitsRead(s.plcType, r.area, r.count);
    if (wordBits >= 0)
        end = A + wordBits;  // the words the driver read, never beyond them
    else if (s.plcType == 14)
        end = A + 8 * n;
    else if (fx || vs)
        end = r.area == 'L' ? first + 8 * n : first + unit * n;
    else
        end = A + unit * n;
    // The last test keeps the byte index inside the reply buffer even when the computed window is
    // longer than the buffer.
    if (a < first || a >= end || (a - first) / 8 >= int64_t(sizeof link.replyBuffer))
        return false;
    *value = (link.replyBuffer[(a - first) / 8] >> ((a - first) % 8)) & 1;
    return true;
}

}  // namespace

void Macros_Load()
{
    Flash_ReadBlock(BLOCK_MACRO_HEAD, g_flashScratch, MACRO_HEAD_READ);
    // The head must be copied out before the table is read, because both reads use the same
    // scratch buffer.
    std::memcpy(&Macro_Head, g_flashScratch, sizeof Macro_Head);
    // Nothing in the runtime sets the marker of panel memory that enables macros.
    MacrosEnabled = 0;
    // A count above 100 is taken as no macros at all, not cut down to 100.
    if (Macro_Head.count > 100)
        Macro_Head.count = 0;
    Macro_Count = Macro_Head.count;
    std::memcpy(Macro_States, Macro_Head.states, sizeof Macro_States);
    Flash_ReadBlock(BLOCK_MACRO_TABLE, g_flashScratch, MACRO_TABLE_READ);
    std::memset(Macro_Variables, 0, sizeof Macro_Variables);
    std::memcpy(Macro_Variables, g_flashScratch, size_t(macroCount()) * sizeof(MacroVarRecord));
    Macro_InitialPhaseOver = 0;
}

// Starts the listed macros one after another, the next one once the current one has reached state
// 5. With macros 3 and 7 listed, 3 is set to state 1 first; when it is at 5 the position moves on
// and 7 is started; when 7 is at 5, list[1] reports the end and the position returns to 0.
void Macros_InitialStep()
{
    uint8_t *list = Macro_InitList;
    const int n = int8_t(list[0]);
    // An empty list reports its end at once, so that Macros_Round can go on to the periodic phase.
    if (n <= 0) {
        list[1] = 1;
        list[2] = 1;
        return;
    }
    if (n > INITIAL_MAX || n > macroCount() || !MacrosEnabled || list[1] == 1)
        return;
    int pos = int8_t(list[3]);
    if (pos < 0 || pos >= n)
        pos = 0;
    int m = int8_t(list[24 + pos]);
    if (m >= 0 && m < MACRO_MAX && Macro_States[m] == 5) {
        if (pos == n - 1) {
            list[1] = 1;
            list[3] = 0;
            return;
        }
        list[3] = uint8_t(++pos);
    }
    m = int8_t(list[24 + pos]);
    // Starting from state 0 alone keeps repeated calls from restarting a macro that is already
    // under way.
    if (m >= 0 && m < MACRO_MAX && Macro_States[m] == 0)
        Macro_States[m] = 1;
}

// Refreshes the value of each trigger of kind 1 from its panel bit. Macros_PeriodicStep compares
// this stored value, not the bit itself, so it sees a change once this has run.
void MacroTriggers_FromInternal()
{
    int n = int8_t(Macro_PeriodicList[0]);
    if (n > PERIODIC_MAX)
        n = PERIODIC_MAX;
    for (int e = 0; e < n; ++e) {
        uint8_t *rec = Macro_TriggerRecords + TRIGGER_RECORD * e;
        uint16_t kind;
        std::memcpy(&kind, rec, sizeof kind);
        if (kind != 1)
            continue;
        uint32_t address;
        std::memcpy(&address, rec + 12, sizeof address);
        const double v = Memory_ReadBit(address);
        std::memcpy(rec + 16, &v, sizeof v);
    }
}

// Works in two loops: the first counts passes and marks the entries that are due, the second
// starts the marked ones and clears their counts. An entry with period 3 becomes due on its third
// pass, provided its trigger holds.
void Macros_PeriodicStep()
{
    uint8_t *list = Macro_PeriodicList;
    const int n = int8_t(list[0]);
    if (n < 1 || n > PERIODIC_MAX || !MacrosEnabled || n > macroCount())
        return;
    for (int e = 0; e < n; ++e) {
        uint8_t *entry = list + 4 + 12 * e;
        const int32_t remaining = periodicI32(e);
        // -1 marks an entry whose runs are used up.
        if (remaining == -1)
            continue;
        ++entry[2];
        if (entry[2] < entry[1])
            continue;
        const int m = entry[0];
        // A positive count drops when the macro is found at state 5, and goes to -1 in place of 1.
        // The -1 takes effect from the next pass, so a count of 3 with the macro first at state 0
        // gives three starts: the first leaves 3, the second 2, the third -1. A count of 0 is not
        // touched and sets no limit.
        if (remaining > 0 && m < MACRO_MAX && Macro_States[m] == 5)
            setPeriodicI32(e, remaining - 1 == 1 ? -1 : remaining - 1);
        const uint8_t *rec = Macro_TriggerRecords + TRIGGER_RECORD * e;
        uint16_t kind;
        double value;
        std::memcpy(&kind, rec, sizeof kind);
        std::memcpy(&value, rec + 16, sizeof value);
        if (kind == 0 || (kind == 1 && value == 1.0))
            entry[3] = 1;
    }
    for (int e = 0; e < n; ++e) {
        uint8_t *entry = list + 4 + 12 * e;
        if (entry[3] != 1)
            continue;
        list[2] = 0;
        // With several entries due in one pass, the index of the last one started remains here.
        list[1] = uint8_t(e);
        entry[2] = 0;
        entry[3] = 0;
        entry[4] = 1;
        if (entry[0] < MACRO_MAX)
            Macro_States[entry[0]] = 1;
    }
}

// Prepares the reads and then moves the states on: a macro at 1 goes to 3 to wait, while one at 2
// without variables goes straight to 4. One at 2 with variables is first set back to 1 when the
// lists are built.
void Macros_StartReads()
{
    const uint16_t mask = Memory_ReadWord('W', LW_COM1_SKIPPED_STATIONS);
    MacroVarReadList &com1 = Link_MacroReadList(1);
    // The lists are built again when COM1's has run empty or the skipped stations have changed,
    // since the choice of reads depends on that word.
    if (com1.count == 0 || mask != g_lastSkipMask) {
        g_lastSkipMask = mask;
        // Reads still listed are kept during the start-up phase and dropped after it.
        if (Macro_InitialPhaseOver)
            com1.count = 0;
        for (int m = 0; m < macroCount(); ++m) {
            if (Macro_States[m] == 1 || (Macro_States[m] == 2 && variableCount(m) > 0)) {
                MacroVar_RefreshReads(m, variableCount(m));
                if (Macro_States[m] == 2)
                    Macro_States[m] = 1;
            }
        }
    }
    if (MacroVar_RefreshRequest) {
        for (int m = 0; m < macroCount(); ++m)
            Macro_Variables[m].readsDone = 0;
        MacroVar_RefreshRequest = 0;
    }
    for (int m = 0; m < macroCount(); ++m) {
        if (Macro_States[m] == 1) {
            Macro_States[m] = 3;
            // Without variables no reply will come to set readsDone, so it is set here; otherwise
            // the macro would stay at 3.
            if (variableCount(m) == 0) {
                Macro_Variables[m].readsDone = 1;
                Macro_Variables[m].outstanding = 0;
            }
        } else if (Macro_States[m] == 2 && variableCount(m) == 0) {
            Macro_States[m] = 4;
        }
    }
}

bool Macros_Round()
{
    if (macroCount() == 0 || !MacrosEnabled)
        return false;
    if (!Macro_InitialPhaseOver) {
        Macros_InitialStep();
        if (Macro_InitList[1] == 1) {
            // Clearing the flag and ending the phase together makes the redraw of the items happen
            // once.
            Macro_InitList[1] = 0;
            Macro_InitialPhaseOver = 1;
            for (int i = 0; i < ITEM_TABLE_MAX; ++i)
                Item_Attr[i].u8(ITEM_REDRAW) = 1;
        }
    } else {
        Macros_PeriodicStep();
        const int items = Item_Count < 0 ? 0 : Item_Count > ITEM_TABLE_MAX ? ITEM_TABLE_MAX : Item_Count;
        for (int i = 0; i < items; ++i)
            if (Item_Attr[i].konglx() == KIND_MACRO_TIMER)
                MacroTimer_Step(i);
    }
    // Each turn takes one ready macro and writes it out before the next is taken. The loop ends
    // when none is ready or after the last macro; going on there would wrap the cursor to 0 and
    // begin a second sweep in the same round.
    for (;;) {
        Macros_StartReads();
        const int g = MacroVar_NextCompleted();
        if (g == MACRO_NONE_COMPLETED)
            break;
        std::memset(Macro_WorkMemory[g], 0, MACRO_WORK_BYTES);
        MacroVar_WriteAll(g);
        if (g + 1 >= macroCount())
            break;
    }
    return true;
}

// Gives the address a read is listed under: bit devices go down to a multiple of 8, so 21 becomes
// 16. With octal numbering the digits 17 are point 15, which goes down to point 8, written 10.
int32_t MacroVar_AlignBitAddress(const MacroVarEntry &v)
{
    const LinkSettings &s = settingsOf(v.link);
    if (bitDevice(v.area) && !(s.plcType == 13 && s.plcSubtype == 0)) {
        // Points numbered by octal digits go down to their byte in points.
        if (Link_OctalDigits(s.plcType, s.plcSubtype, v.area)) {
            const int64_t point = Link_PointOfDigits(v.address);
            return point < 0 ? v.address : int32_t(Link_DigitsOfPoint(point / 8 * 8));
        }
        return v.address / 8 * 8;
    }
    return v.address;
}

int MacroReadList_Contains(const MacroVarEntry &v, int macro)
{
    // Bit devices are reported as not listed, so variables that share a byte each get an entry of
    // their own.
    if (bitDevice(v.area))
        return 0;
    const MacroVarReadList &l = Link_MacroReadList(v.link);
    const int32_t address = MacroVar_AlignBitAddress(v);
    for (int i = 0; i < l.count; ++i) {
        const MacroVarRead &e = l.entries[i];
        // The macro is part of the match, so the same address used by two macros is listed for
        // each, and each counts its own reply.
        if (e.area == v.area && e.station == v.station && e.count == v.count &&
            e.macro == macro && e.address == address)
            return 1;
    }
    return 0;
}

// Lists the link reads of a macro's variables and sets how many replies it waits for. Internal
// variables are read on the spot. If nothing is counted, the reads are done at once.
int MacroVar_RefreshReads(int macro, int count)
{
    MacroVarRecord &rec = Macro_Variables[macro];
    if (count <= 0) {
        rec.readsDone = 1;
        rec.outstanding = 0;
        return 1;
    }
    const uint16_t mask = Memory_ReadWord('W', LW_COM1_SKIPPED_STATIONS);
    int counted = 0;
    for (int i = 0; i < count && i < MACRO_VARIABLES; ++i) {
        MacroVarEntry &v = rec.variables[i];
        const int place = Station_FindOnLink(1, v.station);
        // Bit n of the mask stands for the station at place n on COM1: a mask of 4 skips the one
        // at place 2. Its variables keep their last value, and the macro does not wait for them.
        if (place >= 0 && (mask >> place & 1))
            continue;
        if (v.link == 0) {
            v.value = readInternal(v);
            continue;
        }
        // Access 0 and 2 are read from the link; a variable with access 1 is written without being
        // read.
        if ((v.link != 1 && v.link != 2) || (v.access != 0 && v.access != 2))
            continue;
        if (Link_MacroReadList(v.link).count >= MACRO_READ_LIST_SIZE || MacroReadList_Contains(v, macro))
            continue;
        const MacroVarRead read{0, v.area, v.station, uint8_t(macro), uint8_t(i), v.count,
                                MacroVar_AlignBitAddress(v)};
        MacroVar_ListRead(v.link, read);
        // With these COM1 settings the read is listed but not counted, so the macro does not wait
        // for its reply.
        if (!(v.link == 1 && Com1_Settings.plcType == 2 && Com1_Settings.defaultStation == 0))
            ++counted;
    }
    if (counted > 0) {
        rec.outstanding = uint8_t(counted);
        if (Macro_States[macro] == 2)
            rec.readsDone = 0;
    } else {
        rec.readsDone = 1;
        rec.outstanding = 0;
    }
    return 1;
}

// Reads the internal variables again as the macro is taken, so it gets their present contents and
// not those from when its link reads were listed.
void MacroVar_ReadInternal(int macro, int count)
{
    MacroVarRecord &rec = Macro_Variables[macro];
    for (int i = 0; i < count && i < MACRO_VARIABLES; ++i)
        if (rec.variables[i].link == 0)
            rec.variables[i].value = double(float(readInternal(rec.variables[i])));
}

void MacroVar_FillValueBuffer(int macro)
{
    const MacroVarRecord &rec = Macro_Variables[macro];
    for (int i = 0; i < variableCount(macro); ++i) {
        const MacroVarEntry &v = rec.variables[i];
        uint32_t slot = 0;
        switch (v.dataType) {
        case 0: slot = v.value != 0 ? 1 : 0; break;
        case 1:
        case 2:
        // Going through int64_t makes a negative value wrap: -1 becomes 65535. Converting a
        // negative double straight to an unsigned type is undefined in C++.
        case 5: slot = uint16_t(int64_t(v.value)); break;
        case 7: {
            const float f = float(v.value);
            std::memcpy(&slot, &f, sizeof slot);
            break;
        }
        default: slot = uint32_t(int64_t(v.value)); break;
        }
        MacroValue_Slots[i] = slot;
        MacroValue_Copies[i] = v.value;
    }
}

// Takes the first ready macro at or after the cursor, sets it to 5 and fills the shared buffers
// with its variables. The cursor moves past it, so later macros get their turn before earlier ones
// are taken again; finding none puts it back to 0.
int MacroVar_NextCompleted()
{
    if (!MacrosEnabled)
        return MACRO_NONE_COMPLETED;
    const int n = macroCount();
    int cursor = Macro_Head.cursor;
    if (cursor == 255 || cursor >= n)
        cursor = 0;
    for (int m = cursor; m < n; ++m)
        if (Macro_States[m] == 3 && Macro_Variables[m].readsDone)
            Macro_States[m] = 4;
    for (int m = cursor; m < n; ++m) {
        if (Macro_States[m] != 4)
            continue;
        Macro_States[m] = 5;
        MacroVar_ReadInternal(m, variableCount(m));
        MacroVar_FillValueBuffer(m);
        Macro_Head.cursor = uint8_t(m + 1);
        return m;
    }
    Macro_Head.cursor = 0;
    return MACRO_NONE_COMPLETED;
}

namespace {

// Queues one variable for its link and returns 1, or returns 0 if nothing was queued, be it for an
// unchanged value or for want of a queue with room.
int writeLink(int link, MacroVarEntry &v, int index)
{
    const LinkSettings &s = settingsOf(link);
    if ((Plc_IsFx3uPort(s.plcType, s.plcSubtype) && v.area == 'N') ||
        (s.plcType == 9 && s.plcSubtype == 3 && v.area == 'v'))
        v.count = 1;
    const uint32_t slot = MacroValue_Slots[index];
    v.value = slotValue(v.dataType, slot);
    const double copy = MacroValue_Copies[index];
    // Access 1 is queued without a comparison; the others need a change unless the panel bit
    // forces the write. Two values that both truncate to zero count as unchanged, so 0 to 1 is
    // queued.
    if (Memory_ReadBit(LB_ALWAYS_WRITE) != 1 && v.access != 1 &&
        (v.value == copy || (std::trunc(v.value) == 0 && std::trunc(copy) == 0)))
        return 0;
    WriteQueue *q = WriteQueue_ForLink(link);
    if (!q || q->count >= WRITE_QUEUE_SIZE)
        return 0;
    WriteQueueEntry w{};
    w.area = v.area;
    w.station = v.station;
    w.address = uint32_t(v.address);
    w.count = v.count;
    switch (v.dataType) {
    case 0:
        w.data[0] = uint8_t(slot & 1);
        w.bitValue = double(slot & 1);
        break;
    case 1:
    case 2:
    case 5:
        w.data[0] = uint8_t(slot);
        w.data[1] = uint8_t(slot >> 8);
        w.bitValue = int8_t(uint8_t(slot));
        break;
    default: {
        const uint8_t b[4] = {uint8_t(slot), uint8_t(slot >> 8), uint8_t(slot >> 16), uint8_t(slot >> 24)};
        // These PLC types take the high word first. 0x12345678 goes out as 34 12 78 56 for them
        // and as 78 56 34 12 for the others; within a word the low byte leads in both cases.
        const bool highWordFirst = s.plcType == 2 || (s.plcType == 1 && s.plcSubtype == 4);
        const int order[4] = {highWordFirst ? 2 : 0, highWordFirst ? 3 : 1, highWordFirst ? 0 : 2,
                              highWordFirst ? 1 : 3};
        for (int i = 0; i < 4; ++i)
            w.data[i] = b[order[i]];
        w.bitValue = int8_t(b[0]);
        break;
    }
    }
    return WriteQueue_Append(*q, w) ? 1 : 0;
}

}  // namespace

int MacroVar_WriteCom1(MacroVarEntry &v, int slot)
{
    return writeLink(1, v, slot);
}

int MacroVar_WriteCom2(MacroVarEntry &v, int slot)
{
    return writeLink(2, v, slot);
}

// Writes the variables with access 1 or 2 in table order. Internal ones are written whether or not
// they changed; those on a link go through the change test of writeLink.
void MacroVar_WriteAll(int macro)
{
    MacroVarRecord &rec = Macro_Variables[macro];
    for (int i = 0; i < variableCount(macro); ++i) {
        MacroVarEntry &v = rec.variables[i];
        if (v.access != 1 && v.access != 2)
            continue;
        const uint32_t slot = MacroValue_Slots[i];
        if (v.link == 0) {
            const char area = v.area == 'Z' ? 'Z' : 'W';
            const uint32_t a = uint32_t(v.address);
            switch (v.dataType) {
            case 0: Memory_WriteBit(a, uint8_t(slot & 1)); break;
            case 1:
            case 2:
            case 5: Memory_WriteWord(area, a, uint16_t(slot)); break;
            default: Memory_Write32(area, a, slot); break;
            }
            // Brings the record into line with what was written, rounded or cut to the data type.
            v.value = slotValue(v.dataType, slot);
        } else if (v.link == 1) {
            MacroVar_WriteCom1(v, i);
        } else if (v.link == 2) {
            MacroVar_WriteCom2(v, i);
        }
    }
}

namespace {

// Offers one reply to the whole read list, so a single request can serve several variables, also
// of different macros. Entries that found their value are marked first and removed afterwards,
// which keeps the indexes steady during the loop.
void storeReply(LinkChannel &link)
{
    MacroVarReadList &l = Link_MacroReadList(link);
    const PlcRequest &r = link.request;
    const bool bits = Link_AreaKind(r.area) == AREA_KIND_BIT;
    for (int i = 0; i < l.count; ++i) {
        MacroVarRead &e = l.entries[i];
        // The macro and variable numbers index the tables below, so an entry out of range is
        // passed over and stays listed.
        if (e.macro >= 100 || e.variable >= MACRO_VARIABLES)
            continue;
        MacroVarRecord &rec = Macro_Variables[e.macro];
        MacroVarEntry &v = rec.variables[e.variable];
        // COM1's station goes through its mapping before it is compared with the station of the
        // request; COM2's is compared as listed.
        const uint8_t station = link.number == 1 ? Com1_MapStation(e.station) : e.station;
        if (v.link != link.number || e.area != r.area || station != r.station)
            continue;
        double value;
        const bool stored = bits ? storeBit(link, v, &value)
                                 : Link_TakeWordValue(link, uint32_t(v.address), formatOf(v.dataType), &value);
        if (!stored)
            continue;
        v.value = value;
        e.done = 1;
        // Reads that were listed without being counted also arrive here; the test keeps the
        // counter from wrapping below zero.
        if (rec.outstanding > 0)
            --rec.outstanding;
        if (rec.outstanding == 0)
            rec.readsDone = 1;
        // On COM1 a stored value from whichever entry ends the read in flight; on COM2 it must
        // come from the first entry.
        if (link.number == 1 || i == 0)
            link.state.macroVarInFlight = 0;
    }
    // Closes the gaps and keeps the order: with entries 0 and 2 of five done, 1, 3 and 4 move to
    // places 0, 1 and 2.
    int kept = 0;
    for (int i = 0; i < l.count; ++i)
        if (!l.entries[i].done)
            l.entries[kept++] = l.entries[i];
    l.count = kept;
}

}  // namespace

void Com1_StoreMacroVarReply()
{
    storeReply(Com1_Link);
}

void Com2_StoreMacroVarReply()
{
    storeReply(Com2_Link);
}

// Clears the tables and flags kept here. Macro_States, Macro_Count and the value buffers stay as
// they are. With the remembered mask at 0, a non-zero skipped-stations word makes the next
// Macros_StartReads build the lists again.
void Macros_Reset()
{
    std::memset(&Macro_Head, 0, sizeof Macro_Head);
    std::memset(Macro_Variables, 0, sizeof Macro_Variables);
    Macro_InitialPhaseOver = 0;
    MacroVar_RefreshRequest = 0;
    g_lastSkipMask = 0;
}

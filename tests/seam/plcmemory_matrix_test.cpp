// Every driver's address areas through every reader and writer of PLC memory: for each driver,
// each of its kinds of area (bits, words, the bits of words, 32-bit pairs, octal points) is put
// under every reader the project offers, the project is compiled by the real main window and
// compile, and the online simulator runs it against a real peer on a pseudo-terminal (libmodbus
// for the Modbus maps, the fake FX PLCs for the FX protocols). Each cell checks the value where it
// must arrive (at the peer, or in what the panel shows and keeps) and, for the periodic readers,
// the time between their operations on the clock.
//
// The bit alarm zone, the condition alarm zone and the recipe are one each in a project, so each
// kind of area of a driver is a run of its own: one compile and one simulator run put every
// reader on that area. Every register the driver offers then goes through the item display and
// write together, in one run per driver. Each driver runs in every wiring a project gives it:
// alone on COM1 or on COM2, and as the second of two links in both port orders, the first link
// holding a device of its own on a peer of its own on the other line. After a recipe download,
// an outage of the peer is still reported.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "alarms.h"
#include "clocksync.h"
#include "damagingbridge.h"
#include "datagroup.h"
#include "dialog.h"
#include "history.h"
#include "itemrecord.h"
#include "lcd.h"
#include "linebridge.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "modbusslave.h"
#include "numkeyboards.h"
#include "onlinesimfixture.h"
#include "ptypair.h"
#include "recipes.h"
#include "screenpasses.h"
#include "syspara.h"
#include "sysregisters.h"
#include "../support/clocksetheldback.h"
#include "trends.h"
#include "wm.h"

#include "fxlinkstation.h"
#include "fxportplc.h"
#include "wideregisterslave.h"

#include "datadisplayfixture.h"
#include "datagroupgendlg.h"
#include "historysimfixture.h"
#include "loggedcurves.h"
#include "itemmodifier.h"
#include "projectsysdata.h"
#include "qdatagroup.h"
#include "qdatagroupchartxydlg.h"
#include "qtrenddatagroupattr.h"
#include "switchitem.h"

#include <QComboBox>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---- the peers ---------------------------------------------------------------------------------

// A place in the peer's memory: a bit, a 16-bit word, one bit of a word, or a 32-bit value over
// two words, the low word at the place and the high word after it.
struct Place {
    enum Kind { Bit, Word, WordBit, Pair, Long };
    Kind kind;
    std::string device;  // the peer's name of the device (FX), or "coil"/"reg" (Modbus)
    int number;          // as the peer numbers it (FX: as written on the PLC, octal for X/Y)
    int bit = 0;         // WordBit: the bit of the word
};

class Peer
{
public:
    virtual ~Peer() = default;
    virtual std::string simulatorPath() const = 0;
    // Requests the peer saw on its line for another station (a peer without stations sees none).
    virtual int foreignRequests() const { return 0; }
    // The peer goes silent, and answers again.
    virtual void silence() = 0;
    virtual bool resume() = 0;

    uint32_t get(const Place &p)
    {
        switch (p.kind) {
        case Place::Bit: return bit(p.device, p.number) ? 1 : 0;
        case Place::Word: return word(p.device, p.number);
        case Place::WordBit: return (word(p.device, p.number) >> p.bit) & 1;
        case Place::Pair: return word(p.device, p.number) | uint32_t(word(p.device, p.number + 1)) << 16;
        case Place::Long: return longWord(p.device, p.number);
        }
        return 0;
    }
    void set(const Place &p, uint32_t v)
    {
        switch (p.kind) {
        case Place::Bit: setBit(p.device, p.number, v != 0); break;
        case Place::Word: setWord(p.device, p.number, uint16_t(v)); break;
        case Place::WordBit: {
            const uint16_t w = word(p.device, p.number);
            setWord(p.device, p.number, uint16_t(v ? w | (1u << p.bit) : w & ~(1u << p.bit)));
            break;
        }
        case Place::Pair:
            setWord(p.device, p.number, uint16_t(v));
            setWord(p.device, p.number + 1, uint16_t(v >> 16));
            break;
        case Place::Long: setLongWord(p.device, p.number, v); break;
        }
    }

protected:
    virtual bool bit(const std::string &device, int number) = 0;
    virtual void setBit(const std::string &device, int number, bool on) = 0;
    virtual uint16_t word(const std::string &device, int number) = 0;
    virtual void setWord(const std::string &device, int number, uint16_t v) = 0;
    // A 32-bit device of the peer's own (the FX PLCs' 32-bit counters).
    virtual uint32_t longWord(const std::string &, int) { return 0; }
    virtual void setLongWord(const std::string &, int, uint32_t) {}
};

// A libmodbus slave, station 1 unless told otherwise, on one end of a line bridge. Silenced, it
// is closed; resumed, a new slave takes the line with the memory the old one had.
class ModbusPeer : public Peer
{
public:
    explicit ModbusPeer(int station = 1) : m_station(station) {}
    bool open()
    {
        if (!m_line.ok())
            return false;
        m_slave = std::make_unique<ModbusSlave>(m_line.peerPath(), m_station);
        return m_slave->start();
    }
    std::string simulatorPath() const override { return m_line.simulatorPath(); }
    int foreignRequests() const override { return m_slave ? m_slave->foreignRequests() : 0; }
    void silence() override
    {
        for (int a = 0; a < 65536; ++a) {
            m_coils[a] = m_slave->coil(a);
            m_regs[a] = m_slave->reg(a);
        }
        m_slave.reset();
    }
    bool resume() override
    {
        m_slave = std::make_unique<ModbusSlave>(m_line.peerPath(), m_station);
        for (int a = 0; a < 65536; ++a) {
            m_slave->setCoil(a, m_coils[a]);
            m_slave->setReg(a, m_regs[a]);
        }
        return m_slave->start();
    }

protected:
    bool bit(const std::string &, int n) override { return m_slave->coil(n); }
    void setBit(const std::string &, int n, bool on) override { m_slave->setCoil(n, on); }
    uint16_t word(const std::string &, int n) override { return m_slave->reg(n); }
    void setWord(const std::string &, int n, uint16_t v) override { m_slave->setReg(n, v); }

private:
    int m_station;
    LineBridge m_line;
    std::unique_ptr<ModbusSlave> m_slave;
    std::vector<bool> m_coils = std::vector<bool>(65536);
    std::vector<uint16_t> m_regs = std::vector<uint16_t>(65536);
};

// A fake FX PLC (programming port or computer-link station 1) on a pseudo-terminal.
template <class Plc>
class FxPeer : public Peer
{
public:
    template <class... Args>
    explicit FxPeer(Args... args) : m_plc(args...)
    {
    }
    bool open()
    {
        if (!m_pty.isOpen())
            return false;
        m_plc.start(m_pty.masterFd());
        return true;
    }
    ~FxPeer() override { m_plc.stop(); }
    std::string simulatorPath() const override { return m_pty.slavePath(); }
    void silence() override { m_plc.stop(); }
    bool resume() override
    {
        m_plc.start(m_pty.masterFd());
        return true;
    }

protected:
    bool bit(const std::string &d, int n) override { return m_plc.bit(d, n); }
    void setBit(const std::string &d, int n, bool on) override { m_plc.setBit(d, n, on); }
    uint16_t word(const std::string &d, int n) override { return uint16_t(m_plc.word(d, n)); }
    void setWord(const std::string &d, int n, uint16_t v) override { m_plc.setWord(d, n, v); }
    uint32_t longWord(const std::string &d, int n) override
    {
        if constexpr (std::is_same_v<Plc, FxLinkStation>)
            return m_plc.longCounter(n);
        else
            return m_plc.word(d, n);
    }
    void setLongWord(const std::string &d, int n, uint32_t v) override
    {
        if constexpr (std::is_same_v<Plc, FxLinkStation>)
            m_plc.setLongCounter(n, v);
        else
            m_plc.setWord(d, n, v);
    }

private:
    PtyPair m_pty;
    Plc m_plc;
};

// ---- the table ---------------------------------------------------------------------------------

// An area of a driver: the register as the user types it, the number typed, what it is, and the
// place at the peer behind it. Read-only areas (inputs) are read, never written.
struct Area {
    const char *reg;
    const char *number;  // as typed: octal for X/Y, "w.bb" for the bits of words
    Place place;
    bool writable = true;
};

struct Driver {
    const char *name;
    const char *manufacturer;
    const char *protocol;
    std::function<std::unique_ptr<Peer>()> peer;
    std::vector<Area> areas;      // one of each kind, each under every reader
    std::vector<Area> registers;  // every register the driver offers, shown and written
};

void PrintTo(const Driver &d, std::ostream *os)
{
    *os << d.name;
}


std::unique_ptr<Peer> modbusPeer()
{
    auto p = std::make_unique<ModbusPeer>();
    return p->open() ? std::move(p) : nullptr;
}

template <class Plc, class... Args>
std::unique_ptr<Peer> fxPeer(Args... args)
{
    auto p = std::make_unique<FxPeer<Plc>>(args...);
    return p->open() ? std::move(p) : nullptr;
}

Place coil(int n) { return {Place::Bit, "coil", n}; }
Place reg(int n) { return {Place::Word, "reg", n}; }
Place regBit(int n, int b) { return {Place::WordBit, "reg", n, b}; }
Place regPair(int n) { return {Place::Pair, "reg", n}; }
Place fxBit(const char *d, int n) { return {Place::Bit, d, n}; }
Place fxWord(const char *d, int n) { return {Place::Word, d, n}; }
Place fxWordBit(const char *d, int n, int b) { return {Place::WordBit, d, n, b}; }
Place fxPair(const char *d, int n) { return {Place::Pair, d, n}; }
Place fxLong(const char *d, int n) { return {Place::Long, d, n}; }

// The registers of the FX programming port, FX3U with its file registers.
std::vector<Area> fxPortRegisters(bool fx3u)
{
    std::vector<Area> r = {{"X", "13", fxBit("X", 13)},       {"Y", "13", fxBit("Y", 13)},
                           {"M", "13", fxBit("M", 13)},       {"SM", "8013", fxBit("SM", 8013)},
                           {"S", "13", fxBit("S", 13)},       {"T", "13", fxBit("T", 13)},
                           {"C", "13", fxBit("C", 13)},       {"D", "13", fxWord("D", 13)},
                           {"D_BIT", "14.05", fxWordBit("D", 14, 5)},
                           {"SD", "8013", fxWord("SD", 8013)}, {"CV", "13", fxWord("CV", 13)},
                           {"TV", "13", fxWord("TV", 13)},    {"32CV", "213", fxLong("CV32", 213)}};
    if (fx3u)
        r.push_back({"R", "13", fxWord("R", 13)});
    return r;
}

// Elements away from 0 and from multiples of 8 and 16, so that a window or base rounded the
// wrong way shows.
const std::vector<Driver> &drivers()
{
    static const std::vector<Driver> all = {
        {"Tessmar", "Tessmar", "Tessmar", modbusPeer,
         {{"M", "13", coil(30013)},
          {"D", "100", reg(40100)},
          {"D_BIT", "120.03", regBit(40120, 3)},
          {"D", "130", regPair(40130)}},
         // 32CV is left out: its registers carry four bytes each, which no standard slave answers.
         {{"X", "13", coil(13)},                {"Y", "13", coil(10013)},
          {"M", "13", coil(30013)},             {"H", "13", coil(50013)},
          {"C", "13", coil(60512 + 13)},        {"T", "13", coil(60768 + 13)},
          {"D", "13", reg(40013)},              {"D_BIT", "14.05", regBit(40014, 5)},
          {"IW", "13", reg(20013)},             {"QW", "13", reg(20512 + 13)},
          {"SD", "5", reg(48192 + 5)},          {"SN", "13", reg(48200 + 13)},
          {"CV", "13", reg(60000 + 13)},        {"TV", "13", reg(60256 + 13)}}},
        {"Sorvik", "SORVIK", "Sorvik_XC", modbusPeer,
         {{"M", "13", coil(13)},
          {"D", "100", reg(100)},
          {"D", "130", regPair(130)},
          {"Y", "13", coil(0x4800 + 11)}},
         // X and Y are typed in octal: X13 is input 11; inputs are read, never written.
         {{"X", "13", coil(0x4000 + 11), false}, {"Y", "13", coil(0x4800 + 11)},
          {"M", "13", coil(13)},                 {"M", "8013", coil(0x6000 + 13)},
          {"S", "13", coil(0x5000 + 13)},        {"T", "13", coil(0x6400 + 13)},
          {"C", "13", coil(0x6C00 + 13)},        {"D", "13", reg(13)},
          {"D", "8013", reg(8013 + 8384)},       {"R", "13", reg(0x4800 + 13)},
          {"ED", "13", reg(0x7000 + 13)},        {"CV", "13", reg(0x3800 + 13)},
          {"TV", "13", reg(0x3000 + 13)}}},
        {"Pellinore", "MITSUBISHI", "Pellinore", [] { return fxPeer<FxLinkStation>(1); },
         {{"M", "13", fxBit("M", 13)},
          {"D", "100", fxWord("D", 100)},
          {"D", "130", fxPair("D", 130)},
          {"Y", "21", fxBit("Y", 21)},
          {"X", "13", fxBit("X", 13), false}},
         // The link names X and Y by their octal digits; inputs are read, never written, and
         // file registers are read only (the driver has no write form for them).
         {{"X", "13", fxBit("X", 13), false}, {"Y", "13", fxBit("Y", 13)},
          {"M", "13", fxBit("M", 13)},        {"SM", "8013", fxBit("M", 8013)},
          {"S", "13", fxBit("S", 13)},        {"T", "13", fxBit("TS", 13)},
          {"C", "13", fxBit("CS", 13)},       {"D", "13", fxWord("D", 13)},
          {"SD", "8013", fxWord("D", 8013)},  {"R", "13", fxWord("R", 13), false},
          {"TV", "13", fxWord("TN", 13)},     {"CV", "13", fxWord("CN", 13)},
          {"32CV", "213", fxLong("CN", 213)}}},
        {"Quillon", "MITSUBISHI", "Quillon", [] { return fxPeer<FxPortPlc>(FxPortPlc::FX3U); },
         {{"M", "13", fxBit("M", 13)},
          {"D", "100", fxWord("D", 100)},
          {"D_BIT", "120.03", fxWordBit("D", 120, 3)},
          {"D", "130", fxPair("D", 130)},
          {"Y", "13", fxBit("Y", 13)}},
         fxPortRegisters(true)},
        {"Rastrel", "MITSUBISHI", "Rastrel", [] { return fxPeer<FxPortPlc>(FxPortPlc::FX2N); },
         {{"M", "13", fxBit("M", 13)},
          {"D", "100", fxWord("D", 100)},
          {"D_BIT", "120.03", fxWordBit("D", 120, 3)},
          {"D", "130", fxPair("D", 130)},
          {"Y", "13", fxBit("Y", 13)}},
         fxPortRegisters(false)},
    };
    return all;
}

// Where the project puts the driver's device: the port of its link and the link's place in the
// project's list. With a companion the other place holds a Sorvik device at station 2 on the
// other port, which a peer of its own answers on its own line while the driver's peer answers
// the driver's.
struct Wiring {
    const char *name;
    int port;  // 1 COM1, 2 COM2
    int link;  // 0 the first link of the list, 1 the second
    bool companion;
};

const Wiring kAloneOnCom1{"COM1", 1, 0, false};

void PrintTo(const Wiring &w, std::ostream *os)
{
    *os << w.name;
}

const std::vector<Wiring> &wirings()
{
    static const std::vector<Wiring> all = {
        kAloneOnCom1,
        {"COM2", 2, 0, false},
        // Both port orders of two links: link 0 on COM1 and link 1 on COM2, then the other way.
        {"SecondLinkOnCOM2", 2, 1, true},
        {"SecondLinkOnCOM1", 1, 1, true},
    };
    return all;
}

// The companion: what its display shows, and where.
constexpr int kCompanionStation = 2;
constexpr int kCompanionRegister = 40;     // its D40
constexpr uint16_t kCompanionValue = 0x1357;
const QPoint kCompanionAt(410, 248);

// The other line of a wiring: the companion's peer, or no peer at all, and the simulator's COM2
// named for the run.
class OtherLine
{
public:
    OtherLine(const Wiring &w, const Peer &driverPeer, const std::string &workDir)
    {
        if (w.companion) {
            m_companion = std::make_unique<ModbusPeer>(kCompanionStation);
            m_ok = m_companion->open();
            if (m_ok)
                m_companion->set(Place{Place::Word, "reg", kCompanionRegister}, kCompanionValue);
        }
        // A line nobody answers stands for the port the project does not use.
        const std::string other = m_companion ? m_companion->simulatorPath() : workDir + "/no-line";
        m_com1 = w.port == 1 ? driverPeer.simulatorPath() : other;
        m_com2 = std::make_unique<Com2Line>(w.port == 2 ? driverPeer.simulatorPath() : other);
    }
    bool ok() const { return m_ok; }
    const std::string &com1() const { return m_com1; }
    Peer *companion() const { return m_companion.get(); }

private:
    std::unique_ptr<ModbusPeer> m_companion;
    bool m_ok = true;
    std::string m_com1;
    std::unique_ptr<Com2Line> m_com2;
};

// ---- the project -------------------------------------------------------------------------------

// Below the trend graph and the history trend that take the top of the screen.
constexpr int kLampX = 20, kLampY = 215;      // the area's display: a lamp or a numeric display
constexpr int kWriterX = 300, kWriterY = 215; // the area's writer: a bit switch or a word switch
constexpr uint32_t kWordValue = 0x1234;      // what the peer holds for the readers (4660)
constexpr uint32_t kPairValue = 0x00012345;  // a 32-bit value whose high word is not 0 (74565)
constexpr uint32_t kWrittenWord = 0x0A0B;    // what the word switch writes
constexpr int32_t kWrittenPair = -70000;     // what the 32-bit word switch writes (0xFFFEEE90)
constexpr int kSourceWord = 300;             // LW: a transfer's internal destination (from the area)
constexpr int kSinkWord = 400;               // LW: a transfer's internal source (to the area)
constexpr int kSourceBit = 300, kSinkBit = 400;
constexpr int kTriggerBit = 500;             // LB: its rise sends internal memory to the area
constexpr int kTransferPeriod = 1;           // s
constexpr uint16_t kRecipe[2] = {0x0102, 0x0304};
constexpr uint16_t kUploaded[2] = {0x0506, 0x0708};
constexpr int kEntryX = 20, kEntryY = 248;   // the area's numeric entry
constexpr uint32_t kTypedWord = 4321, kTypedPair = 70001; // what is typed on its keyboard (70001: 0x11171)
// The clock: the panel's written to seven words from the area's element + 20 on a rise of one
// bit, seven words from + 30 read into the panel's clock setting on a rise of another.
constexpr int kClockWriteOffset = 20, kClockReadOffset = 30;
constexpr int kClockWriteBit = 510, kClockReadBit = 511;
constexpr uint16_t kPlcClock[7] = {0x2031, 0x0003, 0x0015, 0x0011, 0x0022, 0x0033, 0x0004};
constexpr int kGroupTriggerBit = 40;         // LB: its rise has the data group read the area
// The value after the area's (the next word, or the next 32-bit pair), for the second alarm of
// the condition zone and the data group's second value; its bytes differ, and swapped they fall
// outside the alarm's zone.
constexpr uint16_t kSecondWord = 0x0457;     // 1111
constexpr uint32_t kSecondPair = 0x00030001; // 196609; its low word alone is 1
// The data group's and the trend's range holds every value the cells give them: the panel
// draws a value outside it at the edge and keeps it there.
constexpr int kPlotTop = 10000;
constexpr int kGroupValues = 10;             // the data group's values, the fewest its dialog takes
constexpr uint16_t kLastGroupValue = 0x0077; // the peer's value behind the data group's last
constexpr int kWidePenTop = 1000000;
constexpr int kWideGroupTop = 1000000000; // above every 32-bit value the wide cells hold

PlcAddr areaAddr(const Area &a, int length = 1, int link = 0)
{
    PlcAddr addr;
    addr.nLinkNo = link + 1;
    addr.sLinkName = QStringLiteral("PLC");
    addr.sRegister = QString::fromLatin1(a.reg);
    addr.sNumber = QString::fromLatin1(a.number);
    addr.nAddrType = a.place.kind == Place::Bit || a.place.kind == Place::WordBit ? 0 : 1;
    addr.nLength = length;
    refreshAddrText(addr);
    return addr;
}

bool isBitArea(const Area &a) { return a.place.kind == Place::Bit || a.place.kind == Place::WordBit; }
bool isPair(const Area &a) { return a.place.kind == Place::Pair || a.place.kind == Place::Long; }

ProtocolInfo device(const Driver &d)
{
    ProtocolInfo p = serialDevice(d.manufacturer, d.protocol);
    p.commSetting2 = 300; // ms
    p.commSetting4 = 2;   // tries
    return p;
}

// The address `by` elements on from `a` (a word area's, numbered in decimal).
PlcAddr shiftedAddr(PlcAddr a, int by)
{
    a.sNumber = QString::number(a.sNumber.toInt() + by);
    a.nLength = 1;
    refreshAddrText(a);
    return a;
}

// The clock's words go where a 16-bit area of a driver can be written.
bool hasClock(const Area &a)
{
    return a.place.kind == Place::Word && a.writable;
}

// The place after the area's at the peer: the next point, the next bit of the word, the next
// word or the next pair.
Place nextPlace(const Place &p, int steps = 1)
{
    Place next = p;
    if (p.kind == Place::WordBit)
        next.bit += steps;
    else
        next.number += p.kind == Place::Pair || p.kind == Place::Long ? 2 * steps : steps;
    return next;
}

// A numeric display of the area's word or pair at `to`; with `input` a touch on it opens the
// keyboard and what is typed is written to the area.
void placeNumeric(CompileFixture &f, const Area &area, const PlcAddr &at, QPoint to, const QSizeF &size, bool input)
{
    DataDisplayItem *display = makeDisplay(0, QRectF(QPointF(0, 0), size));
    ValueDisplayPara n = display->m_numeric;
    n.monitorAddr = at;
    n.sMonitorAddr = at.sText;
    n.nDataType = isPair(area) ? 6 : 1; // unsigned 32-bit, unsigned 16-bit
    n.nTotalDigits = 10;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sMaxLimit = QStringLiteral("4294967295");
    n.sMinLimit = QStringLiteral("0");
    n.bAllowInput = input;
    n.bInputIsMonitor = input;
    n.inputAddr = at;
    display->setNumericPara(n);
    f.screenA->addItemEx(display, 10);
    display->setPos(display->pos() + QPointF(to) - display->sceneBoundingRect().topLeft());
}

// One recipe group of the two words kRecipe (or the one 32-bit value they make) at `at`, written
// and read there.
RecipeInfo twoWordRecipe(const PlcAddr &at, bool pair)
{
    RecipeInfo recipe;
    recipe.bUse = true;
    recipe.bWRecipeToPlc = true;
    recipe.bRRecipeFromPlc = true;
    recipe.bRaddrSameWaddr = true;
    recipe.sRecipeName = QStringLiteral("R");
    recipe.nRecipeLen = pair ? 1 : 2;
    recipe.nRecipeTotalNum = 1;
    recipe.nDataType = pair ? 1 : 0;
    recipe.sWRecipeAddr = at;
    recipe.sRRecipeAddr = at;
    recipe.sRecipeNames = {QStringLiteral("G0")};
    recipe.sRecipeRows = {pair ? QStringList{QString::number(uint32_t(kRecipe[1]) << 16 | kRecipe[0])}
                               : QStringList{QString::number(kRecipe[0]), QString::number(kRecipe[1])}};
    return recipe;
}

// The item that shows the area (a lamp for bits, a numeric display for words) at `lamp`, and the
// one that writes `written` to it (a bit switch that sets, a word switch with a constant) at
// `writer` when the area can be written.
void placeDisplayAndWriter(CompileFixture &f, const Area &area, const PlcAddr &at, QPoint lamp, QPoint writer,
                           uint32_t written, const QSizeF &size = QSizeF())
{
    auto place = [&](QGraphicsItem *item, QPoint to) {
        f.screenA->addItemEx(item, 10);
        if (size.isValid()) {
            ItemModifier modifier(item);
            modifier.setWidth(size.width());
            modifier.setHeight(size.height());
        }
        item->setPos(item->pos() + QPointF(to) - item->sceneBoundingRect().topLeft());
    };
    if (isBitArea(area)) {
        SwitchItem *shows = alternatingLamp(at);
        // An area the driver only reads takes no writer: its switch is a lamp.
        if (!area.writable)
            shows->m_nSwitchType = SwitchItem::IndicatorLamp;
        place(shows, lamp);
        if (area.writable) {
            SwitchItem *sets = plainSwitch(QStringLiteral("SET"), QStringLiteral("SET"));
            BitOperation set;
            set.address = at;
            set.nOperateType = 0;
            sets->setBitOperation(set);
            place(sets, writer);
        }
        return;
    }
    placeNumeric(f, area, at, lamp, size.isValid() ? size : QSizeF(120, 30), false);
    if (!area.writable)
        return;
    SwitchItem *sets = plainSwitch(QStringLiteral("SET"), QStringLiteral("SET"));
    WordOperation w;
    w.address = at;
    w.nOperateType = 0;
    w.nDataType = isPair(area) ? 3 : 0; // signed 32-bit, unsigned 16-bit
    w.dConstant = isPair(area) ? double(int32_t(written)) : double(written);
    w.dMax = 2147483647.0;
    w.dMin = -2147483648.0;
    sets->setWordOperation(w);
    place(sets, writer);
}

// The links of the project as the wiring has them, the driver's device on its link, and the
// companion's display of its D40 when there is one.
void wire(CompileFixture &f, const Driver &d, const Wiring &w)
{
    QVector<LinkInfo> &links = f.window->m_pSysParameter->links;
    ASSERT_GE(links.size(), 2);
    links[w.link].protocols = {device(d)};
    links[w.link].portIndex = w.port - 1;
    links[1 - w.link].portIndex = 2 - w.port;
    if (!w.companion)
        return;
    ProtocolInfo other = serialDevice("SORVIK", "Sorvik_XC");
    other.deviceName = QStringLiteral("SOR");
    other.commSetting1 = kCompanionStation;
    links[1 - w.link].protocols = {other};
    PlcAddr at;
    at.nLinkNo = 1 - w.link + 1;
    at.sLinkName = other.deviceName;
    at.sRegister = QStringLiteral("D");
    at.sNumber = QString::number(kCompanionRegister);
    at.nAddrType = 1;
    refreshAddrText(at);
    const Area companion{"D", "40", Place{Place::Word, "reg", kCompanionRegister}, false};
    placeDisplayAndWriter(f, companion, at, kCompanionAt, QPoint(), 0, QSizeF(60, 22));
}

// The value the cells give the area's peer place, and the next place's.
uint32_t heldValue(const Area &a)
{
    return isBitArea(a) ? 1 : isPair(a) ? kPairValue : kWordValue;
}
uint32_t secondValue(const Area &a)
{
    return isBitArea(a) ? 0 : isPair(a) ? kSecondPair : kSecondWord;
}

// The condition alarms: alarm 0 on the area, alarm 1 on the place after it. Each holds its
// value in one zone only, and in another when its bytes or words were swapped.
struct ZoneCell {
    int zone;       // 0 low-low, 1 low, 2 high, 3 high-high
    double limits[4];
};
ZoneCell conditionZone(const Area &a, int alarm)
{
    if (isPair(a)) // 74565 high, its words swapped above 80000; 196609 high-high, its low word alone not
        return alarm == 0 ? ZoneCell{2, {0, 0, 70000, 80000}} : ZoneCell{3, {0, 0, 100000, 150000}};
    // 4660 high, swapped 13330 high-high; 1111 low, swapped 22276 in no zone.
    return alarm == 0 ? ZoneCell{2, {0, 0, 4000, 10000}} : ZoneCell{1, {1000, 2000, 30000, 40000}};
}

// The bit alarms: three points from the area, or the sixteen bits of its word.
int bitAlarmCount(const Area &a)
{
    return isBitArea(a) ? 3 : 16;
}

// A data group of kGroupValues values from `at`, read when its trigger bit rises, 32-bit or
// 16-bit unsigned, its range up to kPlotTop (kWideGroupTop for 32 bits).
void placeDataGroup(CompileFixture &f, const PlcAddr &at, bool wide, const QRectF &where = QRectF(150, 205, 140, 60))
{
    QDataGroup dialog(nullptr, f.window.get());
    dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))
        ->setText(QStringLiteral("LB%1").arg(kGroupTriggerBit));
    dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(at.sText);
    dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))
        ->setCurrentIndex(wide ? 3 : 2); // 32-bit unsigned, 16-bit unsigned
    dialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("m_SampleNum_SpinBox"))->setValue(kGroupValues);
    // The panel holds a drawn value to the range, so the range holds every value the cells read.
    dialog.m_pXYDlg->findChild<QLineEdit *>(QStringLiteral("Y_Max"))
        ->setText(QString::number(wide ? kWideGroupTop : kPlotTop));
    dialog.on_accept_clicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(loggedcurves::placeCopy<QTrendDataGroupAttr>(dialog.item(), f.screenA, where));
}

// Puts every reader and writer of PLC memory on the area, the area's device wired as `w` says.
void buildProject(CompileFixture &f, const Driver &d, const Area &area, const Wiring &w = kAloneOnCom1)
{
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文")};
    const int words = isPair(area) ? 2 : 1;
    const PlcAddr at = areaAddr(area, words, w.link);
    // The links first: the dialogs check the addresses against the devices.
    wire(f, d, w);
    if (!isBitArea(area)) {
        // The trend graph on the area's type, its pen's range holding every value of the cells.
        loggedcurves::placeOnWord(f, at, [&](QTrend &dialog) {
            dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))
                ->setCurrentIndex(isPair(area) ? 3 : 2); // 32-bit unsigned, 16-bit unsigned
            auto *top = dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_Max"));
            top->setText(QString::number(isPair(area) ? kWidePenTop : kPlotTop));
            top->editingFinished();
        }); // drops the fixture's stand-in item too
    } else {
        historysim::dropStandInItem(f);
    }

    // The item's display and the item's write.
    placeDisplayAndWriter(f, area, at, QPoint(kLampX, kLampY), QPoint(kWriterX, kWriterY),
                          isBitArea(area) ? 1u : isPair(area) ? uint32_t(kWrittenPair) : kWrittenWord);

    ProjectSysData &data = *f.window->m_pProjectSysData;
    // The bit alarms: points from the area on, or the bits of its word.
    if (!isPair(area)) {
        BitAlarmZone &bits = data.bitAlarm;
        bits.BitAlarmType = isBitArea(area) ? 0 : 1;
        bits.sReadAddr = at;
        bits.nReadLen = bitAlarmCount(area);
        bits.nLanCount = 1;
        bits.nScanTime = 1;
        bits.messages.clear();
        bits.sJumpScreens.clear();
        bits.sBackScreens.clear();
        for (int k = 0; k < bits.nReadLen; ++k) {
            bits.messages.append(BitAlarmMessage{true, QStringLiteral("ALARM %1").arg(k)});
            bits.sJumpScreens.append(QStringLiteral("未使用"));
            bits.sBackScreens.append(QStringLiteral("未使用"));
        }
    }
    if (!isBitArea(area)) {
        CondAlarmZone &conds = data.condAlarm;
        conds.sReadAddr = at;
        conds.nReadLen = 2;
        conds.nLanCount = 1;
        conds.nScanTime = 1;
        conds.limits.clear();
        for (int alarm = 0; alarm < conds.nReadLen; ++alarm) {
            const ZoneCell cell = conditionZone(area, alarm);
            WordAlarmLimits limits;
            for (int k = 0; k < WordAlarmLimits::kLimits; ++k) {
                // Every zone but low-low is on: a value not yet read (0) raises nothing.
                limits.limit[k].bUse = k != 0;
                limits.limit[k].nDataType = isPair(area) ? 1 : 0;
                limits.limit[k].sMessage = QStringLiteral("ZONE %1").arg(k);
                limits.limit[k].sLimit = QString::number(cell.limits[k], 'f', 0);
            }
            conds.limits.append(limits);
        }

        // The recipe: one group of two values, down to the area and up from it.
        data.recipes = {twoWordRecipe(areaAddr(area, 2, w.link), isPair(area))};

        // The data log: one channel on the area, every second, of the area's type.
        data.dataLogs[0].channels[0].nDataType = isPair(area) ? 1 : 0;

        // The data group: the area's value and the next, read when its trigger bit rises, of the
        // area's type, its range holding both.
        placeDataGroup(f, at, isPair(area));
        if (::testing::Test::HasFatalFailure())
            return;

        // The PLC-control record (its addresses are words): the area's value is the screen to
        // show.
        data.plcControl.bCtlSceneSwitch = true;
        data.plcControl.sSwitchSceneAddr = areaAddr(area, 1, w.link);
    }

    // Numeric entry: a display of the area that writes what its keyboard takes.
    if (!isBitArea(area) && area.writable)
        placeNumeric(f, area, at, QPoint(kEntryX, kEntryY), QSizeF(96, 22), true);

    if (hasClock(area)) {
        ClockSetting &clock = data.clock;
        clock.bWriteToPLC = true;
        clock.write.nTriggerType = 1;
        clock.write.sAddr = shiftedAddr(at, kClockWriteOffset);
        clock.write.sTriggerAddr = internalAddr(QStringLiteral("LB"), kClockWriteBit);
        clock.bReadFromPLC = true;
        clock.read.nTriggerType = 1;
        clock.read.nDataLen = 7;
        clock.read.sAddr = shiftedAddr(at, kClockReadOffset);
        clock.read.sTriggerAddr = internalAddr(QStringLiteral("LB"), kClockReadBit);
    }

    // The transfers: the area into internal memory, and internal memory into the area.
    DataTransProperty in, out;
    for (DataTransProperty *t : {&in, &out}) {
        t->nDataType = isBitArea(area) ? 0 : isPair(area) ? 2 : 1;
        t->nDataLen = 1;
        t->nTriggerType = 0;
        t->nTimeInterval = kTransferPeriod;
    }
    const QString internalReg = isBitArea(area) ? QStringLiteral("LB") : QStringLiteral("LW");
    // Sent on the rise of a trigger bit, so that it does not write over the other writers.
    out.nTriggerType = 1;
    out.sTriggerAddr = internalAddr(QStringLiteral("LB"), kTriggerBit);
    in.sSrcAddr = at;
    in.sDestAddr = internalAddr(internalReg, isBitArea(area) ? kSourceBit : kSourceWord);
    out.sSrcAddr = internalAddr(internalReg, isBitArea(area) ? kSinkBit : kSinkWord);
    out.sDestAddr = at;
    if (isPair(area)) {
        in.sDestAddr.nLength = 2;
        out.sSrcAddr.nLength = 2;
    }
    data.dataTrans = {in};
    if (area.writable)
        data.dataTrans.append(out);
}

// ---- the run -----------------------------------------------------------------------------------

// The item of the kind whose top left lies within a pixel or two of (x, y).
int itemAt(int kind, int x, int y)
{
    for (int k = 0; k < Item_Count && k < ITEM_TABLE_MAX; ++k) {
        ItemAttr &it = Item_Attr[k];
        if (it.konglx() == kind && std::abs(int(it.u16(ITEM_X)) - x) <= 2 && std::abs(int(it.u16(ITEM_Y)) - y) <= 2)
            return k;
    }
    return -1;
}

// What the area's display at `at` shows.
double shown(const Area &area, QPoint at = QPoint(kLampX, kLampY))
{
    if (isBitArea(area)) {
        const int k = itemAt(KIND_SWITCH, at.x(), at.y());
        return k < 0 ? -1.0 : Item_Attr[k].addr(308)->value;
    }
    const int k = itemAt(KIND_NUMERIC, at.x(), at.y());
    return k < 0 ? -1.0 : Item_Attr[k].addr(260)->value;
}

// A touch at (x, y) of the screen, held a while.
void touch(int x, int y)
{
    Window_MouseDown(x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void tap(int x, int y)
{
    touch(x + 10, y + 10);
}

// Types the digits on the open decimal keyboard and ends with its Enter key; false when no
// keyboard opened.
bool typeOnKeyboard(const std::string &digits)
{
    // The keys of the decimal keyboard by digit.
    static const int kDigitKeys[10] = {2353, 2354, 2355, 2356, 2357, 2348, 2349, 2350, 2351, 2352};
    constexpr int kEnterKey = 2364;
    // The decimal keyboard takes no key until the touch that opened it is over: it is ready once
    // it is open and its keys are let in, which lasts until it closes (seen twice, a while
    // apart, past the instant of its opening between the two).
    auto ready = [] { return Keyboard_Open() != 0 && PasswordKeyboard_EnableRequest == 0; };
    if (!waitFor(ready, 6000))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!waitFor(ready, 6000))
        return false;
    auto press = [](int id) {
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(Keyboard_Open(), id));
        touch((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    };
    for (char c : digits)
        press(kDigitKeys[c - '0']);
    press(kEnterKey);
    return waitFor([] { return Keyboard_Open() == 0; }, 6000);
}

// The time between two changes of what `probe` gives, measured on the clock over a few changes.
double secondsBetweenChanges(const std::function<uint64_t()> &probe, int changes, int timeoutMs)
{
    uint64_t last = probe();
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    Clock::time_point first{};
    int seen = 0;
    while (Clock::now() < deadline && seen < changes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const uint64_t now = probe();
        if (now == last)
            continue;
        last = now;
        if (seen++ == 0)
            first = Clock::now();
    }
    if (seen < changes)
        return -1.0;
    return std::chrono::duration<double>(Clock::now() - first).count() / (changes - 1);
}

// The driver in one wiring.
using Cell = std::tuple<Driver, Wiring>;

class PlcMemoryMatrix : public ::testing::TestWithParam<Cell>
{
};

std::string cellName(const ::testing::TestParamInfo<Cell> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// The run of one project on the wiring's lines: the driver's peer on its port, the companion's
// (or a line nobody answers) on the other.
class WiredRun
{
public:
    WiredRun(const Wiring &w, Peer &peer) : m_wiring(w), m_peer(peer), m_other(w, peer, m_dir.path()) {}
    SimWorkDir &dir() { return m_dir; }
    bool linesOk() const { return m_other.ok(); }
    void start() { m_run.start(m_dir, m_other.com1(), TVN_DRIVER_DIR, CompileFixture::kWidth, CompileFixture::kHeight); }

    // The companion's display shows its value while the driver's link runs.
    void expectCompanionShown()
    {
        if (!m_wiring.companion)
            return;
        const Area d40{"D", "40", Place{Place::Word, "reg", kCompanionRegister}, false};
        EXPECT_TRUE(waitFor([&] { return shown(d40, kCompanionAt) == double(kCompanionValue); }, 8000))
            << "the other link's display shows " << shown(d40, kCompanionAt);
    }

    // Ends the run: every task ended, and no request of one line's device went out on the other.
    void stop()
    {
        EXPECT_TRUE(m_run.stop());
        EXPECT_EQ(m_peer.foreignRequests(), 0) << "the other link's requests went out on the driver's line";
        if (Peer *c = m_other.companion()) {
            EXPECT_EQ(c->foreignRequests(), 0) << "the driver's requests went out on the other link's line";
        }
    }

private:
    const Wiring &m_wiring;
    Peer &m_peer;
    SimWorkDir m_dir;
    OtherLine m_other;
    OnlineRun m_run;
};

// Compiles the project `build` makes with the real main window and compile; false with the
// compile's output when it did not succeed.
::testing::AssertionResult compiled(SimWorkDir &dir, const QSize &panel, const std::function<void(CompileFixture &)> &build)
{
    CompileFixture f(1, QString::fromStdString(dir.path()), panel);
    build(f);
    if (::testing::Test::HasFatalFailure())
        return ::testing::AssertionFailure() << "the project was not built";
    const auto output = [&] {
        return (f.outputLines() + f.boxTexts).join(QLatin1Char('\n')).toStdString();
    };
    if (!f.window->StartCompileThread())
        return ::testing::AssertionFailure() << output();
    if (!f.waitForCompile())
        return ::testing::AssertionFailure() << "the compile did not end";
    if (!f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        return ::testing::AssertionFailure() << output();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult compiled(SimWorkDir &dir, const std::function<void(CompileFixture &)> &build)
{
    return compiled(dir, QSize(CompileFixture::kWidth, CompileFixture::kHeight), build);
}

} // namespace

TEST_P(PlcMemoryMatrix, EveryAreaReachesItsPlaceThroughEveryReaderAndWriter)
{
    const Driver &d = std::get<0>(GetParam());
    const Wiring &wiring = std::get<1>(GetParam());
    for (const Area &area : d.areas) {
        SCOPED_TRACE(std::string(d.name) + " " + area.reg + area.number + " " + wiring.name);
        std::unique_ptr<Peer> peer = d.peer();
        ASSERT_TRUE(peer);
        const uint32_t held = heldValue(area);
        peer->set(area.place, held);
        if (isBitArea(area)) {
            // The bit alarms' points: on, off, on.
            peer->set(nextPlace(area.place, 1), 0);
            peer->set(nextPlace(area.place, 2), 1);
        } else {
            peer->set(nextPlace(area.place), secondValue(area));
            peer->set(nextPlace(area.place, kGroupValues - 1), kLastGroupValue);
        }

        WiredRun run(wiring, *peer);
        ASSERT_TRUE(run.linesOk());
        ASSERT_TRUE(compiled(run.dir(), [&](CompileFixture &f) { buildProject(f, d, area, wiring); }));
        run.start();

        // Item display: the panel shows what the peer holds.
        EXPECT_TRUE(waitFor([&] { return shown(area) == double(held); }, 8000))
            << "item display shows " << shown(area) << ", the peer holds " << held;
        run.expectCompanionShown();

        // Bit alarms: each alarm of the zone is on exactly while its point or bit is, once the
        // zone has been read; then bit 0 of the word (clear in 0x1234) is set and its alarm comes.
        if (!isPair(area)) {
            const int alarms = bitAlarmCount(area);
            auto expected = [&](int k, uint32_t word) {
                return isBitArea(area) ? (k == 0 || k == 2) : ((word >> k) & 1) != 0;
            };
            auto alarmsMatch = [&](uint32_t word) {
                for (int k = 0; k < alarms; ++k)
                    if ((Alarm_Active().bitActive[k] == 1) != expected(k, word))
                        return false;
                return true;
            };
            auto active = [&] {
                std::string s;
                for (int k = 0; k < alarms; ++k)
                    s += Alarm_Active().bitActive[k] ? '1' : '0';
                return s;
            };
            EXPECT_TRUE(waitFor([&] { return alarmsMatch(held); }, 6000)) << "bit alarms: " << active();
            if (!isBitArea(area)) {
                peer->set(area.place, held | 1);
                EXPECT_TRUE(waitFor([&] { return alarmsMatch(held | 1); }, 6000)) << "bit alarms: " << active();
                peer->set(area.place, held);
            }
        }

        // Condition alarms: each value in its own zone, none in another (a swapped value would be).
        if (!isBitArea(area)) {
            auto zonesMatch = [&] {
                for (int alarm = 0; alarm < 2; ++alarm)
                    for (int k = 0; k < 4; ++k)
                        if ((Alarm_Active().zoneActive[alarm][k] == 1) != (k == conditionZone(area, alarm).zone))
                            return false;
                return true;
            };
            auto zones = [] {
                std::string s;
                for (int alarm = 0; alarm < 2; ++alarm)
                    for (int k = 0; k < 4; ++k)
                        s += Alarm_Active().zoneActive[alarm][k] ? '1' : '0';
                return s;
            };
            EXPECT_TRUE(waitFor(zonesMatch, 6000)) << "condition alarms: " << zones();
        }

        // Transfer source: the area arrives in internal memory, once a period.
        const auto internalIn = [&]() -> uint32_t {
            if (isBitArea(area))
                return Memory_ReadBit(kSourceBit);
            if (isPair(area))
                return Memory_ReadWord('W', kSourceWord) | uint32_t(Memory_ReadWord('W', kSourceWord + 1)) << 16;
            return Memory_ReadWord('W', kSourceWord);
        };
        EXPECT_TRUE(waitFor([&] { return internalIn() == held; }, 6000))
            << "transfer source: internal memory holds " << internalIn();

        if (!isBitArea(area)) {
            // Data log: a sample each second, holding the peer's value.
            EXPECT_TRUE(waitFor([] { return History_Count() >= 2; }, 6000)) << "data log";
            if (History_Count() >= 1) {
                EXPECT_EQ(History_ChannelValue(0, 0, 0), double(held)) << "data log";
            }
            const double period = secondsBetweenChanges([] { return History_Count(); }, 3, 8000);
            EXPECT_GT(period, 0.5) << "data log period";
            EXPECT_LT(period, 2.5) << "data log period";

            // Trend: the newest sample of the trend graph is the peer's value.
            Memory_WriteBit(loggedcurves::kTriggerBit, 1);
            const int trend = loggedcurves::itemOfKind(KIND_TREND);
            const int c = trend < 0 ? CURVE_NONE : Curve_FindIndex(trend);
            EXPECT_NE(c, CURVE_NONE) << "trend";
            auto newest = [c] {
                float v = -1.0f;
                if (c != CURVE_NONE)
                    std::memcpy(&v, Curve_Samples[c][0], sizeof v);
                return v;
            };
            EXPECT_TRUE(waitFor([&] { return newest() == float(held); }, 6000)) << "trend: newest sample " << newest();

            // Data group: a rise of its trigger reads the group's values, each kept as its low
            // 16 bits.
            Memory_WriteBit(kGroupTriggerBit, 1);
            auto groupHolds = [&] {
                for (int i = 0; i < kGroupValues; ++i) {
                    const uint32_t v = i == 0 ? held : i == 1 ? secondValue(area) : i == kGroupValues - 1 ? kLastGroupValue : 0;
                    if (uint16_t(DataGroupDisplay.values[i]) != uint16_t(v))
                        return false;
                }
                return true;
            };
            auto group = [] {
                std::string s;
                for (int i = 0; i < kGroupValues; ++i)
                    s += std::to_string(DataGroupDisplay.values[i]) + " ";
                return s;
            };
            EXPECT_TRUE(waitFor(groupHolds, 6000)) << "data group: " << group();
        }

        // Transfer source period: the next change at the peer arrives one period after the last.
        if (!isBitArea(area) && !isPair(area) && internalIn() == held) {
            peer->set(area.place, held + 1);
            ASSERT_TRUE(waitFor([&] { return internalIn() == held + 1; }, 20000)) << "transfer source period";
            const auto firstArrival = Clock::now();
            peer->set(area.place, held);
            ASSERT_TRUE(waitFor([&] { return internalIn() == held; }, 20000)) << "transfer source period";
            // The period the user set, kept on the panel's tick clock whatever a turn lasts.
            const double period = std::chrono::duration<double>(Clock::now() - firstArrival).count();
            EXPECT_GT(period, 0.5 * kTransferPeriod) << "transfer period";
            EXPECT_LT(period, 2.5 * kTransferPeriod) << "transfer period";
        }

        if (area.writable) {
            // Item write: the switch writes its value to the peer.
            const uint32_t written = isBitArea(area) ? 1 : isPair(area) ? uint32_t(kWrittenPair) : kWrittenWord;
            if (isBitArea(area))
                peer->set(area.place, 0);
            tap(kWriterX, kWriterY);
            EXPECT_TRUE(waitFor([&] { return peer->get(area.place) == written; }, 4000))
                << "item write: the peer holds " << peer->get(area.place) << ", written " << written;
            EXPECT_TRUE(waitFor([&] { return shown(area) == double(written); }, 4000))
                << "item display after the write shows " << shown(area);

            // Numeric entry: what is typed on its keyboard arrives at the peer.
            if (!isBitArea(area)) {
                const uint32_t typed = isPair(area) ? kTypedPair : kTypedWord;
                tap(kEntryX, kEntryY);
                EXPECT_TRUE(typeOnKeyboard(std::to_string(typed))) << "numeric entry: no keyboard";
                EXPECT_TRUE(waitFor([&] { return peer->get(area.place) == typed; }, 4000))
                    << "numeric entry: the peer holds " << peer->get(area.place) << ", typed " << typed;
            }

            // Transfer destination: internal memory arrives at the peer.
            const uint32_t sent = isBitArea(area) ? 0 : isPair(area) ? 0x00BC0A0Bu : 0x0BCDu;
            if (isBitArea(area)) {
                Memory_WriteBit(kSinkBit, 0);
            } else {
                Memory_WriteWord('W', kSinkWord, uint16_t(sent));
                Memory_WriteWord('W', kSinkWord + 1, uint16_t(sent >> 16));
            }
            Memory_WriteBit(kTriggerBit, 1);
            EXPECT_TRUE(waitFor([&] { return peer->get(area.place) == sent; }, 6000))
                << "transfer destination: the peer holds " << peer->get(area.place) << ", sent " << sent;

            // Recipe download and upload: the group arrives whole in its order, and comes back.
            if (!isBitArea(area)) {
                Recipe_TransferStep();
                const uint32_t first = isPair(area) ? (uint32_t(kRecipe[1]) << 16 | kRecipe[0]) : kRecipe[0];
                EXPECT_TRUE(waitFor([&] { return peer->get(area.place) == first; }, 6000))
                    << "recipe download: the peer holds " << peer->get(area.place);
                const Place second = nextPlace(area.place);
                if (!isPair(area)) {
                    EXPECT_TRUE(waitFor([&] { return peer->get(second) == kRecipe[1]; }, 2000))
                        << "recipe download: the second value is " << peer->get(second);
                }

                // Recipe upload: the PLC's values land in the group buffer in their order.
                const uint32_t up = isPair(area) ? (uint32_t(kUploaded[1]) << 16 | kUploaded[0]) : kUploaded[0];
                peer->set(area.place, up);
                if (!isPair(area))
                    peer->set(second, kUploaded[1]);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Recipe_RequestUpload();
                auto buffer = [](int i) { return Memory_ReadWord('Z', Recipe_BufferStart() + uint32_t(i)); };
                EXPECT_TRUE(waitFor([&] { return buffer(0) == kUploaded[0] && buffer(1) == kUploaded[1]; }, 6000))
                    << "recipe upload: the buffer holds " << buffer(0) << " " << buffer(1);
            }
        }

        // Clock: the panel's clock written to the PLC word for word, and the PLC's read into the
        // panel's clock setting.
        if (hasClock(area)) {
            uint16_t panel[7];
            Clock_PanelWords(panel);
            Memory_WriteBit(kClockWriteBit, 1);
            const Place year = nextPlace(area.place, kClockWriteOffset), month = nextPlace(area.place, kClockWriteOffset + 1);
            EXPECT_TRUE(waitFor([&] { return peer->get(year) == panel[0] && peer->get(month) == panel[1]; }, 6000))
                << "clock write: the peer holds " << std::hex << peer->get(year) << " " << peer->get(month) << ", the panel "
                << panel[0] << " " << panel[1] << std::dec;
            for (int i = 0; i < 7; ++i)
                peer->set(nextPlace(area.place, kClockReadOffset + i), kPlcClock[i]);
            // The idle-screen task copies the clock registers, which show the panel's own clock,
            // into the clock-setting values on each of its passes: what the read puts there
            // lasts only until the next one. The registers' copy is held back while the read is
            // waited for, so that the value read stays.
            const ClockSetHeldBack heldBack;
            // The setting of an earlier run in this program is not this one's.
            ClockSet_Values = ClockSetRecord{};
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Memory_WriteBit(kClockReadBit, 1);
            const ClockSetRecord expected{31, 3, 15, 11, 22, 33, 4};
            EXPECT_TRUE(waitFor([&] { return std::memcmp(&ClockSet_Values, &expected, sizeof expected) == 0; }, 6000))
                << "clock read: " << ClockSet_Values.year << " " << ClockSet_Values.month << " " << ClockSet_Values.day
                << " " << ClockSet_Values.hour << " " << ClockSet_Values.minute;
        }

        // PLC-control record of a word: the PLC's value is the screen shown.
        if (!isBitArea(area)) {
            ASSERT_EQ(Cur_Sheet, 0);
            peer->set(area.place, 1);
            EXPECT_TRUE(waitFor([] { return Cur_Sheet == 1; }, 6000)) << "PLC control: screen " << Cur_Sheet;
        }
        run.stop();
    }
}

// Every register the driver offers, in one run: each register's display shows the peer's value,
// and each writable register's switch writes its own place at the peer and nothing beside it.
TEST_P(PlcMemoryMatrix, EveryRegisterIsShownAndWrittenAtItsOwnPlace)
{
    const Driver &d = std::get<0>(GetParam());
    const Wiring &wiring = std::get<1>(GetParam());
    std::unique_ptr<Peer> peer = d.peer();
    ASSERT_TRUE(peer);
    const std::vector<Area> &regs = d.registers;
    const QSizeF cell(52, 20);
    auto lampOf = [](size_t i) { return QPoint(4 + int(i % 4) * 120, 4 + int(i / 4) * 26); };
    auto writerOf = [&](size_t i) { return lampOf(i) + QPoint(60, 0); };
    auto held = [&](size_t i) -> uint32_t {
        return isBitArea(regs[i]) ? 1u : isPair(regs[i]) ? 0x00012300u + uint32_t(i) : 0x1100u + uint32_t(i);
    };
    auto written = [&](size_t i) -> uint32_t {
        return isBitArea(regs[i]) ? 1u : isPair(regs[i]) ? uint32_t(-70000 - int(i)) : 0x0A00u + uint32_t(i);
    };
    for (size_t i = 0; i < regs.size(); ++i)
        peer->set(regs[i].place, held(i));

    WiredRun run(wiring, *peer);
    ASSERT_TRUE(run.linesOk());
    ASSERT_TRUE(compiled(run.dir(), [&](CompileFixture &f) {
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].maxControl = 64;
        historysim::dropStandInItem(f);
        wire(f, d, wiring);
        for (size_t i = 0; i < regs.size(); ++i)
            placeDisplayAndWriter(f, regs[i], areaAddr(regs[i], isPair(regs[i]) ? 2 : 1, wiring.link), lampOf(i),
                                  writerOf(i), written(i), cell);
    }));
    run.start();
    for (size_t i = 0; i < regs.size(); ++i)
        EXPECT_TRUE(waitFor([&] { return shown(regs[i], lampOf(i)) == double(held(i)); }, i == 0 ? 8000 : 3000))
            << d.name << " " << regs[i].reg << regs[i].number << " shows " << shown(regs[i], lampOf(i)) << ", the peer holds "
            << held(i);
    run.expectCompanionShown();
    for (size_t i = 0; i < regs.size(); ++i) {
        if (!regs[i].writable)
            continue;
        if (isBitArea(regs[i]))
            peer->set(regs[i].place, 0);
        tap(writerOf(i).x() + 16, writerOf(i).y());
        EXPECT_TRUE(waitFor([&] { return peer->get(regs[i].place) == written(i); }, 4000))
            << d.name << " " << regs[i].reg << regs[i].number << ": the peer holds " << peer->get(regs[i].place)
            << ", written " << written(i);
    }
    // Nothing written lands on another register's place.
    for (size_t i = 0; i < regs.size(); ++i)
        EXPECT_EQ(peer->get(regs[i].place), regs[i].writable ? written(i) : held(i)) << d.name << " " << regs[i].reg << regs[i].number;
    run.stop();
}

INSTANTIATE_TEST_SUITE_P(Drivers, PlcMemoryMatrix, ::testing::Combine(::testing::ValuesIn(drivers()), ::testing::ValuesIn(wirings())),
                         cellName);

// After a recipe download the lost PLC is still reported: a 15-s outage of the peer shows
// "Communicate Error" while it lasts, the notice goes when the peer answers again, and a second
// outage is reported as the first was.
TEST(PlcMemoryOutage, ARecipeDownloadThenAnOutageShowsTheNoticeUntilThePeerAnswers)
{
    const Driver &d = drivers().front();
    const Area &area = d.areas.at(1); // D100
    ASSERT_EQ(std::string(area.reg), "D");
    std::unique_ptr<Peer> peer = d.peer();
    ASSERT_TRUE(peer);
    peer->set(area.place, kWordValue);
    SimWorkDir dir;
    OnlineRun run;
    {
        CompileFixture f(1, QString::fromStdString(dir.path()));
        buildProject(f, d, area);
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")));
    }
    run.start(dir, peer->simulatorPath(), TVN_DRIVER_DIR, CompileFixture::kWidth, CompileFixture::kHeight);
    ASSERT_TRUE(waitFor([&] { return shown(area) == double(kWordValue); }, 8000));
    Recipe_TransferStep();
    ASSERT_TRUE(waitFor([&] { return peer->get(area.place) == kRecipe[0]; }, 6000));
    auto noticeShown = [] {
        return MessageWindow_Flag == 1 && MessageTitle && std::string(MessageTitle) == "Communicate Error";
    };
    for (int outage = 0; outage < 2; ++outage) {
        SCOPED_TRACE(outage);
        peer->silence();
        const auto lost = Clock::now();
        EXPECT_TRUE(waitFor(noticeShown, 8000)) << "no notice while the PLC is lost";
        std::this_thread::sleep_until(lost + std::chrono::seconds(outage == 0 ? 15 : 3));
        EXPECT_TRUE(noticeShown()) << "the notice stays while the outage lasts";
        ASSERT_TRUE(peer->resume());
        EXPECT_TRUE(waitFor([] { return MessageWindow_Flag == 0; }, 8000)) << "the notice stays after the PLC answers";
        EXPECT_TRUE(waitFor([&] { return shown(area) == double(kRecipe[0]); }, 6000)) << shown(area);
    }
    EXPECT_TRUE(run.stop());
}

// ---- two links, one silent ---------------------------------------------------------------------

namespace {

// The two devices of a panel with both links: link 0 a Tessmar PLC at station 4, link 1 a
// Sorvik PLC at station 2, each a libmodbus slave on a line of its own answering only its
// station.
constexpr int kTessmarStation = 4, kSorvikStation = 2;

struct LinePeer {
    const char *device;  // the device's name in the project
    int port;            // 1 COM1, 2 COM2
    LineBridge line;
    std::unique_ptr<ModbusSlave> slave;
};

// The display of a device's D100 and the lamp of its M13, one column per link.
QPoint wordAt(int linkIndex) { return QPoint(20 + 230 * linkIndex, 40); }
QPoint bitAt(int linkIndex) { return QPoint(20 + 230 * linkIndex, 100); }
QPoint wordWriterAt(int linkIndex) { return QPoint(20 + 230 * linkIndex, 260); }
QPoint bitWriterAt(int linkIndex) { return QPoint(20 + 230 * linkIndex, 370); }
const Area kShownWord{"D", "100", reg(0)};
const Area kShownBit{"M", "13", coil(0), false};

// Requests a peer took per second over a window of the clock, and whether `holds` held at every
// look during it.
struct Window {
    double rate;
    bool held;
};
Window countOver(const ModbusSlave &peer, double seconds, const std::function<bool()> &holds = {})
{
    const int before = peer.requests();
    const auto from = Clock::now();
    const auto end = from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool held = true;
    while (Clock::now() < end) {
        if (holds && !holds())
            held = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - from).count();
    return {(peer.requests() - before) / elapsed, held};
}

// The share of its request rate a line keeps whatever the other line does.
constexpr double kLineKept = 0.9;

bool noticeUp()
{
    return MessageWindow_Flag == 1 && MessageTitle && std::string(MessageTitle) == "Communicate Error";
}

// What the notice says of the link on port `port`: its block, starting "com<port>".
bool noticeNames(int port)
{
    const std::string text = MessageText ? MessageText : "";
    return text.find("com" + std::to_string(port) + "\nStop Bit:") != std::string::npos;
}

// The panel with both links: on each device a display of D100 and a lamp of M13 (with a switch
// that writes each when `writers`), a timed transfer of two words every second from the Tessmar
// D30 to the Sorvik D40, and a data log every second on D200 of link `logLink`'s device.
// The features a project has once, on the data log's device: a recipe of two words from D140,
// the panel's clock written to D150 on a rise of one bit and read from D160 on a rise of
// another, and the PLC-control record on D180.
constexpr int kDamagedRecipe = 140, kDamagedClockWrite = 150, kDamagedClockRead = 160, kDamagedControl = 180;
// With the switches, the log's device also has a data group of its D220 on, read on a rise of
// its trigger bit, and a trend graph of its D240, drawn while its trigger bit is on.
constexpr int kDamagedGroup = 220, kDamagedTrend = 240;

struct TwoLinkPorts {
    int port[2];  // of link 0 (Tessmar) and link 1 (Sorvik)
};

// Link 0 may hold another driver's device in the Tessmar's place (`first`: its name in the
// driver table), at the same station and with the same registers.
::testing::AssertionResult compiledTwoLinks(SimWorkDir &dir, const QSize &panel, const TwoLinkPorts &ports,
                                            bool writers = false, int logLink = 0, const char *first = "Tessmar")
{
    const bool tessmar = std::string(first) == "Tessmar";
    const char *const names[2] = {tessmar ? "TES" : "FXD", "SOR"};
    const int stations[2] = {kTessmarStation, kSorvikStation};
    return compiled(dir, panel, [&](CompileFixture &f) {
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        historysim::dropStandInItem(f);
        QVector<LinkInfo> &links = f.window->m_pSysParameter->links;
        ASSERT_GE(links.size(), 2);
        const auto named = std::find_if(drivers().begin(), drivers().end(),
                                        [&](const Driver &d) { return std::string(d.name) == first; });
        ASSERT_NE(named, drivers().end()) << first;
        const Driver &tessmarDriver = *named, &sorvikDriver = drivers().at(1);
        ASSERT_EQ(std::string(sorvikDriver.name), "Sorvik");
        const Driver *byLink[2] = {&tessmarDriver, &sorvikDriver};
        const Area word{"D", "100", reg(0), writers}, bit{"M", "13", coil(0), writers};
        for (int i = 0; i < 2; ++i) {
            ProtocolInfo p = device(*byLink[i]);
            p.deviceName = QString::fromLatin1(names[i]);
            p.commSetting1 = stations[i];
            links[i].protocols = {p};
            links[i].portIndex = ports.port[i] - 1;
            placeDisplayAndWriter(f, word, linkDeviceAddr(i, names[i], "D", 100, true), wordAt(i), wordWriterAt(i),
                                  kWrittenWord);
            placeDisplayAndWriter(f, bit, linkDeviceAddr(i, names[i], "M", 13, false), bitAt(i), bitWriterAt(i), 1);
        }
        f.window->m_pProjectSysData->dataTrans = {
            wordsEverySecond(linkDeviceAddr(0, names[0], "D", 30, true), linkDeviceAddr(1, "SOR", "D", 40, true), 2)};
        f.window->m_pProjectSysData->dataLogs = {historysim::everySecond(
            linkDeviceAddr(logLink, names[logLink], "D", 200, true), {QStringLiteral("T1")})};
        if (!writers)
            return;
        auto at = [&](int n, int length = 1) {
            PlcAddr a = linkDeviceAddr(logLink, names[logLink], "D", n, true);
            a.nLength = length;
            refreshAddrText(a);
            return a;
        };
        ProjectSysData &data = *f.window->m_pProjectSysData;
        data.recipes = {twoWordRecipe(at(kDamagedRecipe, 2), false)};
        ClockSetting &clock = data.clock;
        clock.bWriteToPLC = true;
        clock.write.nTriggerType = 1;
        clock.write.sAddr = at(kDamagedClockWrite);
        clock.write.sTriggerAddr = internalAddr(QStringLiteral("LB"), kClockWriteBit);
        clock.bReadFromPLC = true;
        clock.read.nTriggerType = 1;
        clock.read.nDataLen = 7;
        clock.read.sAddr = at(kDamagedClockRead);
        clock.read.sTriggerAddr = internalAddr(QStringLiteral("LB"), kClockReadBit);
        data.plcControl.bCtlSceneSwitch = true;
        data.plcControl.sSwitchSceneAddr = at(kDamagedControl);
        // The trend graph on D240 (with a history trend of its own log, put back after), and
        // the data group of D220 on.
        const auto logs = data.dataLogs;
        loggedcurves::placeOnWord(f, at(kDamagedTrend), [](QTrend &dialog) {
            auto *top = dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_Max"));
            top->setText(QString::number(kPlotTop));
            top->editingFinished();
        });
        data.dataLogs = logs;
        placeDataGroup(f, at(kDamagedGroup), false, QRectF(480, 220, 300, 100));
    });
}

struct TwoLinkCase {
    const char *name;
    int tessmarPort;  // the port of link 0; link 1 takes the other
    QSize panel;
};

void PrintTo(const TwoLinkCase &c, std::ostream *os)
{
    *os << c.name;
}

class TwoLinkOutage : public ::testing::TestWithParam<TwoLinkCase>
{
};

}  // namespace

// Both links in use: items on both devices, a timed transfer of two words every second from the
// Tessmar D30 to the Sorvik D40 and a data log on the Tessmar D200. Each peer in turn stops
// taking requests for 15 s, as a stopped program does: the other line keeps its own request
// rate (counted at its peer) while the outage lasts and after it; the silent link's notice comes,
// names that link alone and stays until it answers, whatever the other link's replies; then it
// goes. With both silent, the notice names each, and the one still silent after the other has
// answered.
TEST_P(TwoLinkOutage, ASilentLinkHoldsBackNoOtherLinkAndRaisesItsOwnNotice)
{
    const TwoLinkCase &c = GetParam();
    LinePeer peers[2] = {{"TES", c.tessmarPort, {}, {}}, {"SOR", 3 - c.tessmarPort, {}, {}}};
    const int stations[2] = {kTessmarStation, kSorvikStation};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(peers[i].line.ok());
        peers[i].slave = std::make_unique<ModbusSlave>(peers[i].line.peerPath(), stations[i]);
        ASSERT_TRUE(peers[i].slave->start()) << peers[i].slave->error();
    }
    ModbusSlave &tessmar = *peers[0].slave, &sorvik = *peers[1].slave;
    // Each device's place of D100 and M13.
    const int shownReg[2] = {40100, 100}, shownCoil[2] = {30013, 13};
    tessmar.setReg(shownReg[0], 1111);
    sorvik.setReg(shownReg[1], 2222);
    tessmar.setCoil(shownCoil[0], true);
    sorvik.setCoil(shownCoil[1], true);
    tessmar.setReg(40030, 0x0707);
    tessmar.setReg(40031, 0x2929);
    tessmar.setReg(40200, 77);

    SimWorkDir dir;
    OnlineRun run;
    ASSERT_TRUE(compiledTwoLinks(dir, c.panel, {peers[0].port, peers[1].port}));
    const LinePeer &onCom1 = peers[0].port == 1 ? peers[0] : peers[1];
    const LinePeer &onCom2 = peers[0].port == 2 ? peers[0] : peers[1];
    Com2Line com2(onCom2.line.simulatorPath());
    run.start(dir, onCom1.line.simulatorPath(), TVN_DRIVER_DIR, c.panel.width(), c.panel.height());

    auto showing = [&](int i, double value) { return shown(kShownWord, wordAt(i)) == value; };
    ASSERT_TRUE(waitFor([&] { return showing(0, 1111) && showing(1, 2222); }, 10000))
        << shown(kShownWord, wordAt(0)) << " " << shown(kShownWord, wordAt(1));
    ASSERT_TRUE(waitFor([&] { return sorvik.reg(40) == 0x0707 && sorvik.reg(41) == 0x2929; }, 8000))
        << "the transfer";
    ASSERT_TRUE(waitFor([] { return History_Count() >= 2; }, 8000)) << "the data log";

    // Windows long enough that a busy machine's stalls average out.
    constexpr double kWindow = 8.0;
    // A line held back by the silent one would wait out that link's time-outs (two tries of
    // 300 ms) for each request of its own: under two requests a second. Its own rate is some
    // thirty or forty, and the silent link takes nothing of it: the line keeps its rate when it
    // makes nine tenths of its requests before the outage.
    auto kept = [&](double before) { return kLineKept * before; };
    for (int silent = 0; silent < 2; ++silent) {
        const int other = 1 - silent;
        ModbusSlave &quiet = *peers[silent].slave, &going = *peers[other].slave;
        SCOPED_TRACE(std::string(peers[silent].device) + " on COM" + std::to_string(peers[silent].port) +
                     " silent");
        ASSERT_TRUE(waitFor([] { return !noticeUp() && CommError_Pending == 0; }, 10000));
        const double before = countOver(going, kWindow).rate;
        ASSERT_GT(before, 5.0) << "the other line's rate before the outage";

        quiet.pause();
        const auto lost = Clock::now();
        EXPECT_TRUE(waitFor([&] { return noticeUp() && noticeNames(peers[silent].port); }, 8000))
            << "no notice for the silent link";
        // From the notice to the outage's end: the other line at its rate, the notice up naming
        // the silent link alone.
        const double left = std::chrono::duration<double>(lost + std::chrono::seconds(15) - Clock::now()).count();
        const Window during = countOver(going, left > 4.0 ? left : 4.0, [&] {
            return noticeUp() && noticeNames(peers[silent].port) && !noticeNames(peers[other].port);
        });
        EXPECT_GE(during.rate, kept(before)) << "during the outage; before " << before;
        EXPECT_TRUE(during.held) << "the notice went or named the other link while the link was silent";

        quiet.resume();
        EXPECT_TRUE(waitFor([] { return !noticeUp() && CommError_Pending == 0; }, 10000))
            << "the notice stays after the link answers";
        const double after = countOver(going, kWindow).rate;
        EXPECT_GE(after, kept(before)) << "after the outage; before " << before;
        // The link that was silent reads again.
        const int reg = shownReg[silent];
        quiet.setReg(reg, uint16_t(quiet.reg(reg) + 1));
        EXPECT_TRUE(waitFor([&] { return showing(silent, quiet.reg(reg)); }, 8000))
            << "the silent link's display after the outage: " << shown(kShownWord, wordAt(silent));
    }

    // Both silent: the notice names COM1, the first of the two; the first to answer leaves the
    // other named.
    tessmar.pause();
    sorvik.pause();
    EXPECT_TRUE(waitFor([&] { return noticeUp() && CommError_Link == 3 && noticeNames(1) && !noticeNames(2); }, 10000))
        << "the notice names " << (MessageText ? MessageText : "");
    tessmar.resume();
    EXPECT_TRUE(waitFor([&] {
        return noticeUp() && noticeNames(peers[1].port) && !noticeNames(peers[0].port);
    }, 10000)) << "the notice names " << (MessageText ? MessageText : "");
    sorvik.resume();
    EXPECT_TRUE(waitFor([] { return !noticeUp() && CommError_Pending == 0; }, 10000));
    EXPECT_TRUE(run.stop());
    EXPECT_EQ(tessmar.foreignRequests(), 0);
    EXPECT_EQ(sorvik.foreignRequests(), 0);
}

// The first case is the seven-inch panel as a user set it up: link 0 moved to COM2.
INSTANTIATE_TEST_SUITE_P(PortOrders, TwoLinkOutage,
                         ::testing::Values(TwoLinkCase{"TessmarOnCom2_800x480", 2, QSize(800, 480)},
                                           TwoLinkCase{"TessmarOnCom1_480x272", 1, QSize(480, 272)}),
                         [](const ::testing::TestParamInfo<TwoLinkCase> &info) { return std::string(info.param.name); });

// ---- a damaged line ----------------------------------------------------------------------------

namespace {

// The Modbus places of the two devices: the Tessmar D n at register 40000 + n, the Sorvik D n at
// register n.
int dRegister(int linkIndex, int n)
{
    return linkIndex == 0 ? 40000 + n : n;
}

bool isWrite(uint8_t function)
{
    return function == 5 || function == 6 || function == 15 || function == 16;
}

// A rise of a trigger bit, once the step that watches it's step has seen it low.
void risingBit(int bit, const std::function<double()> &seen)
{
    Memory_WriteBit(uint32_t(bit), 0);
    waitFor([&] { return seen() == 0.0; }, 8000);
    Memory_WriteBit(uint32_t(bit), 1);
}

// A request kind of the two-link panel, on the link that sends it: the request the line picks
// for the damage, what makes the panel send it (none: it sends it by itself) and, for a write,
// that it has landed.
struct DamagedKind {
    const char *name;
    DamagingBridge::Pick pick;
    std::function<void()> send;
    std::function<bool()> landed;
    bool write = false;
    // Run once the link's readers are fresh again, with what the device held when its reply
    // was damaged and what it holds now.
    std::function<void(uint16_t, uint16_t)> again = {};
};

// A damaged reply costs a link one time-out at the most (two tries of 300 ms), or one
// dropped reply and the next read; the error pause is 1200 ticks of 2 ms; the log samples
// and the transfer runs once a second. A busy machine may double all of it.
constexpr int kDamagedFreshMs = 2 * (2 * 300 + 2400 + 1000 + 1000);

// What the device holds, with `v`, for the data group (D220 on, v + 1000 + i: no other reader's
// value) and the trend (D240).
uint16_t groupValue(uint16_t v, int i)
{
    return uint16_t(v + 1000 + i);
}

void holdGroupAndTrend(const std::function<void(int, uint16_t)> &setD, uint16_t v)
{
    for (int i = 0; i < kGroupValues; ++i)
        setD(kDamagedGroup + i, groupValue(v, i));
    setD(kDamagedTrend, v);
}

double trendNewest()
{
    const int trend = loggedcurves::itemOfKind(KIND_TREND);
    const int c = trend < 0 ? CURVE_NONE : Curve_FindIndex(trend);
    float v = -1.0f;
    if (c != CURVE_NONE)
        std::memcpy(&v, Curve_Samples[c][0], sizeof v);
    return v;
}

std::string groupText()
{
    std::string s;
    for (int i = 0; i < kGroupValues; ++i)
        s += std::to_string(DataGroupDisplay.values[i]) + " ";
    return s;
}

// The group shows what the device held with `v`, or at least no value that the device did not
// hold with `was` or `v` (or none yet).
bool groupShows(uint16_t v)
{
    for (int i = 0; i < kGroupValues; ++i)
        if (uint16_t(DataGroupDisplay.values[i]) != groupValue(v, i))
            return false;
    return true;
}

bool groupShowsNoStranger(uint16_t was, uint16_t v)
{
    for (int i = 0; i < kGroupValues; ++i) {
        const uint16_t shown = uint16_t(DataGroupDisplay.values[i]);
        if (shown != 0 && shown != groupValue(was, i) && shown != groupValue(v, i))
            return false;
    }
    return true;
}

// Every value the group shows at each look is none yet or what the device held in its place
// with one of the values held from `first` to the last.
class GroupWatch
{
public:
    explicit GroupWatch(uint16_t first) : m_first(first) {}
    void look(uint16_t last)
    {
        for (int i = 0; i < kGroupValues && m_stranger.empty(); ++i) {
            const uint16_t shown = uint16_t(DataGroupDisplay.values[i]);
            const int held = uint16_t(shown - groupValue(0, i));
            if (shown != 0 && (held < m_first || held > last))
                m_stranger = groupText();
        }
    }
    // What the group showed the first time it showed a value the device never held there.
    const std::string &stranger() const { return m_stranger; }

private:
    int m_first;
    std::string m_stranger;
};

void risingGroupTrigger()
{
    risingBit(kGroupTriggerBit, [] {
        const int k = DataGroup_FindItem();
        return k == DATA_GROUP_NONE ? -1.0 : Item_Attr[k].addr(300)->previous;
    });
}

// The data group's read of the log's device, read on a rise of its trigger: a damaged reply
// leaves no value in the group that the device did not hold, and the next rise reads what it
// holds now.
DamagedKind groupKind(DamagingBridge::Pick pick)
{
    return {"data-group read", std::move(pick), risingGroupTrigger, {}, false, [](uint16_t was, uint16_t now) {
                EXPECT_TRUE(groupShowsNoStranger(was, now)) << "after the damaged reply the group shows " << groupText()
                                                            << "; the device held " << groupValue(was, 0) << " on, then " << groupValue(now, 0);
                risingGroupTrigger();
                EXPECT_TRUE(waitFor([&] { return groupShows(now); }, kDamagedFreshMs))
                    << "the group shows " << groupText() << "; the device holds " << groupValue(now, 0) << " on";
            }};
}



std::vector<DamagedKind> damagedKinds(int link, int logLink, ModbusSlave &peer,
                                      const std::function<bool(uint16_t, double)> &shows)
{
    using R = DamagingBridge::Request;
    const int d100 = dRegister(link, 100);
    const int m13 = link == 0 ? 30013 : 13;
    auto wordWrite = [=, &peer] {
        peer.setReg(d100, 0);
        waitFor([&] { return shows(0, -1); }, 8000);
        tap(wordWriterAt(link).x(), wordWriterAt(link).y());
    };
    auto bitWrite = [=, &peer] {
        peer.setCoil(m13, false);
        waitFor([&] { return shows(uint16_t(-1), 0); }, 8000);
        tap(bitWriterAt(link).x(), bitWriterAt(link).y());
    };
    std::vector<DamagedKind> kinds = {
        {"screen word read", [=](const R &r) { return r.function == 3 && r.address == d100; }, {}, {}},
        {"screen bit read", [](const R &r) { return r.function == 1; }, {}, {}},
        {"word write", [=](const R &r) { return isWrite(r.function) && r.function != 5 && r.address == d100; },
         wordWrite, [=, &peer] { return peer.reg(d100) == kWrittenWord; }},
        {"bit write", [](const R &r) { return r.function == 5 || r.function == 15; }, bitWrite,
         [=, &peer] { return peer.coil(m13); }},
    };
    if (link == 0)
        kinds.push_back({"transfer read", [](const R &r) { return r.function == 3 && r.address == dRegister(0, 30); },
                         {}, {}});
    else
        kinds.push_back({"transfer write", [](const R &r) { return isWrite(r.function) && r.address == dRegister(1, 40); },
                         {}, {}});
    if (link != logLink)
        return kinds;
    auto at = [=](int n) { return dRegister(link, n); };
    kinds.push_back({"data-log sample", [=](const R &r) { return r.function == 3 && r.address == at(200); }, {}, {}});
    kinds.push_back({"PLC-control read", [=](const R &r) { return r.function == 3 && r.address == at(kDamagedControl); },
                     {}, {}});
    kinds.push_back({"recipe download", [=](const R &r) { return isWrite(r.function) && r.address == at(kDamagedRecipe); },
                     [=, &peer] {
                         peer.setReg(at(kDamagedRecipe), 0);
                         peer.setReg(at(kDamagedRecipe + 1), 0);
                         Recipe_TransferStep();
                     },
                     [=, &peer] {
                         return peer.reg(at(kDamagedRecipe)) == kRecipe[0] && peer.reg(at(kDamagedRecipe + 1)) == kRecipe[1];
                     }});
    kinds.push_back({"clock write", [=](const R &r) { return isWrite(r.function) && r.address == at(kDamagedClockWrite); },
                     [=, &peer] {
                         peer.setReg(at(kDamagedClockWrite), 0xFFFF);
                         risingBit(kClockWriteBit, [] { return double(PlcClock_Settings.prevWriteTrigger); });
                     },
                     [=, &peer] {
                         uint16_t panel[7];
                         Clock_PanelWords(panel);
                         return peer.reg(at(kDamagedClockWrite)) == panel[0];
                     }});
    kinds.push_back({"clock read", [=](const R &r) { return r.function == 3 && r.address == at(kDamagedClockRead); },
                     [=, &peer] {
                         for (int i = 0; i < 7; ++i)
                             peer.setReg(at(kDamagedClockRead + i), kPlcClock[i]);
                         risingBit(kClockReadBit, [] { return double(PlcClock_Settings.prevReadTrigger); });
                     },
                     {}});
    kinds.push_back({"trend read", [=](const R &r) { return r.function == 3 && r.address == at(kDamagedTrend); }, {}, {}});
    kinds.push_back(groupKind([=](const R &r) { return r.function == 3 && r.address == at(kDamagedGroup); }));
    return kinds;
}

struct DamagedLineCase {
    const char *name;
    int tessmarPort;  // the port of link 0; link 1 takes the other
    int logLink;      // the link the data log reads from
};

void PrintTo(const DamagedLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedLine : public ::testing::TestWithParam<DamagedLineCase>
{
};

// Notes whether the communication-error notice ever showed while it runs.
class NoticeWatch
{
public:
    NoticeWatch()
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                if (CommError_Pending != 0 || noticeUp())
                    m_seen = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~NoticeWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    bool seen() const { return m_seen; }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false}, m_seen{false};
};

// The two devices' lines, each damaging what it is told to, and their libmodbus slaves.
struct DamagedLines {
    DamagingBridge lines[2];
    std::unique_ptr<ModbusSlave> slaves[2];
    ::testing::AssertionResult start()
    {
        const int stations[2] = {kTessmarStation, kSorvikStation};
        for (int i = 0; i < 2; ++i) {
            if (!lines[i].ok())
                return ::testing::AssertionFailure() << "no line";
            slaves[i] = std::make_unique<ModbusSlave>(lines[i].peerPath(), stations[i]);
            if (!slaves[i]->start())
                return ::testing::AssertionFailure() << slaves[i]->error();
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

// One damaged reply stops nothing. On the two-link panel the line of each link in turn damages
// one reply of each of its request kinds in each way a line damages a reply; after each, every
// reader of that link shows what its device holds now and the data log takes it, well within
// the link's tries and its error pause; the other line keeps its rate meanwhile; and no notice
// comes, since a refused reply is dropped and a missing one is answered when it is sent again.
TEST_P(DamagedLine, EveryReaderOfTheLinkIsFreshAfterEachDamagedReply)
{
    const DamagedLineCase &c = GetParam();
    const int ports[2] = {c.tessmarPort, 3 - c.tessmarPort};
    DamagedLines damagedLines;
    ASSERT_TRUE(damagedLines.start());
    DamagingBridge (&lines)[2] = damagedLines.lines;
    std::unique_ptr<ModbusSlave> (&slaves)[2] = damagedLines.slaves;
    uint16_t next = 500;
    // What device i holds for its readers: D100 for the display, M13 for the lamp, D200 for the
    // log; and the Tessmar's D30 and D31 for the transfer, which both links carry.
    auto hold = [&](int i) {
        ++next;
        slaves[i]->setReg(dRegister(i, 100), next);
        slaves[i]->setCoil(i == 0 ? 30013 : 13, next % 2 != 0);
        slaves[i]->setReg(dRegister(i, 200), next);
        slaves[0]->setReg(dRegister(0, 30), next);
        slaves[0]->setReg(dRegister(0, 31), uint16_t(next + 1));
        holdGroupAndTrend([&](int n, uint16_t v) { slaves[c.logLink]->setReg(dRegister(c.logLink, n), v); }, next);
        return next;
    };
    // Every reader of link i shows what `v` put there: the display, the lamp, the log's newest
    // sample when it reads this link, and the transfer through both links.
    const Area d100{"D", "100", reg(0)}, m13{"M", "13", coil(0)};
    GroupWatch groupWatch(uint16_t(next + 1));
    auto fresh = [&](int i, uint16_t v) {
        groupWatch.look(next);
        if (shown(d100, wordAt(i)) != v || shown(m13, bitAt(i)) != double(v % 2))
            return false;
        if (c.logLink == i) {
            const uint32_t n = History_Count();
            if (n == 0 || History_ChannelValue(0, n - 1, 0) != v || trendNewest() != v)
                return false;
        }
        return slaves[1]->reg(dRegister(1, 40)) == v && slaves[1]->reg(dRegister(1, 41)) == uint16_t(v + 1);
    };
    auto state = [&](int i) {
        const uint32_t n = History_Count();
        return "display " + std::to_string(shown(d100, wordAt(i))) + ", lamp " + std::to_string(shown(m13, bitAt(i))) +
               ", log " + (n ? std::to_string(History_ChannelValue(0, n - 1, 0)) : std::string("empty")) +
               ", trend " + std::to_string(trendNewest()) + ", transfer " + std::to_string(slaves[1]->reg(dRegister(1, 40)));
    };
    for (int i = 0; i < 2; ++i)
        hold(i);

    SimWorkDir dir;
    OnlineRun run;
    ASSERT_TRUE(compiledTwoLinks(dir, QSize(800, 480), {ports[0], ports[1]}, true, c.logLink));
    const DamagingBridge &onCom1 = ports[0] == 1 ? lines[0] : lines[1];
    const DamagingBridge &onCom2 = ports[0] == 2 ? lines[0] : lines[1];
    Com2Line com2(onCom2.simulatorPath());
    run.start(dir, onCom1.simulatorPath(), TVN_DRIVER_DIR, 800, 480);
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);
    for (int i = 0; i < 2; ++i) {
        const uint16_t v = hold(i);
        ASSERT_TRUE(waitFor([&] { return fresh(i, v); }, 10000)) << state(i);
    }

    constexpr int kFreshMs = kDamagedFreshMs;
    for (int link = 0; link < 2; ++link) {
        const int other = 1 - link;
        SCOPED_TRACE(std::string(link == 0 ? "Tessmar" : "Sorvik") + " on COM" + std::to_string(ports[link]));
        ASSERT_TRUE(waitFor([] { return !noticeUp() && CommError_Pending == 0; }, 10000));
        const double before = countOver(*slaves[other], 8.0).rate;
        const int otherBefore = slaves[other]->requests();
        const auto from = Clock::now();
        NoticeWatch watch;
        auto shows = [&](uint16_t word, double bit) {
            return (word == uint16_t(-1) || shown(d100, wordAt(link)) == word) && (bit < 0 || shown(m13, bitAt(link)) == bit);
        };
        for (const DamagedKind &kind : damagedKinds(link, c.logLink, *slaves[link], shows)) {
            for (int d = 0; d < DamagingBridge::kDamages; ++d) {
                const auto how = DamagingBridge::Damage(d);
                SCOPED_TRACE(std::string(kind.name) + ", " + lines[link].name(how));
                lines[link].damageNext(kind.pick, how);
                if (kind.send)
                    kind.send();
                ASSERT_TRUE(waitFor([&] { return lines[link].damageDone(); }, 10000)) << "the request never came";
                if (kind.landed) {
                    EXPECT_TRUE(waitFor(kind.landed, kFreshMs)) << "the write never landed";
                    // A write whose reply did not come is sent again: the line has gone on to
                    // other requests once that is done.
                    EXPECT_TRUE(waitFor([&] { return !kind.pick(lines[link].lastRequest()); }, kFreshMs));
                }
                const uint16_t was = next, v = hold(link);
                EXPECT_TRUE(waitFor([&] { return fresh(link, v); }, kFreshMs)) << state(link) << ", the device holds " << v;
                if (kind.again)
                    kind.again(was, v);
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
        const double during = (slaves[other]->requests() - otherBefore) / seconds;
        EXPECT_GE(during, kLineKept * before) << "the other line's rate while this one was damaged; before " << before;
        EXPECT_FALSE(watch.seen()) << "a single damaged reply raised the notice";
    }
    EXPECT_EQ(groupWatch.stranger(), "") << "the data group showed a value its device never held there";
    EXPECT_TRUE(run.stop());
    EXPECT_EQ(slaves[0]->foreignRequests(), 0);
    EXPECT_EQ(slaves[1]->foreignRequests(), 0);
}

// Each device on each port, the data log on each link.
INSTANTIATE_TEST_SUITE_P(PortOrders, DamagedLine,
                         ::testing::Values(DamagedLineCase{"TessmarOnCom1_LogOnTessmar", 1, 0},
                                           DamagedLineCase{"TessmarOnCom1_LogOnSorvik", 1, 1},
                                           DamagedLineCase{"TessmarOnCom2_LogOnTessmar", 2, 0},
                                           DamagedLineCase{"TessmarOnCom2_LogOnSorvik", 2, 1}),
                         [](const ::testing::TestParamInfo<DamagedLineCase> &info) { return std::string(info.param.name); });

// ---- a damaged FX line -------------------------------------------------------------------------

namespace {

// An FX device of link 0 behind a damaging line of its protocol: the computer-link station 4,
// or the PLC on its programming port.
struct FxLineCase {
    const char *name;
    const char *driver;
    DamagingBridge::Framing framing;
    int fxPort;  // the port of link 0; the Sorvik takes the other
};

void PrintTo(const FxLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedFxLine : public ::testing::TestWithParam<FxLineCase>
{
};

// The PLC's memory as the readers and writers of the two-link panel use it, whichever fake PLC
// it is.
struct FxDevice {
    std::unique_ptr<FakePlcPeer> plc;
    std::function<uint16_t(int)> d;
    std::function<void(int, uint16_t)> setD;
    std::function<bool()> m13;
    std::function<void(bool)> setM13;
};

FxDevice fxDevice(DamagingBridge::Framing framing)
{
    FxDevice dev;
    if (framing == DamagingBridge::Framing::FxLink) {
        auto *plc = new FxLinkStation(kTessmarStation);
        dev.plc.reset(plc);
        dev.d = [plc](int n) { return plc->word("D", n); };
        dev.setD = [plc](int n, uint16_t v) { plc->setWord("D", n, v); };
        dev.m13 = [plc] { return plc->bit("M", 13); };
        dev.setM13 = [plc](bool on) { plc->setBit("M", 13, on); };
    } else {
        auto *plc = new FxPortPlc(framing == DamagingBridge::Framing::FxPort3U ? FxPortPlc::FX3U : FxPortPlc::FX2N);
        dev.plc.reset(plc);
        dev.d = [plc](int n) { return uint16_t(plc->word("D", n)); };
        dev.setD = [plc](int n, uint16_t v) { plc->setWord("D", n, v); };
        dev.m13 = [plc] { return plc->bit("M", 13); };
        dev.setM13 = [plc](bool on) { plc->setBit("M", 13, on); };
    }
    return dev;
}

// The request kinds of the FX link, which carries every reader and writer of the panel's link 0
// and the features a project has once: each picked by the device it starts at.
std::vector<DamagedKind> fxDamagedKinds(FxDevice &plc, const std::function<bool(uint16_t, double)> &shows)
{
    using R = DamagingBridge::Request;
    auto readOf = [](char area, int element) {
        return [=](const R &r) { return !r.write && r.area == area && (element < 0 || r.element == element); };
    };
    auto writeOf = [](char area, int element) {
        return [=](const R &r) { return r.write && r.area == area && (element < 0 || r.element == element); };
    };
    return {
        {"screen word read", readOf('D', 100), {}, {}},
        {"screen bit read", readOf('M', -1), {}, {}},
        {"word write", writeOf('D', 100),
         [&plc, shows] {
             plc.setD(100, 0);
             waitFor([&] { return shows(0, -1); }, 8000);
             tap(wordWriterAt(0).x(), wordWriterAt(0).y());
         },
         [&plc] { return plc.d(100) == kWrittenWord; }, true},
        {"bit write", writeOf('M', 13),
         [&plc, shows] {
             plc.setM13(false);
             waitFor([&] { return shows(uint16_t(-1), 0); }, 8000);
             tap(bitWriterAt(0).x(), bitWriterAt(0).y());
         },
         [&plc] { return plc.m13(); }, true},
        {"transfer read", readOf('D', 30), {}, {}},
        {"data-log sample", readOf('D', 200), {}, {}},
        {"PLC-control read", readOf('D', kDamagedControl), {}, {}},
        {"recipe download", writeOf('D', kDamagedRecipe),
         [&plc] {
             plc.setD(kDamagedRecipe, 0);
             plc.setD(kDamagedRecipe + 1, 0);
             Recipe_TransferStep();
         },
         [&plc] { return plc.d(kDamagedRecipe) == kRecipe[0] && plc.d(kDamagedRecipe + 1) == kRecipe[1]; }, true},
        {"clock write", writeOf('D', kDamagedClockWrite),
         [&plc] {
             plc.setD(kDamagedClockWrite, 0xFFFF);
             risingBit(kClockWriteBit, [] { return double(PlcClock_Settings.prevWriteTrigger); });
         },
         [&plc] {
             uint16_t panel[7];
             Clock_PanelWords(panel);
             return plc.d(kDamagedClockWrite) == panel[0];
         },
         true},
        {"clock read", readOf('D', kDamagedClockRead),
         [&plc] {
             for (int i = 0; i < 7; ++i)
                 plc.setD(kDamagedClockRead + i, kPlcClock[i]);
             risingBit(kClockReadBit, [] { return double(PlcClock_Settings.prevReadTrigger); });
         },
         {}},
        {"trend read", readOf('D', kDamagedTrend), {}, {}},
        groupKind(readOf('D', kDamagedGroup)),
    };
}

}  // namespace

// The same for the FX drivers: the two-link panel with an FX device on link 0, on each port,
// its line damaging one reply of each request kind in each way its protocol can carry (no sum
// on an acknowledgement, no station on the programming port). After each, every reader of the
// FX link shows what the PLC holds now and the log takes it, the Sorvik line keeps its rate,
// and no notice comes.
TEST_P(DamagedFxLine, EveryReaderOfTheLinkIsFreshAfterEachDamagedReply)
{
    const FxLineCase &c = GetParam();
    const int ports[2] = {c.fxPort, 3 - c.fxPort};
    DamagingBridge fxLine(c.framing), sorvikLine;
    ASSERT_TRUE(fxLine.ok() && sorvikLine.ok());
    FxDevice plc = fxDevice(c.framing);
    plc.plc->start(fxLine.peerFd());
    ModbusSlave sorvik(sorvikLine.peerPath(), kSorvikStation);
    ASSERT_TRUE(sorvik.start()) << sorvik.error();
    uint16_t next = 500;
    auto hold = [&] {
        ++next;
        plc.setD(100, next);
        plc.setM13(next % 2 != 0);
        plc.setD(200, next);
        plc.setD(30, next);
        plc.setD(31, uint16_t(next + 1));
        holdGroupAndTrend(plc.setD, next);
        return next;
    };
    const Area d100{"D", "100", reg(0)}, m13{"M", "13", coil(0)};
    GroupWatch groupWatch(uint16_t(next + 1));
    auto fresh = [&](uint16_t v) {
        groupWatch.look(next);
        if (shown(d100, wordAt(0)) != v || shown(m13, bitAt(0)) != double(v % 2))
            return false;
        const uint32_t n = History_Count();
        if (n == 0 || History_ChannelValue(0, n - 1, 0) != v || trendNewest() != v)
            return false;
        return sorvik.reg(40) == v && sorvik.reg(41) == uint16_t(v + 1);
    };
    auto state = [&] {
        const uint32_t n = History_Count();
        return "display " + std::to_string(shown(d100, wordAt(0))) + ", lamp " + std::to_string(shown(m13, bitAt(0))) +
               ", log " + (n ? std::to_string(History_ChannelValue(0, n - 1, 0)) : std::string("empty")) +
               ", trend " + std::to_string(trendNewest()) + ", transfer " + std::to_string(sorvik.reg(40));
    };
    hold();

    SimWorkDir dir;
    OnlineRun run;
    ASSERT_TRUE(compiledTwoLinks(dir, QSize(800, 480), {ports[0], ports[1]}, true, 0, c.driver));
    const DamagingBridge &onCom1 = ports[0] == 1 ? fxLine : sorvikLine;
    const DamagingBridge &onCom2 = ports[0] == 2 ? fxLine : sorvikLine;
    Com2Line com2(onCom2.simulatorPath());
    run.start(dir, onCom1.simulatorPath(), TVN_DRIVER_DIR, 800, 480);
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);
    {
        const uint16_t v = hold();
        ASSERT_TRUE(waitFor([&] { return fresh(v); }, 10000)) << state();
    }

    constexpr int kFreshMs = kDamagedFreshMs;
    ASSERT_TRUE(waitFor([] { return !noticeUp() && CommError_Pending == 0; }, 10000));
    const double before = countOver(sorvik, 8.0).rate;
    const int otherBefore = sorvik.requests();
    const auto from = Clock::now();
    NoticeWatch watch;
    auto shows = [&](uint16_t word, double bit) {
        return (word == uint16_t(-1) || shown(d100, wordAt(0)) == word) && (bit < 0 || shown(m13, bitAt(0)) == bit);
    };
    for (const DamagedKind &kind : fxDamagedKinds(plc, shows)) {
        for (int d = 0; d < DamagingBridge::kDamages; ++d) {
            const auto how = DamagingBridge::Damage(d);
            if (!fxLine.carries(how, kind.write))
                continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + fxLine.name(how));
            fxLine.damageNext(kind.pick, how);
            if (kind.send)
                kind.send();
            ASSERT_TRUE(waitFor([&] { return fxLine.damageDone(); }, 10000)) << "the request never came";
            if (kind.landed) {
                EXPECT_TRUE(waitFor(kind.landed, kFreshMs)) << "the write never landed";
                EXPECT_TRUE(waitFor([&] { return !kind.pick(fxLine.lastRequest()); }, kFreshMs));
            }
            const uint16_t was = next, v = hold();
            EXPECT_TRUE(waitFor([&] { return fresh(v); }, kFreshMs)) << state() << ", the PLC holds " << v;
            if (kind.again)
                kind.again(was, v);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    const double during = (sorvik.requests() - otherBefore) / seconds;
    EXPECT_GE(during, kLineKept * before) << "the Sorvik line's rate while the FX line was damaged; before " << before;
    EXPECT_FALSE(watch.seen()) << "a single damaged reply raised the notice";
    EXPECT_EQ(groupWatch.stranger(), "") << "the data group showed a value its device never held there";
    EXPECT_TRUE(run.stop());
    plc.plc->stop();
    EXPECT_EQ(sorvik.foreignRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PortOrders, DamagedFxLine,
    ::testing::Values(FxLineCase{"PellinoreOnCom1", "Pellinore", DamagingBridge::Framing::FxLink, 1},
                      FxLineCase{"PellinoreOnCom2", "Pellinore", DamagingBridge::Framing::FxLink, 2},
                      FxLineCase{"QuillonOnCom1", "Quillon", DamagingBridge::Framing::FxPort3U, 1},
                      FxLineCase{"QuillonOnCom2", "Quillon", DamagingBridge::Framing::FxPort3U, 2},
                      FxLineCase{"RastrelOnCom1", "Rastrel", DamagingBridge::Framing::FxPort2N, 1},
                      FxLineCase{"RastrelOnCom2", "Rastrel", DamagingBridge::Framing::FxPort2N, 2}),
    [](const ::testing::TestParamInfo<FxLineCase> &info) { return std::string(info.param.name); });

// Run by hand (--gtest_also_run_disabled_tests): the 800x480 two-link panel, the Tessmar on
// COM2, against lines that damage one reply in fifty, the kinds of damage in turn, for two
// minutes. Prints each line's rate before and during, the replies damaged, the log's samples
// against the seconds and the looks at which a display was not fresh.
TEST(DamagedLineSoak, DISABLED_OneReplyInFiftyDamagedForTwoMinutes)
{
    const int ports[2] = {2, 1};
    DamagedLines damagedLines;
    ASSERT_TRUE(damagedLines.start());
    DamagingBridge (&lines)[2] = damagedLines.lines;
    std::unique_ptr<ModbusSlave> (&slaves)[2] = damagedLines.slaves;
    SimWorkDir dir;
    OnlineRun run;
    ASSERT_TRUE(compiledTwoLinks(dir, QSize(800, 480), {ports[0], ports[1]}));
    Com2Line com2(lines[0].simulatorPath());
    run.start(dir, lines[1].simulatorPath(), TVN_DRIVER_DIR, 800, 480);
    const Area d100{"D", "100", reg(0)};
    uint16_t v = 100;
    auto hold = [&] {
        ++v;
        for (int i = 0; i < 2; ++i)
            slaves[i]->setReg(dRegister(i, 100), v);
        slaves[0]->setReg(dRegister(0, 200), v);
        slaves[0]->setReg(dRegister(0, 30), v);
        slaves[0]->setReg(dRegister(0, 31), uint16_t(v + 1));
    };
    auto fresh = [&] {
        const uint32_t n = History_Count();
        return shown(d100, wordAt(0)) == v && shown(d100, wordAt(1)) == v && n > 0 &&
               History_ChannelValue(0, n - 1, 0) == v && slaves[1]->reg(dRegister(1, 40)) == v;
    };
    hold();
    ASSERT_TRUE(waitFor(fresh, 10000));
    double before[2];
    {
        const int r0 = slaves[0]->requests(), r1 = slaves[1]->requests();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        before[0] = (slaves[0]->requests() - r0) / 10.0;
        before[1] = (slaves[1]->requests() - r1) / 10.0;
    }
    for (DamagingBridge &l : lines)
        l.damageEvery(50);
    const int r[2] = {slaves[0]->requests(), slaves[1]->requests()};
    const uint32_t samples = History_Count();
    const auto from = Clock::now();
    int stale = 0, looks = 0;
    NoticeWatch watch;
    while (Clock::now() - from < std::chrono::seconds(120)) {
        hold();
        // Each value is shown everywhere within the time a damaged reply may cost a link.
        ++looks;
        if (!waitFor(fresh, 5000))
            ++stale;
        std::this_thread::sleep_until(from + std::chrono::seconds(2 * looks));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    const double during[2] = {(slaves[0]->requests() - r[0]) / seconds, (slaves[1]->requests() - r[1]) / seconds};
    const uint32_t taken = History_Count() - samples;
    std::printf("Tessmar line (COM2): %.1f requests/s before, %.1f during, %d replies damaged\n", before[0], during[0],
                lines[0].damaged());
    std::printf("Sorvik line (COM1): %.1f requests/s before, %.1f during, %d replies damaged\n", before[1], during[1],
                lines[1].damaged());
    std::printf("data log: %u samples in %.1f s; %d of %d looks not fresh; notice %s\n", taken, seconds, stale, looks,
                watch.seen() ? "shown" : "never shown");
    // A reply that never comes whole is known only by its time-out: the line waits that out for
    // each of them and keeps its rate for the rest of the time.
    for (int i = 0; i < 2; ++i) {
        using D = DamagingBridge::Damage;
        const int missing = lines[i].damaged(D::CutShort) + lines[i].damaged(D::TooLong) +
                            lines[i].damaged(D::Exception) + lines[i].damaged(D::Noise);
        const double waited = missing * 0.3;
        std::printf("line %d: %d replies waited out, %.1f s; %.1f requests/s in the rest of the time\n", i, missing,
                    waited, during[i] * seconds / (seconds - waited));
        EXPECT_GE(during[i] * seconds / (seconds - waited), kLineKept * before[i]);
    }
    EXPECT_EQ(stale, 0);
    EXPECT_GE(double(taken), seconds - 2.0);
    EXPECT_FALSE(watch.seen());
    EXPECT_TRUE(run.stop());
}

// ---- the 32-bit N registers of the Tessmar map -------------------------------------------------

namespace {

// A Modbus slave of four-byte registers on a pseudo-terminal, as the devices of the Tessmar map
// answer their N area: one 32-bit value a register, numbered by its Modbus address.
class WideRegisterPeer : public Peer
{
public:
    bool open()
    {
        if (!m_pty.isOpen())
            return false;
        m_slave.start(m_pty.masterFd());
        return true;
    }
    ~WideRegisterPeer() override { m_slave.stop(); }
    std::string simulatorPath() const override { return m_pty.slavePath(); }
    void silence() override { m_slave.stop(); }
    bool resume() override
    {
        m_slave.start(m_pty.masterFd());
        return true;
    }
    // The register of element `element` of N.
    uint32_t reg(int element) { return m_slave.registerAt(60000 + element); }
    void setReg(int element, uint32_t v) { m_slave.setRegister(60000 + element, v); }
    int refusedReads() const { return m_slave.refusedReads(); }

protected:
    bool bit(const std::string &, int) override { return false; }
    void setBit(const std::string &, int, bool) override {}
    uint16_t word(const std::string &, int) override { return 0; }
    void setWord(const std::string &, int, uint16_t) override {}
    uint32_t longWord(const std::string &, int n) override { return m_slave.registerAt(n); }
    void setLongWord(const std::string &, int n, uint32_t v) override { m_slave.setRegister(n, v); }

private:
    PtyPair m_pty;
    WideRegisterSlave m_slave{1};
};

// What the peer holds in element e of N: every byte e - 199, so that a value shows its own
// register whatever its byte order, and a neighbour's value differs.
uint32_t wideHeld(int element)
{
    return 0x01010101u * uint32_t(element - 199);
}

// The cell's register as the user types it.
Area wideArea(const std::string &number, int element)
{
    return Area{"32CV", number.c_str(), Place{Place::Long, "reg", 60000 + element}};
}

// The data log of the wide cells: a 32-bit, a 16-bit and a 32-bit channel, each its own element.
constexpr int kWideLogChannels = 3;
constexpr int kWideLogTypes[kWideLogChannels] = {1, 0, 1};  // unsigned 32, unsigned 16, unsigned 32
constexpr int kWideTrendChannels = 2;

// A cell's recipe: none, of 32-bit values, of 16-bit ones.
enum class WideRecipe { None, Wide, Narrow };

// A cell's peer: where its element e lies, and what the element holds for a panel value.
struct WideTarget {
    Peer &peer;
    std::function<Place(int)> place;
    std::function<uint32_t(uint32_t)> registerOf;
    WideRecipe recipe;
};

// The recipe of the wide cells: kWideRecipeValues 32-bit values from the register
// kWideRecipeOffset on, each its own register.
constexpr int kWideRecipeOffset = 5;
constexpr int kWideRecipeValues = 3;

uint32_t wideRecipeValue(int i)
{
    return 0x0A0B0C01u + 0x00010101u * uint32_t(i);
}

// The register that holds a panel value: its first word on the line is the value's low word, as
// the writes and transfers of the area send it.
uint32_t wideRegisterOf(uint32_t value)
{
    return value << 16 | value >> 16;
}

// A cell's recipe: 32-bit values, or 16-bit ones, each still a register of its own.
uint32_t wideRecipeValue(int i, bool narrow)
{
    return narrow ? uint16_t(wideRecipeValue(i)) : wideRecipeValue(i);
}

RecipeInfo wideRecipe(const PlcAddr &at, bool narrow)
{
    RecipeInfo recipe = twoWordRecipe(at, !narrow);
    recipe.nRecipeLen = kWideRecipeValues;
    QStringList row;
    for (int i = 0; i < kWideRecipeValues; ++i)
        row << QString::number(wideRecipeValue(i, narrow));
    recipe.sRecipeRows = {row};
    return recipe;
}

// From the area's element of N: its display and a switch that writes a 32-bit constant to it, a
// data group of kGroupValues values, a trend of two 32-bit channels, a data log of the channels
// above, a transfer of the two registers two on into internal memory every period and one of
// internal memory into the register three on when a bit rises.
void buildWideProject(CompileFixture &f, const Driver &d, const Area &area, WideRecipe recipe)
{
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文")};
    wire(f, d, kAloneOnCom1);
    const PlcAddr at = areaAddr(area, 2);
    loggedcurves::placeOnWord(f, at, [](QTrend &dialog) {
        dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(3);
        dialog.m_pGenDlg->findChild<QSpinBox *>(QStringLiteral("spinCount"))->setValue(kWideTrendChannels);
        auto *channel = dialog.m_pGenDlg->findChild<QComboBox *>(QStringLiteral("CB_CurrentValue"));
        for (int j = 0; j < kWideTrendChannels; ++j) {
            channel->setCurrentIndex(j);
            auto *top = dialog.m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_Max"));
            top->setText(QStringLiteral("2000000000"));
            top->editingFinished();
        }
    });
    if (::testing::Test::HasFatalFailure())
        return;
    DataLogGroup &log = f.window->m_pProjectSysData->dataLogs[0];
    log.channels.clear();
    for (int i = 0; i < kWideLogChannels; ++i) {
        HisdatalogData c;
        c.sAddrName = QStringLiteral("T%1").arg(i + 1);
        c.nDataType = kWideLogTypes[i];
        log.channels.append(c);
    }
    log.nSampleLen = kWideLogChannels;
    if (recipe != WideRecipe::None)
        f.window->m_pProjectSysData->recipes = {wideRecipe(shiftedAddr(at, kWideRecipeOffset), recipe == WideRecipe::Narrow)};
    placeDisplayAndWriter(f, area, at, QPoint(kLampX, kLampY), QPoint(kWriterX, kWriterY),
                          uint32_t(kWrittenPair));
    placeDataGroup(f, at, true);
    if (::testing::Test::HasFatalFailure())
        return;
    DataTransProperty in, out;
    for (DataTransProperty *t : {&in, &out}) {
        t->nDataType = 2;
        t->nDataLen = 1;
        t->nTriggerType = 0;
        t->nTimeInterval = kTransferPeriod;
    }
    out.nTriggerType = 1;
    out.sTriggerAddr = internalAddr(QStringLiteral("LB"), kTriggerBit);
    in.nDataLen = 2;
    in.sSrcAddr = shiftedAddr(at, 2);
    in.sDestAddr = internalAddr(QStringLiteral("LW"), kSourceWord);
    in.sDestAddr.nLength = 4;
    out.sSrcAddr = internalAddr(QStringLiteral("LW"), kSinkWord);
    out.sSrcAddr.nLength = 2;
    out.sDestAddr = shiftedAddr(at, 3);
    f.window->m_pProjectSysData->dataTrans = {in, out};
}

struct WideCell {
    int first;          // the element of N the cell's readers start at
    bool narrowRecipe;  // its recipe of 16-bit values
};

void PrintTo(const WideCell &c, std::ostream *os)
{
    *os << "N" << c.first << (c.narrowRecipe ? ", 16-bit recipe" : ", 32-bit recipe");
}

class TessmarWideRegisters : public ::testing::TestWithParam<WideCell>
{
};

} // namespace

namespace {

// The readers and writers of buildWideProject from element `first` of the area on, against a
// peer whose element e is at `place(e)` and holds a panel value v as `registerOf(v)`: the data
// group, the data log and the trend read from where the driver serves the area, each value its
// own element's; the display shows its element; the transfers carry one element a 32-bit
// value, into internal memory and out of it; the switch's 32-bit write and the recipe reach
// their own elements alone.
void checkWideCell(const Driver &d, const Area &area, int first, const WideTarget &t)
{
    const bool narrow = t.recipe == WideRecipe::Narrow;
    auto reg = [&](int e) { return t.peer.get(t.place(e)); };
    auto setReg = [&](int e, uint32_t v) { t.peer.set(t.place(e), v); };
    for (int e = first - 5; e <= first + 15; ++e)
        setReg(e, wideHeld(e));
    WiredRun run(kAloneOnCom1, t.peer);
    ASSERT_TRUE(run.linesOk());
    ASSERT_TRUE(compiled(run.dir(), [&](CompileFixture &f) { buildWideProject(f, d, area, t.recipe); }));
    run.start();

    EXPECT_TRUE(waitFor([&] { return shown(area) == double(wideHeld(first)); }, 8000))
        << "the display shows " << shown(area) << ", the register holds " << wideHeld(first);

    risingGroupTrigger(); // once the group has seen its trigger low, or the rise is not one
    auto group = [&] {
        std::string s;
        for (int i = 0; i < kGroupValues; ++i)
            if (uint16_t(DataGroupDisplay.values[i]) != uint16_t(wideHeld(first + i)))
                s += " " + std::to_string(i) + ":" + std::to_string(DataGroupDisplay.values[i]);
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return group().empty(); }, 8000)) << "data group values not their own:" << group();

    // The data log: each channel its own register, a 16-bit one its register's low half.
    auto logged = [&] {
        if (History_Count() == 0)
            return std::string("no sample");
        std::string s;
        int offset = 0;
        for (int i = 0; i < kWideLogChannels; ++i) {
            const bool wide = kWideLogTypes[i] == 1;
            const double held = wide ? double(wideHeld(first + i)) : double(uint16_t(wideHeld(first + i)));
            const double v = History_ChannelValue(i, History_Count() - 1, offset);
            if (v != held)
                s += " " + std::to_string(i) + ":" + std::to_string(v);
            offset += wide ? 4 : 2;
        }
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return logged().empty(); }, 8000)) << "data log channels not their own:" << logged();

    // The recipe download: each value its own register, the registers around it untouched; the
    // upload: each register its own value in the group's buffer.
    if (t.recipe != WideRecipe::None) {
    Recipe_TransferStep();
    auto downloaded = [&] {
        std::string s;
        for (int i = -1; i <= kWideRecipeValues; ++i) {
            const int e = first + kWideRecipeOffset + i;
            const bool ours = i >= 0 && i < kWideRecipeValues;
            const uint32_t want = ours ? t.registerOf(wideRecipeValue(i, narrow)) : wideHeld(e);
            if (reg(e) != want)
                s += " N" + std::to_string(e) + ":" + std::to_string(reg(e));
        }
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return downloaded().empty(); }, 8000)) << "recipe download:" << downloaded();
    auto up = [&](int i) { return narrow ? 0x5060u + uint32_t(i) : 0x30405060u + uint32_t(i); };
    for (int i = 0; i < kWideRecipeValues; ++i)
        setReg(first + kWideRecipeOffset + i, t.registerOf(up(i)));
    Recipe_RequestUpload();
    auto uploaded = [&] {
        std::string s;
        for (int i = 0; i < kWideRecipeValues; ++i) {
            const uint32_t at = Recipe_BufferStart() + uint32_t(narrow ? i : 2 * i);
            const uint32_t v = narrow ? Memory_ReadWord('Z', at)
                                      : Memory_ReadWord('Z', at) | uint32_t(Memory_ReadWord('Z', at + 1)) << 16;
            if (v != up(i))
                s += " " + std::to_string(i) + ":" + std::to_string(v);
        }
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return uploaded().empty(); }, 8000)) << "recipe upload:" << uploaded();
    }

    // The trend: the newest sample of each channel is its own register's value.
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);
    const int trend = loggedcurves::itemOfKind(KIND_TREND);
    const int c = trend < 0 ? CURVE_NONE : Curve_FindIndex(trend);
    ASSERT_NE(c, CURVE_NONE) << "trend";
    auto trended = [&] {
        std::string s;
        for (int j = 0; j < kWideTrendChannels; ++j) {
            float v = -1.0f;
            std::memcpy(&v, Curve_Samples[c][j], sizeof v);
            if (v != float(wideHeld(first + j)))
                s += " " + std::to_string(j) + ":" + std::to_string(v);
        }
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return trended().empty(); }, 8000)) << "trend channels not their own:" << trended();

    auto received = [](int v) {
        return Memory_ReadWord('W', kSourceWord + 2 * v) | uint32_t(Memory_ReadWord('W', kSourceWord + 2 * v + 1)) << 16;
    };
    EXPECT_TRUE(waitFor([&] { return received(0) == wideHeld(first + 2) && received(1) == wideHeld(first + 3); }, 8000))
        << std::hex << "the transfer brought " << received(0) << " " << received(1);

    Memory_WriteWord('W', kSinkWord, 0x1111);
    Memory_WriteWord('W', kSinkWord + 1, 0x2222);
    Memory_WriteBit(kTriggerBit, 1);
    EXPECT_TRUE(waitFor([&] { return reg(first + 3) == t.registerOf(0x22221111u); }, 8000))
        << std::hex << "the transfer wrote " << reg(first + 3);
    EXPECT_EQ(reg(first + 4), wideHeld(first + 4)) << "the register after the transfer's is not written";

    tap(kWriterX, kWriterY);
    EXPECT_TRUE(waitFor([&] { return shown(area) == double(uint32_t(kWrittenPair)); }, 8000))
        << "after the write the display shows " << shown(area);
    EXPECT_EQ(reg(first - 1), wideHeld(first - 1)) << "the register before is not written";
    EXPECT_EQ(reg(first + 1), wideHeld(first + 1)) << "the register after is not written";
    run.stop();
}

} // namespace

// Readers and writers on the 32-bit N registers from N200 to N255, the project compiled by the
// real main window and compile, against a slave of four-byte registers: the data group reads
// from where the driver serves the area and each of its values is its own register's (the last
// ones too, above N232, where the driver asks the device for one register fewer than its count);
// the display shows its register; the transfers carry one register a 32-bit value, into internal
// memory and out of it, low word first; the switch's 32-bit write reaches its register alone.
TEST_P(TessmarWideRegisters, DataGroupsTransfersAndWritesReachTheirOwnRegisters)
{
    const int first = GetParam().first;
    const std::string number = std::to_string(first);
    const Area area = wideArea(number, first);
    SCOPED_TRACE("N" + number);
    const Driver &d = drivers().front();
    ASSERT_STREQ(d.name, "Tessmar");
    WideRegisterPeer peer;
    ASSERT_TRUE(peer.open());
    checkWideCell(d, area, first,
                  WideTarget{peer, [](int e) { return Place{Place::Long, "reg", 60000 + e}; }, wideRegisterOf,
                             GetParam().narrowRecipe ? WideRecipe::Narrow : WideRecipe::Wide});
    EXPECT_EQ(peer.refusedReads(), 0);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheArea, TessmarWideRegisters,
                         ::testing::Values(WideCell{200, false}, WideCell{233, true}, WideCell{240, false},
                                           WideCell{246, true}),
                         [](const ::testing::TestParamInfo<WideCell> &info) {
                             return "N" + std::to_string(info.param.first) +
                                    (info.param.narrowRecipe ? "_16bitRecipe" : "_32bitRecipe");
                         });

// ---- the 32-bit counters of the FX links --------------------------------------------------------

namespace {

struct FxCounterCell {
    const char *driver;
    const char *device;  // the peer's name of the 32-bit counters
    int first;
};

void PrintTo(const FxCounterCell &c, std::ostream *os)
{
    *os << c.driver << " 32CV" << c.first;
}

class FxThirtyTwoBitCounters : public ::testing::TestWithParam<FxCounterCell>
{
};

} // namespace

// The readers and writers of the wide cells on the 32-bit counters of the programming port and
// of the computer link, each counter one element of 32 bits.
TEST_P(FxThirtyTwoBitCounters, EveryReaderAndWriterReachesItsOwnCounter)
{
    const FxCounterCell cell = GetParam();
    const std::string number = std::to_string(cell.first);
    const Area area{"32CV", number.c_str(), fxLong(cell.device, cell.first)};
    const auto found = std::find_if(drivers().begin(), drivers().end(),
                                    [&](const Driver &d) { return std::strcmp(d.name, cell.driver) == 0; });
    ASSERT_NE(found, drivers().end());
    std::unique_ptr<Peer> peer = found->peer();
    ASSERT_NE(peer, nullptr);
    const std::string device = cell.device;
    checkWideCell(*found, area, cell.first,
                  WideTarget{*peer, [device](int e) { return Place{Place::Long, device.c_str(), e}; },
                             [](uint32_t v) { return v; }, WideRecipe::None});
}

INSTANTIATE_TEST_SUITE_P(Counters, FxThirtyTwoBitCounters,
                         ::testing::Values(FxCounterCell{"Quillon", "CV32", 213}, FxCounterCell{"Quillon", "CV32", 240},
                                           FxCounterCell{"Rastrel", "CV32", 213}, FxCounterCell{"Rastrel", "CV32", 240},
                                           FxCounterCell{"Pellinore", "CN", 213}, FxCounterCell{"Pellinore", "CN", 240}),
                         [](const ::testing::TestParamInfo<FxCounterCell> &info) {
                             return std::string(info.param.driver) + "_" + std::to_string(info.param.first);
                         });

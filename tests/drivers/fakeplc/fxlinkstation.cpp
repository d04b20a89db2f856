/*
 * Plays the station's end of the link: receive() gathers bytes in m_pending until the command and
 * count fields show that the frame is complete, then handle() checks it, works on the device
 * memory and ends in answer() or refuse(). Bits are stored one to a byte and words in vectors
 * keyed by device name, with the counters from 200 up apart in m_longCounters. handle() and the
 * bit and word accessors take m_lock, so bitCell() and wordDevice() take no lock themselves and
 * rely on the caller holding it.
 */
#include "fxlinkstation.h"

namespace {

enum : uint8_t { STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15 };

// Error codes of a NAK reply.
const char *const kSumError = "02";
const char *const kProtocolError = "03";
const char *const kCharacterAreaError = "06";

bool isOctalDevice(const std::string &device)
{
    return device == "X" || device == "Y";
}

// Adds the bytes from `from` up to but not including `to` and keeps the low eight bits: the
// characters 05FFWR add up to 0x19A, which gives 0x9A.
uint8_t sum(const PlcBytes &bytes, size_t from, size_t to)
{
    unsigned s = 0;
    for (size_t i = from; i < to; ++i)
        s += bytes[i];
    return uint8_t(s);
}

// Device field: one letter and four digits, two letters and three, or (QR) one letter and
// six; X and Y numbers are octal. Returns the element index or -1.
long parseDevice(const uint8_t *field, size_t length, std::string &name)
{
    // The second character decides the split: "D0100" is D and 0100, "TN010" is TN and 010.
    const size_t letters = (field[1] >= 'A' && field[1] <= 'Z') ? 2 : 1;
    name.assign(reinterpret_cast<const char *>(field), letters);
    const int base = isOctalDevice(name) ? 8 : 10;
    long value = 0;
    for (size_t i = letters; i < length; ++i) {
        const int d = field[i] - '0';
        if (d < 0 || d >= base)
            return -1;
        // X0017 gives 1 * 8 + 7 = 15, while D0017 gives 17; an 8 or 9 in an X or Y number has
        // already returned -1.
        value = value * base + d;
    }
    return value;
}

} // namespace

FxLinkStation::FxLinkStation(int station) : m_station(station), m_longCounters(56, 0)
{
    // These sizes are the limits that bitCell() and wordDevice() check against, so they alone
    // decide which numbers are served.
    m_bits["X"].resize(512); // X0..X777
    m_bits["Y"].resize(512);
    m_bits["M"].resize(10000);
    m_bits["S"].resize(1000);
    m_bits["TS"].resize(512);
    m_bits["CS"].resize(256);
    m_words["D"].resize(10000);
    m_words["TN"].resize(512);
    // Stops at CN199: CN200 to CN255 are the 56 elements of m_longCounters, at number - 200.
    m_words["CN"].resize(200);
    m_words["R"].resize(32768);
}

FxLinkStation::~FxLinkStation()
{
    // The serving thread calls receive(), which uses members that are destroyed before the base
    // destructor runs, so serving has to end here.
    stop();
}

// Takes an element index, already converted from octal for X and Y. An unknown device or an index
// outside its vector gives null.
uint8_t *FxLinkStation::bitCell(const std::string &device, long index)
{
    auto it = m_bits.find(device);
    if (it == m_bits.end() || index < 0 || size_t(index) >= it->second.size())
        return nullptr;
    return &it->second[size_t(index)];
}

// Sets `wide` even when it returns false, and `wide` alone does not mean that the number exists:
// CN256 is wide but refused.
bool FxLinkStation::wordDevice(const std::string &device, long index, bool &wide)
{
    wide = device == "CN" && index >= 200;
    if (wide)
        return index <= 255;
    auto it = m_words.find(device);
    return it != m_words.end() && index >= 0 && size_t(index) < it->second.size();
}

bool FxLinkStation::bit(const std::string &device, int number)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const uint8_t *cell = bitCell(device, isOctalDevice(device) ? octalToIndex(number) : number);
    return cell && *cell;
}

void FxLinkStation::setBit(const std::string &device, int number, bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (uint8_t *cell = bitCell(device, isOctalDevice(device) ? octalToIndex(number) : number))
        *cell = on ? 1 : 0;
}

uint16_t FxLinkStation::word(const std::string &device, int number)
{
    std::lock_guard<std::mutex> guard(m_lock);
    bool wide;
    // wordDevice() must run first because it sets `wide`. A 32-bit counter reads as 0 here, and
    // since only known names pass, the lookup cannot add a device to the map.
    return wordDevice(device, number, wide) && !wide ? m_words[device][size_t(number)] : 0;
}

void FxLinkStation::setWord(const std::string &device, int number, uint16_t value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    bool wide;
    if (wordDevice(device, number, wide) && !wide)
        m_words[device][size_t(number)] = value;
}

uint32_t FxLinkStation::longCounter(int number)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return number >= 200 && number <= 255 ? m_longCounters[size_t(number - 200)] : 0;
}

void FxLinkStation::setLongCounter(int number, uint32_t value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (number >= 200 && number <= 255)
        m_longCounters[size_t(number - 200)] = value;
}

void FxLinkStation::receive(uint8_t byte)
{
    if (m_pending.empty() && byte != ENQ)
        return; // noise between frames
    m_pending.push_back(byte);
    // ENQ, station, PC, command, wait: then the device field, the count and the data.
    if (m_pending.size() < 8)
        return;
    const std::string command(m_pending.begin() + 5, m_pending.begin() + 7);
    // An unknown command is measured like the five-character ones, so its frame still completes
    // and handle() can refuse it.
    const size_t deviceLength = (command == "QR" || command == "QW") ? 7 : 5;
    const size_t countAt = 8 + deviceLength;
    if (m_pending.size() < countAt + 2)
        return;
    const long count = readHex(&m_pending[countAt], 2);
    // Stays 0 for reads. BW carries one character a point, word writes four a word, or eight from
    // CN200 up: three words of D make 12 characters, two counters from CN200 make 16.
    size_t dataLength = 0;
    if (command == "BW") {
        dataLength = size_t(count);
    } else if (command == "WW" || command == "QW") {
        std::string name;
        const long first = parseDevice(&m_pending[8], deviceLength, name);
        // A count of -1 turns into a huge length here, so the reset below has to come before the
        // length is used.
        dataLength = size_t(count) * ((name == "CN" && first >= 200) ? 8 : 4);
    }
    if (count < 0) {
        dataLength = 0; // garbled count: take the frame as it stands and refuse it
    }
    // The final 2 is the sum: a WR frame is complete at 13 + 2 + 0 + 2 = 17 bytes.
    if (m_pending.size() < countAt + 2 + dataLength + 2)
        return;
    PlcBytes frame;
    // Leaves m_pending empty, so the next frame must again open with ENQ.
    frame.swap(m_pending);
    handle(frame);
}

// With `data` the reply is STX, body, ETX and sum; without it the body is ignored and a bare ACK
// with station and PC number goes out, which has no sum.
void FxLinkStation::answer(PlcBytes body, bool data)
{
    PlcBytes out;
    out.push_back(data ? STX : ACK);
    appendHex(out, unsigned(m_station), 2);
    out.push_back('F');
    out.push_back('F');
    if (data) {
        out.insert(out.end(), body.begin(), body.end());
        out.push_back(ETX);
        // Starts at 1 to leave out STX, and runs after ETX was added because the sum includes it.
        uint8_t s = sum(out, 1, out.size());
        if (m_corruptNext)
            s = uint8_t(s + 1);
        appendHex(out, s, 2);
    }
    m_corruptNext = false;
    reply(out);
}

void FxLinkStation::refuse(const char *code)
{
    PlcBytes out;
    out.push_back(NAK);
    appendHex(out, unsigned(m_station), 2);
    out.push_back('F');
    out.push_back('F');
    out.push_back(uint8_t(code[0]));
    out.push_back(uint8_t(code[1]));
    reply(out);
}

void FxLinkStation::handle(const PlcBytes &frame)
{
    const long station = readHex(&frame[1], 2);
    if (station != m_station || frame[3] != 'F' || frame[4] != 'F') {
        ++m_otherStation;
        return; // another station's frame: not ours to answer
    }
    // Counted ahead of the sum check, so a frame refused for its sum counts as a request too.
    countRequest();
    const size_t sumAt = frame.size() - 2;
    if (readHex(&frame[sumAt], 2) != sum(frame, 1, sumAt)) {
        refuse(kSumError);
        return;
    }
    // Held to the end, so the test sees a write either whole or not at all. The mutex is not
    // recursive: nothing below may call the public accessors.
    std::lock_guard<std::mutex> guard(m_lock);
    const std::string command(frame.begin() + 5, frame.begin() + 7);
    const size_t deviceLength = (command == "QR" || command == "QW") ? 7 : 5;
    std::string name;
    const long first = parseDevice(&frame[8], deviceLength, name);
    const size_t countAt = 8 + deviceLength;
    const long count = readHex(&frame[countAt], 2);
    const uint8_t *data = frame.data() + countAt + 2;
    if (first < 0 || count <= 0) {
        refuse(kCharacterAreaError);
        return;
    }
    // Written data must be characters of the command's kind, all of them.
    const size_t dataLength = frame.size() - 2 - (countAt + 2);
    // Runs before anything is stored, so the readHex() calls on written data further down cannot
    // meet a bad character.
    for (size_t i = 0; i < dataLength; ++i) {
        const bool ok = command == "BW" ? (data[i] == '0' || data[i] == '1')
                                        : readHex(data + i, 1) >= 0;
        if (!ok) {
            refuse(kCharacterAreaError);
            return;
        }
    }
    PlcBytes body;
    if (command == "BR" || command == "BW") {
        // The first pass finds every cell, and BW stores only in the second: two points from M9999
        // are refused with M9999 unchanged.
        for (long i = 0; i < count; ++i) {
            uint8_t *cell = bitCell(name, first + i);
            if (!cell) {
                refuse(kCharacterAreaError);
                return;
            }
            if (command == "BR")
                body.push_back(*cell ? '1' : '0');
        }
        if (command == "BW")
            for (long i = 0; i < count; ++i)
                *bitCell(name, first + i) = data[i] == '1';
        answer(body, command == "BR");
        return;
    }
    const bool wordCommand = command == "WR" || command == "WW";
    const bool fileCommand = command == "QR" || command == "QW";
    if (!wordCommand && !fileCommand) {
        refuse(kProtocolError);
        return;
    }
    // R goes only with QR and QW, and those two take nothing else: R under WR and D under QR are
    // both refused.
    if (fileCommand != (name == "R")) {
        refuse(kCharacterAreaError);
        return;
    }
    const bool write = command == "WW" || command == "QW";
    // Checking the last point is enough, as `first` is not negative: one word from M9984 ends on
    // M9999 and passes, two would need M10015 and are refused.
    if (m_bits.count(name)) {
        // A bit device read or written as words: 16 points a word, the first point in bit 0.
        if (!bitCell(name, first + 16 * count - 1)) {
            refuse(kCharacterAreaError);
            return;
        }
        for (long w = 0; w < count; ++w) {
            if (write) {
                // Data 0005 sets the first and third points of the word and clears the other
                // fourteen.
                const long value = readHex(data + 4 * w, 4);
                for (int b = 0; b < 16; ++b)
                    *bitCell(name, first + 16 * w + b) = (value >> b) & 1;
            } else {
                unsigned value = 0;
                for (int b = 0; b < 16; ++b)
                    value |= unsigned(*bitCell(name, first + 16 * w + b)) << b;
                appendHex(body, value, 4);
            }
        }
        answer(body, !write);
        return;
    }
    // Both ends must exist and have the same width, since one frame cannot mix four and eight
    // characters an element: two words from CN199 are refused.
    bool wide = false;
    bool lastWide = false;
    if (!wordDevice(name, first, wide) || !wordDevice(name, first + count - 1, lastWide)
        || wide != lastWide) {
        refuse(kCharacterAreaError);
        return;
    }
    for (long i = 0; i < count; ++i) {
        if (wide) {
            uint32_t &cell = m_longCounters[size_t(first + i - 200)];
            if (write)
                cell = uint32_t(readHex(data + 8 * i, 8));
            else
                appendHex(body, cell, 8);
        } else {
            uint16_t &cell = m_words[name][size_t(first + i)];
            if (write)
                cell = uint16_t(readHex(data + 4 * i, 4));
            else
                appendHex(body, cell, 4);
        }
    }
    answer(body, !write);
}

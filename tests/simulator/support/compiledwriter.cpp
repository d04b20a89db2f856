/*
 * Builds compiled project files byte by byte and gives tests a temporary directory to put them in.
 * The put functions store fields at fixed offsets in images that already have their full size. The
 * SysParaWriter setters change one image and return the writer, so calls can be chained.
 * SimWorkDir makes its directory the current one for the whole process until it is destroyed, so
 * relative paths lead there meanwhile.
 */
#include "compiledwriter.h"

#include "flashblock.h"

#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

void putU16(Bytes &b, size_t at, uint16_t v)
{
    // Low byte first whatever the host's order: 0x1234 at offset 4 puts 0x34 in byte 4 and 0x12 in
    // byte 5.
    b.at(at) = uint8_t(v);
    b.at(at + 1) = uint8_t(v >> 8);
}

void putU32(Bytes &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = uint8_t(v >> (8 * i));
}

void putF64(Bytes &b, size_t at, double v)
{
    // Copied as bytes because the offset need not be a multiple of 8; alarmFile() writes its first
    // one at 52.
    std::memcpy(&b.at(at), &v, sizeof v);
}

void putText(Bytes &b, size_t at, const std::string &text, size_t field)
{
    // Fills the whole field: shorter text is padded with zeros, longer text is cut and then has no
    // terminator. "ALARM7" in a field of 50 gives 6 letters and 44 zeros.
    for (size_t i = 0; i < field; ++i)
        b.at(at + i) = i < text.size() ? uint8_t(text[i]) : 0;
}

Bytes lzoCompress(const Bytes &raw)
{
    // The library is set up once, on the first call, and a failure is remembered, so later calls
    // throw too.
    static const bool ready = lzo_init() == LZO_E_OK;
    if (!ready)
        throw std::runtime_error("lzo_init");
    // Data that does not compress comes out longer than it went in, so there is room for the worst
    // case: 1600 bytes get 1600 + 100 + 67 = 1767. The excess is cut off afterwards.
    Bytes out(raw.size() + raw.size() / 16 + 64 + 3);
    std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint outLength = 0;
    if (lzo1x_1_compress(raw.data(), raw.size(), out.data(), &outLength, work.data()) != LZO_E_OK)
        throw std::runtime_error("lzo1x_1_compress");
    out.resize(outLength);
    return out;
}

Bytes solidPicture(int w, int h, uint16_t rgb565)
{
    // Two bytes per pixel, low byte first: 0xF800 is stored as 00 F8. The cast makes the whole
    // product a size_t.
    Bytes b(size_t(w) * h * 2);
    for (size_t i = 0; i < b.size(); i += 2) {
        b[i] = uint8_t(rgb565);
        b[i + 1] = uint8_t(rgb565 >> 8);
    }
    return b;
}

SimWorkDir::SimWorkDir()
{
    // A writable array, since mkdtemp() puts the final name in place of the X's.
    char tmpl[] = "/tmp/tvn_sim_XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp");
    m_path = tmpl;
    fs::create_directories(m_path + "/compile");
    fs::create_directories(m_path + "/Firmware");
    // Noted before the change of directory, so that the destructor can go back.
    m_previous = fs::current_path().string();
    fs::current_path(m_path);
}

SimWorkDir::~SimWorkDir()
{
    // The error_code overloads report failures without throwing, which a destructor must not do.
    // The directory is left before it is deleted.
    std::error_code ec;
    fs::current_path(m_previous, ec);
    fs::remove_all(m_path, ec);
}

void SimWorkDir::write(const std::string &relativePath, const Bytes &bytes)
{
    std::ofstream f(m_path + "/" + relativePath, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

void SimWorkDir::append(const std::string &relativePath, const Bytes &bytes)
{
    // Creates the file if it is missing; otherwise the bytes go after what it holds, where write()
    // would replace it.
    std::ofstream f(m_path + "/" + relativePath, std::ios::binary | std::ios::app);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

void SimWorkDir::remove(const std::string &relativePath)
{
    // A file that does not exist is no error here.
    std::error_code ec;
    fs::remove(m_path + "/" + relativePath, ec);
}

void SimWorkDir::linkFont()
{
    // Throws if the link is already there, so it can be called once per directory.
    fs::create_symlink(TVN_HZ_FONT_FILE, m_path + "/Firmware/HZ.bin");
}

void SimWorkDir::markProject()
{
    write("compile/upLoad.tvr", Bytes{'T', 'V', 'R'});
}

// The defaults go into the same image the setters change, so a later call to serialFormat() or
// language() replaces them.
SysParaWriter::SysParaWriter()
{
    image[0] = 1;
    image[25] = 1;
    putU16(image, 42, 10);
    // A usable COM1 format: even parity, 9600, one stop bit, eight data bits.
    serialFormat(0, 1, 3, 0, 1);
    language(0, 1);
}

SysParaWriter &SysParaWriter::orientation(uint8_t v)
{
    image[1] = v;
    return *this;
}

SysParaWriter &SysParaWriter::startScreen(uint8_t v)
{
    image[2] = v;
    return *this;
}

SysParaWriter &SysParaWriter::screenCount(uint8_t v)
{
    image[18] = v;
    return *this;
}

SysParaWriter &SysParaWriter::logo(bool on, uint8_t time)
{
    image[13] = time;
    image[14] = on ? 1 : 0;
    return *this;
}

SysParaWriter &SysParaWriter::link(int port, uint8_t plcType, uint8_t subtype,
                                   uint8_t blockLength, uint8_t period, uint32_t timeout)
{
    // Each port has a block of 20 bytes. The timeout fills the last four, 2140 to 2143 for port 0,
    // right up to the next block at 2144.
    const size_t at = port == 0 ? 2124 : 2144;
    image[at + 4] = blockLength;
    image[at + 7] = period;
    image[at + 10] = plcType;
    image[at + 11] = subtype;
    putU32(image, at + 16, timeout);
    return *this;
}

SysParaWriter &SysParaWriter::serialFormat(int port, uint8_t parity, uint8_t baud, uint8_t stop,
                                           uint8_t data)
{
    // These are the first four bytes of the block that link() fills from byte 4 on, so the two can
    // be called in either order.
    const size_t at = port == 0 ? 2124 : 2144;
    image[at] = parity;
    image[at + 1] = baud;
    image[at + 2] = stop;
    image[at + 3] = data;
    return *this;
}

SysParaWriter &SysParaWriter::language(uint16_t current, uint16_t count)
{
    putU16(image, 2164, current);
    putU16(image, 2166, count);
    return *this;
}

SysParaWriter &SysParaWriter::devices(int port, const std::vector<uint8_t> &stations,
                                      uint16_t portIndex)
{
    const size_t at = port == 0 ? 4730 : 4860;
    // The port is marked in the high byte of each station: station 3 is stored as 0x103 for port 0
    // and as 0x203 for the other.
    const uint16_t bit = port == 0 ? 0x100 : 0x200;
    // 63 stations take bytes 0 to 125 of the block; one more would run into the port index at 126.
    for (size_t i = 0; i < stations.size() && i < 63; ++i)
        putU16(image, at + 2 * i, uint16_t(stations[i] | bit));
    image[at + 128] = uint8_t(stations.size());
    putU16(image, at + 126, portIndex);
    return *this;
}

Bytes sheetEntry(uint8_t kind, uint8_t items, uint8_t number, const std::string &name,
                 uint16_t width, uint16_t height, uint32_t pictureTotal)
{
    Bytes e(60, 0);
    e[0] = kind;
    e[1] = items;
    e[3] = number;
    // The name ends at byte 45, just before the width at 46.
    putText(e, 6, name, 40);
    putU16(e, 46, width);
    putU16(e, 48, height);
    putU32(e, 56, pictureTotal);
    return e;
}

// The three totals tables have 200 places whatever the number of sheets; only the table of single
// lengths grows with it.
PicLenWriter::PicLenWriter(int sheets)
    : sheetLen(200, 0), widgetTotal(200, 0), widgetCount(200, 0),
      single(size_t(sheets), std::vector<uint32_t>(1000, 0))
{
}

Bytes PicLenWriter::bytes() const
{
    // Three tables of 200 four-byte values make 2400 bytes, then come 4000 per sheet. single[1][5]
    // lands at 2400 + 4000 + 20 = 6420.
    Bytes b(2400 + 4000 * single.size(), 0);
    for (size_t i = 0; i < 200; ++i) {
        putU32(b, 4 * i, sheetLen[i]);
        putU32(b, 800 + 4 * i, widgetTotal[i]);
        putU32(b, 1600 + 4 * i, widgetCount[i]);
    }
    for (size_t s = 0; s < single.size(); ++s)
        for (size_t k = 0; k < 1000; ++k)
            putU32(b, 2400 + 4000 * s + 4 * k, single[s][k]);
    return b;
}

Bytes curveFile(int curves, int transfers, int writtenTransfers)
{
    // A negative count means all transfers are written. With a smaller one, byte 500 still
    // announces the full number, which gives a file that ends too early.
    if (writtenTransfers < 0)
        writtenTransfers = transfers;
    Bytes b(501 + 120 * size_t(writtenTransfers), 0);
    b[0] = uint8_t(curves);
    // The records must stay below byte 500, which holds the transfer count. Nine end at 1 + 52 * 9
    // = 469 and a tenth would reach 521, so it is left out.
    for (int c = 0; c < curves && 1 + 52 * (c + 1) <= 500; ++c) {
        b[1 + 52 * c + 2] = 2;               // channels
        b[1 + 52 * c + 6] = 113;             // trend graph
        putU32(b, 1 + 52 * c + 8, 1 + c);    // interval
    }
    b[500] = uint8_t(transfers);
    for (int t = 0; t < writtenTransfers; ++t) {
        b[501 + 120 * t + 3] = 1;
        putU16(b, 501 + 120 * t + 8, uint16_t(t + 1));  // data length marks the entry
    }
    return b;
}

Bytes recipeFile(uint8_t use, uint8_t recipes, uint8_t dataType, uint16_t length,
                 const std::vector<std::string> &names)
{
    Bytes b(208904, 0);
    b[0] = use;
    b[2] = recipes;
    b[3] = dataType;
    putU16(b, 8, length);
    putText(b, 10, "GROUP", 20);
    // 200 names of 20 bytes end at 104 + 4000 = 4104, exactly where the data words begin.
    for (size_t r = 0; r < names.size() && r < 200; ++r)
        putText(b, 104 + 20 * r, names[r], 20);
    for (uint32_t w = 0; w < 8; ++w)
        putU16(b, 4104 + 2 * w, uint16_t(100 + w));
    return b;
}

Bytes alarmFile(uint16_t bitAlarms, uint8_t conditionAlarms)
{
    Bytes b(47840, 0);
    if (bitAlarms) {
        b[0] = 1;
        b[1] = 5;
        putU16(b, 4, bitAlarms);
        b[2] = 9;       // the panel clears these at load
        putU16(b, 6, 7);
        // 512 records of 76 bytes end at 44 + 38912 = 38956, short of the condition alarms at
        // 38960.
        for (int r = 0; r < bitAlarms && r < 512; ++r) {
            b[44 + 76 * r] = 1;
            putF64(b, 44 + 76 * r + 8, 1.0);  // a stale current value
            putText(b, 44 + 76 * r + 24, "ALARM" + std::to_string(r), 50);
        }
    }
    // With a count of 0 this part stays all zeros, as the bit alarm part does above.
    if (conditionAlarms) {
        b[38960] = 1;
        b[38960 + 1] = conditionAlarms;
        b[38960 + 3] = 4;
        putU16(b, 38960 + 4, 9);
    }
    return b;
}

// Writers of compiled project files for the simulator's tests, laid out as the editor's compiler
// writes them, and a working folder in which the simulator's loaders read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

void putU16(Bytes &b, size_t at, uint16_t v);
void putU32(Bytes &b, size_t at, uint32_t v);
void putF64(Bytes &b, size_t at, double v);
void putText(Bytes &b, size_t at, const std::string &text, size_t field);

// One LZO1X-1 stream, as the editor compresses pictures.
Bytes lzoCompress(const Bytes &raw);
// A picture of w x h RGB565 pixels, little-endian, filled with one colour.
Bytes solidPicture(int w, int h, uint16_t rgb565);

// A temporary working folder with "compile" and "Firmware"; the process works in it while the
// object lives, and the simulator's file cache is dropped on entry and exit.
class SimWorkDir {
public:
    SimWorkDir();
    ~SimWorkDir();
    SimWorkDir(const SimWorkDir &) = delete;
    SimWorkDir &operator=(const SimWorkDir &) = delete;

    const std::string &path() const { return m_path; }
    void write(const std::string &relativePath, const Bytes &bytes);
    void append(const std::string &relativePath, const Bytes &bytes);
    void remove(const std::string &relativePath);
    // Links the generated font file into Firmware/.
    void linkFont();
    // The project marker compile/upLoad.tvr.
    void markProject();

private:
    std::string m_path;
    std::string m_previous;
};

// "compile/SysPara.dat" (4990 bytes) with the editor's block offsets.
struct SysParaWriter {
    Bytes image = Bytes(4990, 0);
    SysParaWriter();
    SysParaWriter &orientation(uint8_t v);
    SysParaWriter &startScreen(uint8_t v);
    SysParaWriter &screenCount(uint8_t v);
    SysParaWriter &logo(bool on, uint8_t time);
    // The 20-byte link block of port 0 (COM1) or 1 (COM2).
    SysParaWriter &link(int port, uint8_t plcType, uint8_t subtype, uint8_t blockLength,
                        uint8_t period, uint32_t timeout = 100);
    SysParaWriter &serialFormat(int port, uint8_t parity, uint8_t baud, uint8_t stop,
                                uint8_t data);
    SysParaWriter &language(uint16_t current, uint16_t count);
    // The port device table of port 0 or 1: the stations of its devices.
    SysParaWriter &devices(int port, const std::vector<uint8_t> &stations, uint16_t portIndex);
};

// One 60-byte "compile/SheetPara.dat" entry.
Bytes sheetEntry(uint8_t kind, uint8_t items, uint8_t number, const std::string &name,
                 uint16_t width, uint16_t height, uint32_t pictureTotal = 0);

// "compile/PicLenPara.dat": the three tables and one 1000-entry block per sheet.
struct PicLenWriter {
    std::vector<uint32_t> sheetLen, widgetTotal, widgetCount;
    std::vector<std::vector<uint32_t>> single;
    explicit PicLenWriter(int sheets);
    Bytes bytes() const;
};

// "compile/Curve.dat": byte 0 curves, entries of 52 bytes, byte 500 transfers, entries of 120.
Bytes curveFile(int curves, int transfers, int writtenTransfers = -1);

// "compile/Recipe.dat" (208904 bytes).
Bytes recipeFile(uint8_t use, uint8_t recipes, uint8_t dataType, uint16_t length,
                 const std::vector<std::string> &names);

// "compile/AlarmPara.dat" (47840 bytes) with nb bit alarms, nc condition alarms.
Bytes alarmFile(uint16_t bitAlarms, uint8_t conditionAlarms);

#ifndef PANELPROTOCOL_H
#define PANELPROTOCOL_H

#include <QtGlobal>

#include <array>
#include <cstring>

// The wire format between the editor and a panel: 32-byte command blocks that open with a
// fixed text, 4-byte acknowledgements and the replies of the handshake and version check.
// Byte order is given per field.
namespace PanelCmd {
enum Code : quint8 {
    SysPropCMD = 0x0A,
    ControlParaCMD = 0x0B,
    SheetParaCMD = 0x0C,
    CurveCMD = 0x0D,
    AlarmParaCMD = 0x0E,
    SheetPixelCMD = 0x0F,
    ControlPixelCMD = 0x10,
    DriverCom1CMD = 0x11,
    AddrParaCMD = 0x12,
    DriverCom2CMD = 0x13,
    PicLenParaCMD = 0x14,
    CollectCMD = 0x15,
    AlarmMutiCMD = 0x16,
    MessageCMD = 0x17,
    FontCMD = 0x18,
    RecipeCMD = 0x19,
    RebootCMD = 0x1A,
    DownloadEndCMD = 0x1B,
    MarcoRunCMD = 0x1D,
    UploadFileCMD = 0x1E,
    LogoPixelCMD = 0x1F,
    GetVersionCMD = 0x26,
    SetTimeCMD = 0x29,
    HandshakeCMD = 0x31,
    UploadHisDataCMD = 0x32,
    UploadCMD = 0x33,
    InitControlCMD = 0x34,
    SegEndCMD = 0x35,
    MarcoVarCMD = 0x36,
    PasswordCMD = 0x37,
    UploadAckCMD = 0x4F,
    CheckVersionCMD = 0x53,
    UpgradeCMD = 0x69,
    UpgradeEndCMD = 0x6A,
};
} // namespace PanelCmd

namespace PanelProtocol {
// The text every command block starts with (17 characters, no terminator on the wire).
constexpr char kCommandText[] = "TolvaneStudioKiss";
constexpr int kCommandTextLength = 17;
constexpr int kBlockSize = 32;
constexpr int kAckSize = 4;
constexpr int kReplySize = 32;
// Segments of a large file, and the protocol version this editor speaks.
constexpr int kSegmentSize = 0x40000;
constexpr int kVersion = 0x72;
// The panel keeps at most this many bytes of an upload password.
constexpr int kPasswordBytes = 10;
// Handshake results the download reports by name.
constexpr int kTimeoutResult = -116;
constexpr int kPanelFaultResult = -5;
constexpr int kOutOfMemoryResult = -12;
} // namespace PanelProtocol

// One command block: the fixed text, the code in byte 17 and zeros in every parameter byte a
// command does not set.
struct PanelCmdBlock {
    std::array<char, PanelProtocol::kBlockSize> bytes{};

    explicit PanelCmdBlock(quint8 code)
    {
        std::memcpy(bytes.data(), PanelProtocol::kCommandText, PanelProtocol::kCommandTextLength);
        bytes[17] = char(code);
    }
    char *data() { return bytes.data(); }
    void setByte(int at, int value) { bytes[size_t(at)] = char(quint8(value)); }
    // A sequence number as two decimal digits: 25 travels as 2, 5.
    void setSequence(int at, int n)
    {
        setByte(at, n / 10);
        setByte(at + 1, n % 10);
    }
    void setU32LittleEndian(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            setByte(at + i, int(v >> (8 * i)));
    }
    void setU32BigEndian(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            setByte(at + i, int(v >> (8 * (3 - i))));
    }
};

// The panel's answer to a command block or a data block: 'O' in byte 0 accepts; the other
// three bytes carry nothing the editor judges.
struct PanelAck {
    std::array<char, PanelProtocol::kAckSize> bytes{};

    char *data() { return bytes.data(); }
    bool accepted() const { return bytes[0] == 'O'; }
};

// The sum of the bytes taken as unsigned values, wrapping at 2^32; 0 for a length below 1.
quint32 byteSum(int len, const unsigned char *bytes);

#endif // PANELPROTOCOL_H

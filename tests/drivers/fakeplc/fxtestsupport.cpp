/*
 * Builds the expected frames byte by byte from readable text, apart from the simulated PLCs' own
 * code, and turns received bytes back into words or printable text.
 */
#include "fxtestsupport.h"

#include <cstdio>

namespace {

std::string hex2(unsigned value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

unsigned sumOf(const std::string &text)
{
    unsigned s = 0;
    for (unsigned char c : text)
        s += c;
    return s;
}

} // namespace

FxBytes fxText(const std::string &text)
{
    return FxBytes(text.begin(), text.end());
}

FxBytes fxLinkRequest(const std::string &text)
{
    return fxText("\x05" + text + hex2(sumOf(text)));
}

FxBytes fxLinkDataReply(const std::string &text)
{
    // The 3 is ETX, which counts in the sum while STX does not.
    return fxText("\x02" + text + "\x03" + hex2(sumOf(text) + 3));
}

FxBytes fxPortFrame(const std::string &text)
{
    // "E00" adds up to 0xA5, so with ETX the sum sent is A8.
    return fxText("\x02" + text + "\x03" + hex2(sumOf(text) + 3));
}

std::vector<uint16_t> fxWords(const FxBytes &bytes)
{
    std::vector<uint16_t> words;
    // The bytes 34 12 give 0x1234; an odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        words.push_back(uint16_t(bytes[i] | (bytes[i + 1] << 8)));
    return words;
}

std::string fxShow(const FxBytes &bytes)
{
    std::string out;
    for (uint8_t b : bytes) {
        if (b >= 0x20 && b < 0x7F) {
            out += char(b);
        } else {
            char text[6];
            std::snprintf(text, sizeof text, "<%02X>", b);
            out += text;
        }
    }
    return out;
}

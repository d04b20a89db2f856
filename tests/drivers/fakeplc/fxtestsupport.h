// Helpers of the FX driver tests: frames written as text with their sums added, and the
// devices of the shared address-map rows as the simulated PLCs name them.
#ifndef TVN_FXTESTSUPPORT_H
#define TVN_FXTESTSUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

using FxBytes = std::vector<uint8_t>;

FxBytes fxText(const std::string &text);

// Computer link: ENQ, the text, the sum of the text.
FxBytes fxLinkRequest(const std::string &text);
// Computer link data reply: STX, the text (station, "FF", data), ETX, sum.
FxBytes fxLinkDataReply(const std::string &text);
// Programming port: STX, the text, ETX, sum of text and ETX.
FxBytes fxPortFrame(const std::string &text);

// The bytes that the unpacking produced, reply by reply: each reply's record holds its data
// characters, of which the first 1 / charsPerByte are the converted bytes.
template <class Replies>
FxBytes fxUnpacked(const Replies &replies, size_t charsPerByte)
{
    FxBytes all;
    for (const auto &r : replies)
        if (r.ok)
            all.insert(all.end(), r.data.begin(), r.data.begin() + long(r.data.size() / charsPerByte));
    return all;
}

// Unpacked bytes as the little-endian words they hold.
std::vector<uint16_t> fxWords(const FxBytes &bytes);

// Printable form of a frame for failure messages.
std::string fxShow(const FxBytes &bytes);

#endif

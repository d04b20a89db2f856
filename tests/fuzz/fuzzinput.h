// The layout of the fuzz inputs that carry more than one stream: fixed fields, little-endian,
// read by the targets with FuzzInput and written by the seed writer with FuzzInputWriter, so
// that both sides agree on one layout. A field the input no longer reaches reads as 0.
#ifndef TVN_FUZZINPUT_H
#define TVN_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    size_t left() const { return m_size - m_at; }
    uint8_t u8() { return uint8_t(take(1)); }
    uint16_t u16() { return uint16_t(take(2)); }
    uint32_t u32() { return uint32_t(take(4)); }
    double f64()
    {
        const uint64_t bits = take(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Up to n bytes (fewer at the end of the input).
    std::vector<uint8_t> bytes(size_t n)
    {
        if (n > left())
            n = left();
        std::vector<uint8_t> out(m_data + m_at, m_data + m_at + n);
        m_at += n;
        return out;
    }
    // A block written by FuzzInputWriter::block: its 32-bit length, then the bytes.
    std::vector<uint8_t> block() { return bytes(u32()); }
    std::vector<uint8_t> rest() { return bytes(left()); }
    // Up to capacity bytes into a record; what the input no longer reaches stays as it was.
    void into(void *record, size_t capacity)
    {
        const std::vector<uint8_t> b = bytes(capacity);
        if (!b.empty())
            std::memcpy(record, b.data(), b.size());
    }

private:
    uint64_t take(int n)
    {
        uint64_t value = 0;
        for (int i = 0; i < n && m_at < m_size; ++i)
            value |= uint64_t(m_data[m_at++]) << (8 * i);
        return value;
    }

    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

class FuzzInputWriter
{
public:
    void u8(uint8_t v) { put(v, 1); }
    void u16(uint16_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void f64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        put(bits, 8);
    }
    void bytes(const void *data, size_t n)
    {
        const auto *p = static_cast<const uint8_t *>(data);
        m_out.insert(m_out.end(), p, p + n);
    }
    void bytes(const std::vector<uint8_t> &b) { m_out.insert(m_out.end(), b.begin(), b.end()); }
    void block(const std::vector<uint8_t> &b)
    {
        u32(uint32_t(b.size()));
        bytes(b);
    }
    const std::vector<uint8_t> &data() const { return m_out; }

private:
    void put(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_out.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> m_out;
};

#endif

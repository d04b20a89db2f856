/* The panel's system functions. The checksums, conversions and bit helpers compute what the
 * panel computes; the serial ports, the screen, the LCD and the delay belong to the panel's
 * hardware, which a build on the host does not have, so those do nothing. */
#include "macrolib.h"

/* Bytes are added as unsigned values and the sum wraps at 65536. The result is returned as a
   signed short, so 200 bytes of 0xFF (51000) come back as -14536. A count of zero or less gives 0. */
short ADDSUM(char source[], short num)
{
    unsigned short sum = 0;
    for (short i = 0; i < num; ++i)
        sum = (unsigned short)(sum + (unsigned char)source[i]);
    return (short)sum;
}

/* A single byte accumulates, so the result lies in 0..255 and is not negative. Equal bytes cancel
   out: 0x12, 0x34, 0x12 gives 0x34. */
short XORSUM(char source[], int num)
{
    unsigned char sum = 0;
    for (int i = 0; i < num; ++i)
        sum ^= (unsigned char)source[i];
    return (short)sum;
}

/* CRC-16 with the reflected polynomial 0xA001 and the start value 0xFFFF. */
short CRC(char source[], int num)
{
    unsigned short crc = 0xFFFF;
    for (int i = 0; i < num; ++i) {
        /* The reflected form shifts to the right, so a byte enters at the low end. With no bytes
           the start value is returned unchanged, which reads as -1 in a short. */
        crc ^= (unsigned char)source[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (unsigned short)((crc >> 1) ^ 0xA001) : (unsigned short)(crc >> 1);
    }
    return (short)crc;
}

static int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    /* The closing comparison rejects digits too large for the base: 'A' is 10, which is not below
       10, so decimal input gets -1. An unrecognised character keeps its -1. */
    return v < base ? v : -1;
}

/* Reading stops at the first character that is not a digit and keeps what came before: "-12x"
   gives -12. A minus counts only in first position, and input without digits gives 0. The cast
   keeps the low 16 bits, so "40000" returns -25536. */
short ASCII2DEC(char source[], char num)
{
    int value = 0;
    int negative = 0;
    for (int i = 0; i < num; ++i) {
        if (i == 0 && source[i] == '-') {
            negative = 1;
            continue;
        }
        const int d = digitValue(source[i], 10);
        if (d < 0)
            break;
        value = value * 10 + d;
    }
    return (short)(negative ? -value : value);
}

/* Every digit shifts the value by four bits, so the last four digits survive in the short: "12345"
   gives 0x2345. There is no sign handling; a leading '-' ends the loop with 0. */
short ASCII2HEX(char source[], int num)
{
    unsigned int value = 0;
    for (int i = 0; i < num; ++i) {
        const int d = digitValue(source[i], 16);
        if (d < 0)
            break;
        value = (value << 4) | (unsigned int)d;
    }
    return (short)value;
}

float ASCII2FLOAT(char source[], int num)
{
    float value = 0.0f;
    /* Doubles as the state of the parser: 0 means that no point has been read, otherwise it is the
       weight of the next decimal. "-2.5" reaches 2, sets the scale to 0.1 and adds 0.5 before
       negating. A second point ends the number. */
    float scale = 0.0f;
    int negative = 0;
    for (int i = 0; i < num; ++i) {
        const char c = source[i];
        if (i == 0 && c == '-') {
            negative = 1;
        } else if (c == '.' && scale == 0.0f) {
            scale = 0.1f;
        } else if (c >= '0' && c <= '9') {
            if (scale == 0.0f) {
                value = value * 10.0f + (float)(c - '0');
            } else {
                value += scale * (float)(c - '0');
                scale *= 0.1f;
            }
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

/* Nibbles are weighted by 1000, 100, 10 and 1, so 0x1234 gives 1234. They are not checked for
   being decimal: 0x00FF gives 165. */
short BCD2BIN(short source)
{
    const unsigned short s = (unsigned short)source;
    return (short)(((s >> 12) & 0xF) * 1000 + ((s >> 8) & 0xF) * 100 + ((s >> 4) & 0xF) * 10 + (s & 0xF));
}

short BIN2BCD(short source)
{
    /* Four digits fill the 16 bits, so higher ones are dropped: 12345 becomes 0x2345. A negative
       input is read as unsigned, -1 as 65535, giving 0x5535. */
    unsigned int v = (unsigned short)source % 10000u;
    unsigned int bcd = 0;
    for (int shift = 0; shift < 16; shift += 4) {
        bcd |= (v % 10u) << shift;
        v /= 10u;
    }
    return (short)bcd;
}

/* The number's last digits, right-aligned and padded with zeros to the given count. */
void DEC2ASCII(char *dest, short source, char number)
{
    /* The sign is dropped: -123 in five places is "00123". The negation runs in int, so -32768
       also has a magnitude. Exactly the requested number of characters is written, without a NUL. */
    unsigned int v = source < 0 ? (unsigned int)(-source) : (unsigned int)source;
    for (int i = number - 1; i >= 0; --i) {
        dest[i] = (char)('0' + v % 10u);
        v /= 10u;
    }
}

/* Writes four characters, highest nibble first, and no NUL: 0x1A2B becomes "1A2B". */
void HEX2ASCII(short source, char *dest)
{
    static const char digits[] = "0123456789ABCDEF";
    const unsigned short v = (unsigned short)source;
    for (int i = 0; i < 4; ++i)
        dest[i] = digits[(v >> (12 - 4 * i)) & 0xF];
}

/* The value with up to six decimals, trailing zeros left out, ended by a NUL. */
void FLOAT2ASCII(float source, unsigned char *dest)
{
    int n = 0;
    if (source < 0.0f) {
        dest[n++] = '-';
        source = -source;
    }
    unsigned long whole = (unsigned long)source;
    unsigned long fraction = (unsigned long)((source - (float)whole) * 1000000.0f + 0.5f);
    /* Rounding to millionths can reach a full unit, which must move into the whole part: 1.9999999
       rounds to 1000000 millionths and prints as "2". */
    if (fraction >= 1000000ul) {
        whole += 1;
        fraction -= 1000000ul;
    }
    unsigned char reversed[12];
    int r = 0;
    /* Digits arrive lowest first and are turned round below. The do-while form yields one "0" when
       the whole part is zero. */
    do {
        reversed[r++] = (unsigned char)('0' + whole % 10ul);
        whole /= 10ul;
    } while (whole != 0 && r < 12);
    while (r > 0)
        dest[n++] = reversed[--r];
    if (fraction != 0) {
        dest[n++] = '.';
        /* Counts the decimals left to print, which keeps leading zeros: for 0.05 the fraction
           50000 shrinks to 5 with two places left, printed as "05". */
        int places = 6;
        while (fraction % 10ul == 0) {
            fraction /= 10ul;
            --places;
        }
        for (int i = places - 1; i >= 0; --i) {
            unsigned long p = fraction;
            for (int k = 0; k < i; ++k)
                p /= 10ul;
            dest[n++] = (unsigned char)('0' + p % 10ul);
        }
    }
    dest[n] = 0;
}

short GETBIT(short source, short bit_pos) { return (short)(((unsigned short)source >> bit_pos) & 1); }
/* The second parameter is the position of the bit to flip, not a result. */
short INVBIT(short source, short result) { return (short)((unsigned short)source ^ (1u << result)); }

short SETBIT(short source, short bit_pos, char b)
{
    const unsigned short mask = (unsigned short)(1u << bit_pos);
    return (short)(b ? ((unsigned short)source | mask) : ((unsigned short)source & (unsigned short)~mask));
}

/* The unsigned view keeps the sign from spreading into the result: HIBYTE(-1) is 255. The three
   functions below work the same way. */
short HIBYTE(short source) { return (short)(((unsigned short)source >> 8) & 0xFF); }
short LOBYTE(short source) { return (short)((unsigned short)source & 0xFF); }
int HIWORD(int source) { return (int)(((unsigned int)source >> 16) & 0xFFFF); }
int LOWORD(int source) { return (int)((unsigned int)source & 0xFFFF); }
short SWAPB(short source) { const unsigned short v = (unsigned short)source; return (short)((v << 8) | (v >> 8)); }
int SWAPW(int source) { const unsigned int v = (unsigned int)source; return (int)((v << 16) | (v >> 16)); }

/* Zero characters are reported and the buffer is left as it was, so its content means nothing
   after this call. */
int GETCHARS(char PortID, char *pData) { (void)PortID; (void)pData; return 0; }
void PUTCHARS(char PortID, char *pData, unsigned char Length) { (void)PortID; (void)pData; (void)Length; }
int GETBUFFERLENGTH(int PortID) { (void)PortID; return 0; }
int CLEARBUFFER(int PortID) { (void)PortID; return 1; }
void DELAY(int sec) { (void)sec; }
void ScreenOpen(short screenindex) { (void)screenindex; }
void DISABLELCD(void) {}
void ENABLELCD(void) {}

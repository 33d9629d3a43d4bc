// MD5 after RFC 1321: block transformation, buffered update, padding; and the text component.
#include "data/MD5.h"

#include <cstring>

namespace {

// Picks bit by bit: y where x has a 1, z where it has a 0.
constexpr uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
// The same choice with z as the selector: x where z has a 1, y where it has a 0.
constexpr uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
constexpr uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
constexpr uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }
// Needs n from 1 to 31, because a shift by 32 is undefined for a 32-bit value; the rounds use 4 to
// 23.
constexpr uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// One step of a round. Only a changes; the caller passes the four registers in rotated order, so
// the next step builds on the value just made. Sums wrap modulo 2^32, as the algorithm requires.
template <uint32_t (*Fn)(uint32_t, uint32_t, uint32_t)>
void krok(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac)
{
    a += Fn(b, c, d) + x + ac;
    a = rotl(a, s) + b;
}

// Writes words low byte first whatever the byte order of the machine, so 0x67452301 becomes 01 23
// 45 67. len counts bytes and must be a multiple of 4.
void Encode(unsigned char* out, const uint32_t* in, unsigned int len)
{
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4) {
        out[j] = static_cast<unsigned char>(in[i] & 0xff);
        out[j + 1] = static_cast<unsigned char>((in[i] >> 8) & 0xff);
        out[j + 2] = static_cast<unsigned char>((in[i] >> 16) & 0xff);
        out[j + 3] = static_cast<unsigned char>((in[i] >> 24) & 0xff);
    }
}

// The inverse of Encode, with the same rule for len. Bytes are widened to uint32_t before
// shifting, since a plain byte would be promoted to int and a shift by 24 could reach its sign
// bit.
void Decode(uint32_t* out, const unsigned char* in, unsigned int len)
{
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4)
        out[i] = uint32_t(in[j]) | (uint32_t(in[j + 1]) << 8) | (uint32_t(in[j + 2]) << 16)
            | (uint32_t(in[j + 3]) << 24);
}

// Mixes one 64-byte block into the state. The steps depend on each other's results, so neither
// their order nor the order of the registers may change.
void MD5Transform(uint32_t state[4], const unsigned char block[64])
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
    Decode(x, block, 64);

    // Round 1
    krok<F>(a, b, c, d, x[0], 7, 0xd76aa478);   krok<F>(d, a, b, c, x[1], 12, 0xe8c7b756);
    krok<F>(c, d, a, b, x[2], 17, 0x242070db);  krok<F>(b, c, d, a, x[3], 22, 0xc1bdceee);
    krok<F>(a, b, c, d, x[4], 7, 0xf57c0faf);   krok<F>(d, a, b, c, x[5], 12, 0x4787c62a);
    krok<F>(c, d, a, b, x[6], 17, 0xa8304613);  krok<F>(b, c, d, a, x[7], 22, 0xfd469501);
    krok<F>(a, b, c, d, x[8], 7, 0x698098d8);   krok<F>(d, a, b, c, x[9], 12, 0x8b44f7af);
    krok<F>(c, d, a, b, x[10], 17, 0xffff5bb1); krok<F>(b, c, d, a, x[11], 22, 0x895cd7be);
    krok<F>(a, b, c, d, x[12], 7, 0x6b901122);  krok<F>(d, a, b, c, x[13], 12, 0xfd987193);
    krok<F>(c, d, a, b, x[14], 17, 0xa679438e); krok<F>(b, c, d, a, x[15], 22, 0x49b40821);
    // Round 2
    krok<G>(a, b, c, d, x[1], 5, 0xf61e2562);   krok<G>(d, a, b, c, x[6], 9, 0xc040b340);
    // Round 2 takes the words in steps of 5 modulo 16, starting from 1: 1, 6, 11, 0 and so on.
    krok<G>(c, d, a, b, x[11], 14, 0x265e5a51); krok<G>(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    krok<G>(a, b, c, d, x[5], 5, 0xd62f105d);   krok<G>(d, a, b, c, x[10], 9, 0x02441453);
    krok<G>(c, d, a, b, x[15], 14, 0xd8a1e681); krok<G>(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    krok<G>(a, b, c, d, x[9], 5, 0x21e1cde6);   krok<G>(d, a, b, c, x[14], 9, 0xc33707d6);
    krok<G>(c, d, a, b, x[3], 14, 0xf4d50d87);  krok<G>(b, c, d, a, x[8], 20, 0x455a14ed);
    krok<G>(a, b, c, d, x[13], 5, 0xa9e3e905);  krok<G>(d, a, b, c, x[2], 9, 0xfcefa3f8);
    krok<G>(c, d, a, b, x[7], 14, 0x676f02d9);  krok<G>(b, c, d, a, x[12], 20, 0x8d2a4c8a);
    // Round 3
    krok<H>(a, b, c, d, x[5], 4, 0xfffa3942);   krok<H>(d, a, b, c, x[8], 11, 0x8771f681);
    // Round 3 steps by 3 from 5: 5, 8, 11, 14, then 1.
    krok<H>(c, d, a, b, x[11], 16, 0x6d9d6122); krok<H>(b, c, d, a, x[14], 23, 0xfde5380c);
    krok<H>(a, b, c, d, x[1], 4, 0xa4beea44);   krok<H>(d, a, b, c, x[4], 11, 0x4bdecfa9);
    krok<H>(c, d, a, b, x[7], 16, 0xf6bb4b60);  krok<H>(b, c, d, a, x[10], 23, 0xbebfbc70);
    krok<H>(a, b, c, d, x[13], 4, 0x289b7ec6);  krok<H>(d, a, b, c, x[0], 11, 0xeaa127fa);
    krok<H>(c, d, a, b, x[3], 16, 0xd4ef3085);  krok<H>(b, c, d, a, x[6], 23, 0x04881d05);
    krok<H>(a, b, c, d, x[9], 4, 0xd9d4d039);   krok<H>(d, a, b, c, x[12], 11, 0xe6db99e5);
    krok<H>(c, d, a, b, x[15], 16, 0x1fa27cf8); krok<H>(b, c, d, a, x[2], 23, 0xc4ac5665);
    // Round 4
    krok<I>(a, b, c, d, x[0], 6, 0xf4292244);   krok<I>(d, a, b, c, x[7], 10, 0x432aff97);
    // Round 4 steps by 7 from 0: 0, 7, 14, 5, then 12.
    krok<I>(c, d, a, b, x[14], 15, 0xab9423a7); krok<I>(b, c, d, a, x[5], 21, 0xfc93a039);
    krok<I>(a, b, c, d, x[12], 6, 0x655b59c3);  krok<I>(d, a, b, c, x[3], 10, 0x8f0ccc92);
    krok<I>(c, d, a, b, x[10], 15, 0xffeff47d); krok<I>(b, c, d, a, x[1], 21, 0x85845dd1);
    krok<I>(a, b, c, d, x[8], 6, 0x6fa87e4f);   krok<I>(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    krok<I>(c, d, a, b, x[6], 15, 0xa3014314);  krok<I>(b, c, d, a, x[13], 21, 0x4e0811a1);
    krok<I>(a, b, c, d, x[4], 6, 0xf7537e82);   krok<I>(d, a, b, c, x[11], 10, 0xbd3af235);
    krok<I>(c, d, a, b, x[2], 15, 0x2ad7d2bb);  krok<I>(b, c, d, a, x[9], 21, 0xeb86d391);

    // The old state is added to the result rather than replaced, which chains this block to the
    // ones before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    // The expanded block held message data.
    std::memset(x, 0, sizeof x);
}

// Unicode of bytes 0x80..0xFF in code page 1250; 0 where the code page has no character.
constexpr char16_t cp1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

// Must run before the first MD5Update. The buffer is left unset, because a bit count of zero marks
// it as holding nothing.
void MD5Init(MD5_CTX* ctx)
{
    ctx->count[0] = ctx->count[1] = 0;
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
}

// May be called repeatedly with pieces of any size: full blocks are digested at once and the
// remainder waits in the buffer for the next call.
void MD5Update(MD5_CTX* ctx, const unsigned char* input, unsigned int length)
{
    // Bytes already waiting in the buffer, 0 to 63, derived from the bit count; no separate fill
    // level is kept.
    unsigned int index = (ctx->count[0] >> 3) & 0x3F;
    ctx->count[0] += length << 3;
    // An unsigned sum smaller than what was added has wrapped, so a carry goes to the high word.
    if (ctx->count[0] < (length << 3))
        ++ctx->count[1];
    // Adds the three bits that the shift by 3 pushed out: a length of 0x20000000 bytes adds 0 to
    // the low word and 1 here.
    ctx->count[1] += length >> 29;

    // With 60 bytes waiting and 70 arriving, 4 complete the buffered block, 64 are digested
    // straight from the input and the last 2 are buffered.
    const unsigned int partLen = 64 - index;
    unsigned int i = 0;
    if (length >= partLen) {
        std::memcpy(&ctx->buffer[index], input, partLen);
        MD5Transform(ctx->state, ctx->buffer);
        for (i = partLen; i + 63 < length; i += 64)
            MD5Transform(ctx->state, &input[i]);
        index = 0;
    }
    // Fewer than 64 bytes remain here. If no block was completed, i is 0 and index is unchanged,
    // so the input is appended to what was waiting.
    std::memcpy(&ctx->buffer[index], &input[i], length - i);
}

void MD5Final(unsigned char digest[16], MD5_CTX* ctx)
{
    static const unsigned char padding[64] = {0x80};
    unsigned char bits[8];
    // The length must be saved before padding, because MD5Update counts the padding bytes too.
    Encode(bits, ctx->count, 8);
    const unsigned int index = (ctx->count[0] >> 3) & 0x3f;
    // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes, and adds at least one byte.
    // With 3 bytes waiting it adds 53; with 56 waiting it adds a full 64 and spills into another
    // block.
    const unsigned int padLen = index < 56 ? 56 - index : 120 - index;
    MD5Update(ctx, padding, padLen);
    // These 8 bytes fill the last block exactly, so its transformation runs inside this call and
    // the state is final afterwards.
    MD5Update(ctx, bits, 8);
    Encode(digest, ctx->state, 16);
    // The context needs MD5Init again before it can be reused.
    std::memset(ctx, 0, sizeof *ctx);
}

// tekst must point to a zero-terminated string, as strlen measures it.
void TMD5::MDString(const char* tekst)
{
    MD5_CTX ctx;
    unsigned char digest[16];
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const unsigned char*>(tekst), unsigned(std::strlen(tekst)));
    MD5Final(digest, &ctx);
    OutputString = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toUpper());
}

void TMD5::HashString()
{
    // The local array keeps the bytes alive while MDString reads them through a raw pointer.
    const QByteArray bajty = NaCP1250(InputString);
    MDString(bajty.constData());
}

QByteArray NaCP1250(const QString& tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            wynik.append(char(u));
            continue;
        }
        // Stays in place when the search finds nothing. A character beyond 0xFFFF arrives as two
        // surrogates and so gives two question marks.
        char b = '?';
        for (int i = 0; i < 128; ++i) {
            // The zero entries for unassigned bytes cannot match, since u is at least 0x80 here.
            // For example, 0x0141 stands at index 35 and becomes byte 0xA3.
            if (cp1250[i] == u) {
                b = char(0x80 + i);
                break;
            }
        }
        wynik.append(b);
    }
    return wynik;
}

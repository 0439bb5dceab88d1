// The cp1252 table: bytes 00..7F and A0..FF are the same-numbered characters; 80..9F have
// their own characters.
#include "platform/files/codepage.h"

#include <array>

namespace files {

namespace {

constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// Builds the byte-to-character table at compile time: bytes outside 80..9F map to the same number,
// and byte b in 80..9F takes kHigh[b - 0x80], so 0x85 reads kHigh[5].
constexpr std::array<char16_t, 256> makeTable()
{
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b);
    return t;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

} // namespace

char16_t cp1252Char(unsigned char byte)
{
    return kTable[byte];
}

int cp1252Byte(char16_t ch)
{
    // Characters below 80 and A0..FF are their own byte; only the other characters need the search
    // of kHigh, whose index i gives byte 0x80 + i.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page, so both halves become a single
        // '?', not two.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        const int b = cp1252Byte(c.unicode());
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    // Every byte maps to exactly one UTF-16 unit, so the string is sized to the byte count up
    // front and filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(kTable[static_cast<unsigned char>(bytes.at(i))]);
    return out;
}

} // namespace files

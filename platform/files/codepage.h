// The single-byte Western code page (cp1252) that every data and settings file is written in.
// All conversions between file bytes and text go through this one table.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// Text to cp1252 bytes, one byte per character. A character outside the code page (including
// one written as a surrogate pair) becomes a single '?'.
QByteArray toCp1252(const QString &text);

// cp1252 bytes to text. Every byte maps to one character; the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 control characters of the same number, so any
// byte sequence survives a round trip.
QString fromCp1252(const QByteArray &bytes);

// The character of one byte, and the byte of one character (-1 when it has none).
char16_t cp1252Char(unsigned char byte);
int cp1252Byte(char16_t ch);

} // namespace files

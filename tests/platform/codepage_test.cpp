// The single-byte code page: every byte survives a round trip, and characters outside the code
// page become '?' rather than some Latin-1 byte.
#include "platform/files/codepage.h"

#include <QtTest>

class CodepageTest : public QObject {
    Q_OBJECT
private slots:
    void allBytesRoundTrip();
    void characters_data();
    void characters();
    void unmappable_data();
    void unmappable();
};

// All 256 byte values decode to one character each and encode back to the same bytes, the
// undefined ones included.
void CodepageTest::allBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = files::fromCp1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(files::toCp1252(text), all);
}

void CodepageTest::characters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // An undefined byte decodes to the C1 control with the same number, which is what lets it
    // round-trip.
    QTest::newRow("undefined 81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("undefined 8D") << 0x8D << 0x008D;
    QTest::newRow("undefined 8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 90") << 0x90 << 0x0090;
    QTest::newRow("left double quote") << 0x93 << 0x201C;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void CodepageTest::characters()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const QString s = files::fromCp1252(QByteArray(1, char(byte)));
    QCOMPARE(s, QString(QChar(unicode)));
    QCOMPARE(files::toCp1252(s), QByteArray(1, char(byte)));
}

void CodepageTest::unmappable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // U+0080 is not encoded as byte 0x80, because byte 0x80 already decodes to the euro sign.
    QTest::newRow("C1 control whose byte is the euro") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("C1 control 9F") << QString(QChar(0x9F)) << QByteArray("?");
    QTest::newRow("c circumflex") << QStringLiteral("Ĉu") << QByteArray("?u");
    QTest::newRow("CJK") << QStringLiteral("a中b") << QByteArray("a?b");
    // The emoji is a surrogate pair in the QString but becomes a single '?', not two.
    QTest::newRow("surrogate pair is one character") << QStringLiteral("x😀y") << QByteArray("x?y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('z') << QByteArray("?z");
    // The byte literal is split after "\x80" so that the '5' is not read as another hex digit of
    // the escape.
    QTest::newRow("mixed") << QStringLiteral("€5 – ok") << QByteArray("\x80" "5 \x96 ok");
}

void CodepageTest::unmappable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(files::toCp1252(text), bytes);
}

QTEST_MAIN(CodepageTest)
#include "codepage_test.moc"

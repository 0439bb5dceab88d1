// The WAVE reader against exact byte fixtures, the player's refusals (which must come back at
// once, with no sound server as on CI), and the sounds the build ships beside the program.
#include "platform/files/program_folder.h"
#include "platform/services/sound_pulse.h"
#include "platform/services/sound_wav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// Writes the low 16 bits of v in little-endian order, the byte order of every WAVE header field;
// for example, le16(1) gives the bytes 01 00.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

// For example, le32(22050) gives the bytes 22 56 00 00, because 22050 is 0x5622.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// A chunk with its true size and the pad byte after an odd body.
QByteArray chunk(const char *id, const QByteArray &body)
{
    // The size field counts only the body, while the pad byte is added after it. For example,
    // chunk("LIST", "abc") is 12 bytes long: 4 for the id, 4 for the size (which says 3), 3 for
    // the body and 1 for the pad.
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// A chunk header that claims `claimed` bytes, followed by what is really there.
QByteArray lyingChunk(const char *id, quint32 claimed, const QByteArray &body)
{
    // No pad byte is added. A claimed size larger than the body makes the header promise bytes
    // that the file never holds.
    return QByteArray(id, 4) + le32(claimed) + body;
}

QByteArray fmt(int tag, int channels, int rate, int bits)
{
    // The frame is the size of one sample in every channel. For 2 channels at 16 bits it is 4
    // bytes, so the byte rate at 44100 Hz is 176400. The body is always 16 bytes: tag, channels,
    // rate, byte rate, frame size and bits.
    const int frame = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(quint32(rate)) + le32(quint32(rate * frame)) +
                             le16(frame) + le16(bits));
}

QByteArray riff(const QByteArray &chunks)
{
    // The RIFF size counts the "WAVE" tag and the chunks, but not the 8 bytes of "RIFF" and the
    // size field themselves.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray pcmBytes(int n)
{
    // The bytes count up from 0x10 and so differ from each other. This lets a test see which
    // stretch of the input ended up as the parsed samples.
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(0x10 + i));
    return b;
}

QByteArray goodWav(int frames)
{
    // The file is mono, 16-bit and 22050 Hz, with 2 bytes per frame. goodWav(2) therefore holds
    // exactly pcmBytes(4).
    return riff(fmt(1, 1, 22050, 16) + chunk("data", pcmBytes(frames * 2)));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Returns true only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // First: nothing before it may have played a sound.
    void soundLibraryOpensAtFirstSound();

    void parseWav_data();
    void parseWav();
    void parseWavSurvivesDamage();

    void playRefusesQuickly_data();
    void playRefusesQuickly();
    void beepWithoutServerReturnsQuickly();

    void shippedSounds();

private:
    // tmp_ holds Outside.wav at its top level. folder_ is its "program" subfolder, which the tests
    // set as the program folder.
    QTemporaryDir tmp_;
    QString folder_;
};

void SoundTest::initTestCase()
{
    // A server address that cannot answer: the player must give up at once, on any machine.
    qputenv("PULSE_SERVER", "unix:/nonexistent/zelm-no-sound-server");
    QVERIFY(tmp_.isValid());
    folder_ = tmp_.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder_));
    // playRefusesQuickly looks names up in this folder. cleanupTestCase undoes the setting by
    // passing an empty path.
    files::ProgramFolder::setPath(folder_);
}

void SoundTest::cleanupTestCase() { files::ProgramFolder::setPath(QString()); }

void SoundTest::parseWav_data()
{
    // Rows that expect a refusal are checked only on the bytes and ok columns.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("pcm");

    const QByteArray five = QByteArray::fromHex("8090708080");
    // Five bytes make an odd body, so chunk adds a pad byte. The expected samples are the five
    // bytes without the pad.
    QTest::newRow("8-bit mono") << riff(fmt(1, 1, 8000, 8) + chunk("data", five)) << true << 1 << 8000 << 8 << five;
    QTest::newRow("16-bit stereo") << riff(fmt(1, 2, 44100, 16) + chunk("data", pcmBytes(8))) << true << 2 << 44100
                                   << 16 << pcmBytes(8);
    // The odd LIST body is followed by its pad byte, so the reader must step over 3 + 1 bytes to
    // land on the data header.
    QTest::newRow("odd LIST chunk before data")
        << riff(fmt(1, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", pcmBytes(4))) << true << 1 << 22050 << 16
        << pcmBytes(4);
    QTest::newRow("data before fmt") << riff(chunk("data", pcmBytes(4)) + fmt(1, 1, 11025, 16)) << true << 1
                                     << 11025 << 16 << pcmBytes(4);
    // With 4-byte frames, 7 bytes hold one whole frame. The 3 bytes left over are dropped.
    QTest::newRow("partial frame dropped") << riff(fmt(1, 2, 44100, 16) + chunk("data", pcmBytes(7))) << true << 2
                                           << 44100 << 16 << pcmBytes(4);
    // The header claims 1000 bytes but only 6 follow. The 6 that are present are accepted, being 3
    // whole 2-byte frames.
    QTest::newRow("truncated data chunk") << riff(fmt(1, 1, 22050, 16) + lyingChunk("data", 1000, pcmBytes(6)))
                                          << true << 1 << 22050 << 16 << pcmBytes(6);
    QTest::newRow("huge data size") << riff(fmt(1, 1, 22050, 16) + lyingChunk("data", 0xffffffffu, pcmBytes(4)))
                                    << true << 1 << 22050 << 16 << pcmBytes(4);
    // Offset 4 is the RIFF size field. With it set to zero the file is still read, so chunk
    // walking does not stop at that size.
    QByteArray wrongRiffSize = goodWav(2);
    wrongRiffSize.replace(4, 4, le32(0));
    QTest::newRow("RIFF size zero") << wrongRiffSize << true << 1 << 22050 << 16 << pcmBytes(4);

    const QByteArray none;
    // The expected values in refused rows are placeholders, because parseWav returns before
    // fetching them.
    auto refused = [&](const char *name, const QByteArray &bytes) {
        QTest::newRow(name) << bytes << false << 0 << 0 << 0 << none;
    };
    // A huge claimed size on the data chunk itself is read as "to the end of the file". The same
    // claim on an earlier chunk makes the whole file refused, even though a good data chunk
    // follows.
    refused("huge chunk before data",
            riff(fmt(1, 1, 22050, 16) + lyingChunk("LIST", 0xffffffffu, "abcd") + chunk("data", pcmBytes(4))));
    // The claimed size plus the 8-byte header reaches 0xfffffff8 + 8 = 0x100000000, one past what
    // 32 bits can hold, and the file must still be refused.
    refused("huge chunk size walks past 4 GiB",
            riff(fmt(1, 1, 22050, 16) + lyingChunk("junk", 0xfffffff8u, "") + chunk("data", pcmBytes(4))));
    QByteArray notRiff = goodWav(2);
    notRiff.replace(0, 4, "RIFX");
    refused("not RIFF", notRiff);
    QByteArray notWave = goodWav(2);
    notWave.replace(8, 4, "AVI ");
    refused("not WAVE", notWave);
    // The rows accepted above and refused here bound the format. Tag 1 is accepted and tag 3
    // refused. One and two channels are accepted. 8 and 16 bits are accepted and 24 refused. Rates
    // of 8000 and 44100 pass, while 4000 and 192000 fail.
    refused("format 3 float", riff(fmt(3, 1, 22050, 32) + chunk("data", pcmBytes(8))));
    refused("zero channels", riff(fmt(1, 0, 22050, 16) + chunk("data", pcmBytes(4))));
    refused("three channels", riff(fmt(1, 3, 22050, 16) + chunk("data", pcmBytes(12))));
    refused("24-bit", riff(fmt(1, 1, 22050, 24) + chunk("data", pcmBytes(6))));
    refused("rate too low", riff(fmt(1, 1, 4000, 16) + chunk("data", pcmBytes(4))));
    refused("rate too high", riff(fmt(1, 1, 192000, 16) + chunk("data", pcmBytes(4))));
    // This fmt body is 12 bytes, with no frame size and no bits field.
    refused("fmt chunk too short", riff(chunk("fmt ", le16(1) + le16(1) + le32(22050) + le32(44100)) +
                                        chunk("data", pcmBytes(4))));
    // The fmt header claims 16 bytes but only 8 follow before the file ends.
    refused("fmt cut off by end of file", riff(lyingChunk("fmt ", 16, le16(1) + le16(1) + le32(22050))));
    refused("no data chunk", riff(fmt(1, 1, 22050, 16) + chunk("LIST", "info")));
    refused("empty data chunk", riff(fmt(1, 1, 22050, 16) + chunk("data", "")));
    // Three bytes with 4-byte frames make zero whole frames, which counts as no sound, just like
    // the empty data chunk.
    refused("less than one frame", riff(fmt(1, 2, 22050, 16) + chunk("data", pcmBytes(3))));
    refused("empty input", QByteArray());
    // Twelve bytes: a valid RIFF/WAVE header with no chunks at all.
    refused("header only", QByteArray("RIFF\x04\0\0\0WAVE", 12));
}

void SoundTest::parseWav()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    const std::optional<svc::WavData> wav = svc::parseWav(bytes);
    QCOMPARE(wav.has_value(), ok);
    // Refused rows carry no expected format to compare.
    if (!ok)
        return;
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(QByteArray, pcm);
    QCOMPARE(wav->channels, channels);
    QCOMPARE(wav->sampleRate, rate);
    QCOMPARE(wav->bitsPerSample, bits);
    QCOMPARE(wav->pcm, pcm);
}

// Every cut of a file, and every header byte set to 0x00 or 0xff, gives either nothing or whole
// frames taken from the file itself.
void SoundTest::parseWavSurvivesDamage()
{
    // The file is 72 bytes: 12 of RIFF header, 24 of fmt, 12 of LIST (odd body plus pad) and 24 of
    // data. With 73 cuts and 120 overwritten bytes, 193 variants are tested.
    const QByteArray good = riff(fmt(1, 2, 22050, 16) + chunk("LIST", "odd") + chunk("data", pcmBytes(16)));
    QList<QByteArray> damaged;
    for (int n = 0; n <= good.size(); ++n)
        damaged << good.left(n);
    // The first 56 bytes are all headers (12 + 24 + 12 + 8), so 60 covers every header byte plus
    // the first samples.
    for (int i = 0; i < 60 && i < good.size(); ++i) {
        for (char v : {'\0', '\xff'}) {
            QByteArray b = good;
            b[i] = v;
            damaged << b;
        }
    }
    for (const QByteArray &b : damaged) {
        const std::optional<svc::WavData> wav = svc::parseWav(b);
        if (!wav)
            continue;
        // The frame is recomputed from the parsed header, which a damaged byte may have changed.
        const int frame = wav->channels * wav->bitsPerSample / 8;
        QVERIFY(frame > 0);
        QVERIFY(!wav->pcm.isEmpty());
        QCOMPARE(wav->pcm.size() % frame, 0);
        // The samples must be a run of bytes from the input itself, so nothing is invented or read
        // past the end.
        QVERIFY(b.contains(wav->pcm));
    }
}

void SoundTest::playRefusesQuickly_data()
{
    QTest::addColumn<QString>("name");

    // A playable file outside the folder, a file of noise, a good file (no server to hear it),
    // a folder and a pipe with sound-file names.
    QVERIFY(writeFile(tmp_.filePath(QStringLiteral("Outside.wav")), goodWav(400)));
    // Outside.wav sits one level above the program folder, so "../Outside.wav" would reach it.
    QVERIFY(writeFile(folder_ + QStringLiteral("/Good.wav"), goodWav(400)));
    QByteArray noise;
    for (int i = 0; i < 3000; ++i)
        noise.append(char((i * 7919) & 0xff));
    QVERIFY(writeFile(folder_ + QStringLiteral("/Garbage.wav"), noise));
    QVERIFY(QDir(folder_).mkpath(QStringLiteral("Folder.wav")));
    // A named pipe blocks a plain read-only open until a writer appears. Without an early refusal,
    // this row would stall past the time limit.
    QCOMPARE(::mkfifo(QFile::encodeName(folder_ + QStringLiteral("/Pipe.wav")).constData(), 0600), 0);

    QTest::newRow("missing") << QStringLiteral("NoSuch.wav");
    QTest::newRow("empty name") << QString();
    QTest::newRow("parent folder") << QStringLiteral("../Outside.wav");
    // An absolute path to a playable file inside the folder is refused all the same.
    QTest::newRow("absolute path") << folder_ + QStringLiteral("/Good.wav");
    QTest::newRow("garbage file") << QStringLiteral("Garbage.wav");
    QTest::newRow("folder") << QStringLiteral("Folder.wav");
    QTest::newRow("pipe") << QStringLiteral("Pipe.wav");
    // The name differs from Good.wav only in letter case. Even if it is found, the unreachable
    // server set in initTestCase makes play return false.
    QTest::newRow("good file, no server") << QStringLiteral("good.WAV");
}

void SoundTest::playRefusesQuickly()
{
    QFETCH(QString, name);
    svc::PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!sound.play(name));
    // The 2000 ms bound checks that a refusal does not wait on a server or a blocked file. The
    // message reports the measured time.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
}

// The program starts without the sound server's library and the codecs it brings; the first sound
// opens it (and, with no server answering, still comes back false).
void SoundTest::soundLibraryOpensAtFirstSound()
{
    // RTLD_NOLOAD returns a handle only if the library is already loaded, and never loads it. The
    // check relies on QtTest running slots in declaration order, which puts this one first.
    const char *name = svc::PulseSound::libraryName();
    QVERIFY2(!::dlopen(name, RTLD_NOW | RTLD_NOLOAD), "loaded before any sound was played");
    svc::WavData tone;
    tone.channels = 1;
    tone.sampleRate = 8000;
    tone.bitsPerSample = 8;
    // 80 bytes at 8000 Hz, mono, 8-bit is 10 ms of the unsigned 8-bit midpoint, which is silence.
    tone.pcm = QByteArray(80, char(0x80));
    QVERIFY(!svc::PulseSound::playPcm(tone));
    void *handle = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD);
    // If the library was not loaded and cannot be loaded at all, the machine lacks it. Only then
    // is the test skipped.
    if (!handle && !::dlopen(name, RTLD_NOW | RTLD_LOCAL))
        QSKIP("this system has no sound server library");
    QVERIFY2(handle, "a sound was played without opening the library");
    ::dlclose(handle);
}

void SoundTest::beepWithoutServerReturnsQuickly()
{
    svc::PulseSound sound;
    QElapsedTimer timer;
    timer.start();
    sound.beep();
    // beep returns nothing, so only its time is measured.
    QVERIFY(timer.elapsed() < 2000);
}

// The welcome and exit sounds the program draws by number, and the answer sounds the settings
// dialog offers, are all sounds our own reader accepts.
void SoundTest::shippedSounds()
{
    // The variable names the folder of shipped data files. Without it there is nothing to check.
    const QString dataDir = qEnvironmentVariable("ZELM_DATA_DIR");
    if (dataDir.isEmpty())
        QSKIP("ZELM_DATA_DIR is not set");
    const QDir dir(dataDir);

    QStringList drawn;
    // These names end in .wa1 but must still parse as WAVE data.
    for (int n = 1; n <= 8; ++n)
        drawn << QStringLiteral("Start%1.wa1").arg(n);
    for (int n = 1; n <= 11; ++n)
        drawn << QStringLiteral("GEnd%1.wa1").arg(n);
    const QStringList right = dir.entryList({QStringLiteral("*.wav")}, QDir::Files);
    const QStringList wrong = dir.entryList({QStringLiteral("*.waw")}, QDir::Files);
    // Both lists of answer sounds must be non-empty, so a wrong folder fails instead of passing
    // with nothing checked.
    QVERIFY(!right.isEmpty());
    QVERIFY(!wrong.isEmpty());

    for (const QString &name : drawn + right + wrong) {
        QFile f(dir.filePath(name));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
        const std::optional<svc::WavData> wav = svc::parseWav(f.readAll());
        QVERIFY2(wav.has_value(), qPrintable(name));
        QCOMPARE(wav->channels, 1);
        QCOMPARE(wav->bitsPerSample, 16);
        QCOMPARE(wav->sampleRate, 22050);
        // Mono 16-bit means 2 bytes per sample. At 22050 Hz, 0.6 s is 26460 bytes and 1.5 s is
        // 66150 bytes.
        const double seconds = wav->pcm.size() / 2.0 / wav->sampleRate;
        if (drawn.contains(name))
            QVERIFY2(seconds >= 0.6 && seconds <= 1.5, qPrintable(name));
        else
            QVERIFY2(seconds <= 1.5, qPrintable(name));
        // The settings record that keeps an answer sound holds 18 characters.
        QVERIFY2(name.size() <= 18, qPrintable(name));
    }
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"

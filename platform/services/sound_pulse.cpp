// Plays through libpulse-simple, whose write and drain block until the sound has been played:
// the program's handlers expect a sound to be over when the call returns. Where no server is
// running, the connection fails at once and nothing else is tried.
// The library is opened at the first sound, not at start: with the sound server's own library and
// the codecs it brings, it is a dozen libraries the program would otherwise load, relocate and
// start before its first window, for sounds that come later if at all.
#include "platform/services/sound_pulse.h"

#include "platform/files/program_folder.h"
#include "platform/files/read_whole.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <pulse/simple.h>

#include <cmath>
#include <dlfcn.h>

namespace svc {

namespace {

// The few entry points the player calls, found once in the library opened at the first sound.
struct PulseLibrary {
    decltype(&pa_sample_spec_valid) specValid = nullptr;
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;

    bool usable() const { return specValid && open && write && drain && close; }
};

template <typename F> void find(void *library, F &into, const char *name)
{
    into = reinterpret_cast<F>(::dlsym(library, name));
}

// Null where the system has no sound server library: then no sound plays, as with no server.
const PulseLibrary *pulseLibrary()
{
    static const PulseLibrary *const library = []() -> const PulseLibrary * {
        void *handle = ::dlopen(PulseSound::libraryName(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static PulseLibrary found;
        find(handle, found.specValid, "pa_sample_spec_valid");
        find(handle, found.open, "pa_simple_new");
        find(handle, found.write, "pa_simple_write");
        find(handle, found.drain, "pa_simple_drain");
        find(handle, found.close, "pa_simple_free");
        return found.usable() ? &found : nullptr;
    }();
    return library;
}

} // namespace

const char *PulseSound::libraryName() { return "libpulse-simple.so.0"; }

bool PulseSound::play(const QString &bareName)
{
    // The resolver refuses any name with a folder part, so nothing outside the program folder
    // ever reaches the player.
    const QString path = files::ProgramFolder::resolve(bareName);
    if (path.isEmpty())
        return false;
    // Only a regular file: opening a pipe or a device could block for ever.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = files::readUpTo(file, kMaxFileBytes);
    file.close();
    const std::optional<WavData> wav = parseWav(bytes);
    if (!wav)
        return false;
    return playPcm(*wav);
}

bool PulseSound::playPcm(const WavData &wav)
{
    if (wav.pcm.isEmpty())
        return false;
    const PulseLibrary *pulse = pulseLibrary();
    if (!pulse)
        return false;
    pa_sample_spec spec;
    spec.format = wav.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = quint32(wav.sampleRate);
    spec.channels = quint8(wav.channels);
    if (!pulse->specValid(&spec))
        return false;

    int error = 0;
    pa_simple *stream = pulse->open(nullptr, "Zelm Activities", PA_STREAM_PLAYBACK, nullptr, "Sound", &spec, nullptr,
                                    nullptr, &error);
    if (!stream)
        return false;
    bool ok = pulse->write(stream, wav.pcm.constData(), size_t(wav.pcm.size()), &error) == 0;
    if (ok)
        ok = pulse->drain(stream, &error) == 0;
    pulse->close(stream);
    return ok;
}

void PulseSound::beep()
{
    // 0.12 s of a soft 880 Hz tone with short fades, so that it neither clicks nor drones.
    constexpr int rate = 22050;
    constexpr int frames = rate * 12 / 100;
    constexpr int fade = rate / 100;
    WavData tone;
    tone.channels = 1;
    tone.sampleRate = rate;
    tone.bitsPerSample = 16;
    tone.pcm.resize(frames * 2);
    char *out = tone.pcm.data();
    for (int i = 0; i < frames; ++i) {
        double gain = 0.35;
        if (i < fade)
            gain *= double(i) / fade;
        else if (i > frames - fade)
            gain *= double(frames - i) / fade;
        const double s = gain * std::sin(2.0 * M_PI * 880.0 * i / rate);
        qToLittleEndian<qint16>(qint16(std::lround(s * 32767.0)), out + 2 * i);
    }
    // The desktop's beep needs the GUI application; without one there is nothing to sound.
    if (!playPcm(tone) && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace svc

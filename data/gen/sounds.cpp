// The sounds: little tuned motifs played on a few synthetic voices, mixed in floating point,
// brought to one loudness and written as 16-bit mono PCM WAVE files at 22050 Hz.
#include "media.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gen {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// How a note sounds: its partials (frequency ratio, level), how fast it rises and dies away.
enum class Voice { Chime, Bell, Glass, Marimba, Brass, Reed, Hum, Thud };

struct Partial {
    double ratio;
    double level;
};

struct VoiceShape {
    std::vector<Partial> partials;
    double attack;  // seconds of the soft rise
    double decay;   // time constant of the fall, seconds
    double upper;   // higher partials die this much faster per unit of ratio
};

VoiceShape shapeOf(Voice v)
{
    switch (v) {
    case Voice::Chime: return {{{1, 1}, {2, 0.32}, {3, 0.12}, {4.2, 0.05}}, 0.008, 0.38, 0.35};
    case Voice::Bell: return {{{1, 1}, {2, 0.45}, {2.76, 0.3}, {5.4, 0.12}, {8.9, 0.04}}, 0.004, 0.55, 0.25};
    case Voice::Glass: return {{{1, 1}, {1.004, 0.7}, {4, 0.16}}, 0.012, 0.45, 0.08};
    case Voice::Marimba: return {{{1, 1}, {4, 0.22}, {9.9, 0.05}}, 0.004, 0.2, 0.3};
    case Voice::Brass: return {{{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.22}, {5, 0.14}, {6, 0.08}}, 0.025, 1.2, 0.1};
    case Voice::Reed: return {{{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}, {9, 0.1}}, 0.01, 2.0, 0.0};
    case Voice::Hum: return {{{1, 1}, {2, 0.3}, {3, 0.1}}, 0.02, 1.5, 0.05};
    case Voice::Thud: return {{{1, 1}}, 0.002, 0.09, 0.0};
    }
    return {};
}

struct Note {
    double at;      // start, seconds
    double midi;    // pitch as a MIDI note number (fractions allowed)
    double level;   // 0..1
    double hold;    // seconds before the release, or 0 to let it ring
};

// A sound of the table: a voice, a root and a pattern of steps, or whole chords.
struct Motif {
    const char *name;
    Voice voice;
    double length;                 // seconds in all
    int root;                      // MIDI note the steps count from
    double step;                   // seconds between successive notes of the run
    std::vector<int> run;          // semitones from the root, played one after another
    std::vector<int> finalChord;   // semitones, sounded together one step after the run
    double peak;                   // loudness of the loudest sample, 0..1
};

double frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Deterministic noise for the thud: a small linear congruential generator.
struct Noise {
    uint32_t state = 0x2468ace1u;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
    }
};

void renderNote(std::vector<double> &mix, Voice voice, const Note &note)
{
    const VoiceShape shape = shapeOf(voice);
    const double f0 = frequency(note.midi);
    const int start = int(std::lround(note.at * kRate));
    const double release = 0.06;

    // Each partial is a phasor turned a fixed angle per sample and shrunk by a fixed factor:
    // the same sound as sin() and exp() per sample at a fraction of the cost.
    struct Osc {
        double re, im, turnRe, turnIm, amp, fall;
    };
    std::vector<Osc> oscs;
    for (const Partial &p : shape.partials) {
        const double w = kTwoPi * f0 * p.ratio / kRate;
        const double decay = shape.decay / (1.0 + shape.upper * (p.ratio - 1.0));
        oscs.push_back({1.0, 0.0, std::cos(w), std::sin(w), p.level, std::exp(-1.0 / (decay * kRate))});
    }

    Noise noise;
    double lowNoise = 0.0;
    double thudPhase = 0.0;
    for (int i = start; i < int(mix.size()); ++i) {
        const double t = double(i - start) / kRate;
        double env = t < shape.attack ? 0.5 - 0.5 * std::cos(M_PI * t / shape.attack) : 1.0;
        if (note.hold > 0 && t > note.hold)
            env *= std::exp(-(t - note.hold) / release);
        double s = 0.0;
        double left = 0.0;
        for (Osc &o : oscs) {
            s += o.amp * o.im;
            left += o.amp;
            const double re = o.re * o.turnRe - o.im * o.turnIm;
            o.im = o.re * o.turnIm + o.im * o.turnRe;
            o.re = re;
            o.amp *= o.fall;
        }
        if (voice == Voice::Thud) {
            // A falling pitch with a short burst of dull noise at the front.
            const double f = f0 * (0.45 + 0.55 * std::exp(-t / 0.05));
            thudPhase += kTwoPi * f / kRate;
            lowNoise += 0.08 * (noise.next() - lowNoise);
            s = std::sin(thudPhase) * oscs[0].amp + 1.5 * lowNoise * std::exp(-t / 0.02);
        }
        mix[size_t(i)] += note.level * env * s;
        if (t > shape.attack + 0.05 && env * left < 1e-6)
            break;
    }
}

std::vector<double> render(const Motif &m)
{
    std::vector<double> mix(size_t(std::lround(m.length * kRate)), 0.0);
    std::vector<Note> notes;
    const bool held = m.voice == Voice::Brass || m.voice == Voice::Reed || m.voice == Voice::Hum;
    for (size_t k = 0; k < m.run.size(); ++k) {
        const bool last = k + 1 == m.run.size() && m.finalChord.empty();
        const double hold = held ? (last ? m.length - k * m.step - 0.12 : m.step * 0.9) : 0.0;
        notes.push_back({k * m.step, double(m.root + m.run[k]), 0.8, hold});
    }
    const double chordAt = m.run.size() * m.step;
    for (int semitones : m.finalChord) {
        const double hold = held ? m.length - chordAt - 0.12 : 0.0;
        notes.push_back({chordAt, double(m.root + semitones), 0.55, hold});
    }
    for (const Note &n : notes)
        renderNote(mix, m.voice, n);

    // One loudness for all, then a short fade so that every sound ends in silence.
    double top = 0.0;
    for (double s : mix)
        top = std::max(top, std::fabs(s));
    const double gain = top > 0 ? m.peak / top : 0.0;
    const size_t fade = size_t(0.12 * kRate);
    for (size_t i = 0; i < mix.size(); ++i) {
        mix[i] *= gain;
        const size_t left = mix.size() - i;
        if (left < fade)
            mix[i] *= 0.5 - 0.5 * std::cos(M_PI * double(left) / double(fade));
    }
    return mix;
}

QByteArray wavFile(const std::vector<double> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out(44 + int(dataBytes), '\0');
    char *p = out.data();
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, p + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, p + at); };
    memcpy(p, "RIFF", 4);
    put32(4, 36 + dataBytes);
    memcpy(p + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);          // PCM
    put16(22, 1);          // mono
    put32(24, kRate);
    put32(28, kRate * 2);  // bytes per second
    put16(32, 2);          // bytes per frame
    put16(34, 16);         // bits per sample
    memcpy(p + 36, "data", 4);
    put32(40, dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = std::clamp(samples[i], -1.0, 1.0) * 32767.0;
        qToLittleEndian<qint16>(qint16(std::lround(v)), p + 44 + 2 * i);
    }
    return out;
}

// Welcome sounds climb, exit sounds come down; answer sounds are short: bright ones for a right
// answer (".wav"), dull ones for a wrong answer (".waw").
const std::vector<Motif> &motifs()
{
    static const std::vector<Motif> table = {
        {"Start1.wa1", Voice::Chime, 1.10, 72, 0.11, {0, 4, 7, 12}, {}, 0.6},
        {"Start2.wa1", Voice::Bell, 1.25, 67, 0.09, {0, 4, 7, 12, 16}, {}, 0.6},
        {"Start3.wa1", Voice::Marimba, 1.00, 77, 0.07, {0, 2, 4, 7, 9, 12}, {16}, 0.6},
        {"Start4.wa1", Voice::Glass, 1.30, 74, 0.14, {0, 7, 12, 16}, {}, 0.6},
        {"Start5.wa1", Voice::Chime, 1.30, 69, 0.12, {0, 4, 7}, {12, 16, 19}, 0.6},
        {"Start6.wa1", Voice::Bell, 1.20, 70, 0.13, {0, 7, 4, 12}, {}, 0.6},
        {"Start7.wa1", Voice::Chime, 1.20, 76, 0.10, {-5, 0, 4, 2, 7}, {12}, 0.6},
        {"Start8.wa1", Voice::Glass, 1.40, 75, 0.10, {0, 4, 7, 11, 14}, {}, 0.6},

        {"GEnd1.wa1", Voice::Chime, 1.20, 84, 0.13, {0, -5, -8, -12}, {}, 0.6},
        {"GEnd2.wa1", Voice::Bell, 1.30, 79, 0.14, {0, -3, -7, -12}, {}, 0.6},
        {"GEnd3.wa1", Voice::Marimba, 1.00, 81, 0.08, {0, -2, -4, -7, -9, -12}, {}, 0.6},
        {"GEnd4.wa1", Voice::Glass, 1.30, 77, 0.15, {0, -1, -5, -12}, {}, 0.6},
        {"GEnd5.wa1", Voice::Chime, 1.20, 86, 0.11, {0, -3, -5, -10, -12}, {}, 0.6},
        {"GEnd6.wa1", Voice::Bell, 1.40, 76, 0.15, {0, -4, -7}, {-12, -8, -5}, 0.6},
        {"GEnd7.wa1", Voice::Marimba, 1.00, 82, 0.10, {0, -5, -3, -8, -12}, {}, 0.6},
        {"GEnd8.wa1", Voice::Glass, 1.20, 84, 0.07, {0, -1, -3, -5, -7, -8, -10, -12}, {}, 0.6},
        {"GEnd9.wa1", Voice::Chime, 1.30, 81, 0.15, {0, -5, -9, -12}, {}, 0.6},
        {"GEnd10.wa1", Voice::Bell, 1.45, 74, 0.22, {0, -5, -12}, {}, 0.6},
        {"GEnd11.wa1", Voice::Marimba, 1.10, 79, 0.10, {0, -3, -5, -8}, {-12, -5}, 0.6},

        {"Chime.wav", Voice::Bell, 0.70, 88, 0.10, {0, 5}, {}, 0.55},
        {"Bells.wav", Voice::Bell, 0.80, 84, 0.06, {0, 4, 7}, {12}, 0.55},
        {"Tada.wav", Voice::Brass, 0.90, 67, 0.14, {0}, {5, 9, 12, 17}, 0.5},
        {"Sparkle.wav", Voice::Glass, 0.70, 84, 0.04, {0, 4, 7, 12, 16, 19, 24}, {}, 0.5},

        {"Buzz.waw", Voice::Reed, 0.45, 43, 0.0, {}, {0, 1}, 0.45},
        {"Oops.waw", Voice::Hum, 0.55, 67, 0.17, {0, -3}, {}, 0.55},
        {"Thud.waw", Voice::Thud, 0.40, 45, 0.0, {}, {0}, 0.6},
    };
    return table;
}

} // namespace

QStringList writeSounds(const QString &dir, QString *error)
{
    QStringList written;
    for (const Motif &m : motifs()) {
        if (!writeWholeFile(dir + QLatin1Char('/') + QLatin1String(m.name), wavFile(render(m)), error))
            return {};
        written << QLatin1String(m.name);
    }
    return written;
}

} // namespace gen

// The sound service of the desktop: WAVE files from the program folder played to their end
// through the sound server, and the short beep.
#pragma once

#include "platform/services/services.h"
#include "platform/services/sound_wav.h"

namespace svc {

class PulseSound : public Sound {
public:
    // Finds the bare name in the program folder (any letter case), reads and checks the file and
    // plays it, returning when it has been heard to the end. False at once when the name is not
    // bare, the file is missing or not a sound this program can play, or no sound server answers.
    bool play(const QString &bareName) override;

    // A short tone through the sound server, or the desktop's own beep when there is none.
    void beep() override;

    // Plays samples already in memory to their end; false when no sound server answers.
    static bool playPcm(const WavData &wav);

    // The sound server's library, opened at the first sound played.
    static const char *libraryName();

    // Files larger than this are read only this far.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
};

} // namespace svc

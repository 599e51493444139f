// The audio module's entry point, which the program resolves after loading it.
#include "media/audio/pulseengine.h"

extern "C" Q_DECL_EXPORT media::AudioEngine* guide_audio_create_engine()
{
    return media::makePulseEngine().release();
}

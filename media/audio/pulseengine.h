// The engine of the audio module: sounds decoded at open and played through
// PulseAudio streams of its own.
#pragma once

#include "media/sound.h"

#include <chrono>
#include <functional>
#include <memory>

namespace media {

// With no sound server, a connection attempt costs more than the choice it
// is for (the client configuration read, a shared-memory pool made, a
// connection refused, all torn down again): after one fails, the next is
// not started until this long has passed. The plays asked for in between
// are silent; a server that appears is found at the first play after it.
inline constexpr std::chrono::milliseconds kReconnectInterval{1000};

// What tests replace: the clock, and a look at each connection attempt.
struct PulseEngineHooks {
    std::function<std::chrono::steady_clock::time_point()> now;  // steady_clock's when empty
    std::function<void()> connecting;                            // called as each attempt starts
};

std::unique_ptr<AudioEngine> makePulseEngine(PulseEngineHooks hooks = {});

}  // namespace media

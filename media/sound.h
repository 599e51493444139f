// The selection-sound player. It keeps a file name and at most one open
// sound; the decoding and the audio output live in an engine behind
// AudioEngine, which the program loads from a module of its own after its
// first paint (so that start-up pays for neither) and tests replace.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace media {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // Releases (and so silences) the sound opened before, then reads and
    // decodes the whole file, waiting. False on a missing, unreadable or
    // unacceptable file; no sound is open afterwards.
    virtual bool open(const QString& path) = 0;
    // Starts the open sound from its beginning and returns at once. A failure
    // (no device, no sound server) is silent.
    virtual void play() = 0;
    // Releases the open sound, if any.
    virtual void close() = 0;
};

// The engine of the audio module in the program folder, loaded on the first
// call (nullptr when the module cannot be loaded). Call preloadAudio() in idle
// time after the first paint, so that the first choice does not wait for it.
AudioEngine* moduleAudioEngine();
void preloadAudio();

// Loads the audio module file at modulePath and creates an engine of it;
// nullptr when the file is missing, is not a library or lacks the engine
// factory. The module stays loaded to the end of the run.
std::unique_ptr<AudioEngine> loadAudioEngine(const QString& modulePath);

// MediaPlayer1: set the file name, open, play, in that order for each choice.
class MediaPlayer {
public:
    using EngineSource = std::function<AudioEngine*()>;
    explicit MediaPlayer(EngineSource source = moduleAudioEngine);
    ~MediaPlayer();  // releases the open sound
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(const QString& name) { fileName_ = name; }
    const QString& fileName() const { return fileName_; }

    // Releases the sound opened before, then opens fileName(). False on failure.
    bool open();
    // Starts the open sound; false (and silent) when none is open.
    bool play();
    bool isOpen() const { return open_; }

private:
    EngineSource source_;
    QString fileName_;
    bool open_ = false;
};

}  // namespace media

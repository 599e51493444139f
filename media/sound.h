// The selection-sound player. It keeps a file name and at most one open
// sound; the decoding and the audio output live in an engine behind
// AudioEngine, which the program loads from a module of its own after its
// first paint (so that start-up pays for neither) and tests replace. The
// engine runs on a thread of the player's own, so that the window never
// waits for a sound server.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace media {

// Called on one thread only (the player's audio thread).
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
// call (nullptr when the module cannot be loaded). MediaPlayer::preload()
// makes that first call on the player's audio thread, in idle time after the
// first paint, so that neither the window nor the first choice waits for it.
AudioEngine* moduleAudioEngine();

// Loads the audio module file at modulePath and creates an engine of it;
// nullptr when the file is missing, is not a library or lacks the engine
// factory. The module stays loaded to the end of the run.
std::unique_ptr<AudioEngine> loadAudioEngine(const QString& modulePath);

// How long open() waits for the audio thread's answer: the answer decides
// whether the choice shows its message, and a choice must repaint well
// within 100 ms. With no answer by then the sound counts as opened: the
// choice is silent, never late.
inline constexpr std::chrono::milliseconds kOpenAnswerBound{50};
// How long the player's end waits for its audio thread to finish; a thread
// still busy after that is left to the end of the process.
inline constexpr std::chrono::milliseconds kAudioThreadEndBound{500};

// MediaPlayer1: set the file name, open, play, in that order for each choice.
class MediaPlayer {
public:
    using EngineSource = std::function<AudioEngine*()>;
    // Where the engine source and the engine's calls run: on the player's
    // own audio thread (started with the first job), or (for tests of what
    // calls the player) at once on the caller's.
    enum class Thread { Own, Caller };
    explicit MediaPlayer(EngineSource source = moduleAudioEngine, Thread thread = Thread::Own);
    ~MediaPlayer();  // releases the open sound
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void setFileName(const QString& name) { fileName_ = name; }
    const QString& fileName() const { return fileName_; }

    // Releases the sound opened before, then opens fileName(). False on
    // failure; waits at most kOpenAnswerBound for the answer.
    bool open();
    // The first half of open(): asks the audio thread to open fileName() and
    // returns at once, so that the caller can do other work while the sound
    // decodes. The next open() only waits for that answer.
    void requestOpen();
    // Starts the open sound without waiting; false (and silent) when none is open.
    bool play();
    bool isOpen() const { return open_; }

    // Fetches the engine (loading the audio module) on the audio thread,
    // without waiting.
    void preload();
    // Waits up to timeout until the audio thread has done all it was asked;
    // false if it has not. For tests and benchmarks.
    bool waitIdle(std::chrono::milliseconds timeout);

private:
    struct Worker;
    struct OpenAnswer;
    void post(std::function<void()> job);

    EngineSource source_;
    bool ownThread_;
    std::shared_ptr<Worker> worker_;  // made at the first job; none on the caller's thread
    QString fileName_;
    bool open_ = false;
    std::shared_ptr<OpenAnswer> pending_;  // asked for by requestOpen(), not yet awaited
};

}  // namespace media

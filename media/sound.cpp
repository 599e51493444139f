// The selection-sound player and the loading of the audio module.
#include "media/sound.h"

#include "media/programfolder.h"

#include <QLibrary>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace media {

namespace {

constexpr char kModuleFile[] = "libguide_audio.so";
constexpr char kFactory[] = "guide_audio_create_engine";
using CreateEngine = AudioEngine* (*)();

struct ModuleEngine {
    std::mutex mutex;
    std::unique_ptr<AudioEngine> engine;
    bool tried = false;
    bool released = false;
    bool abandoned = false;  // an audio thread that did not end may still use it
};

ModuleEngine& moduleEngine()
{
    static ModuleEngine* state = new ModuleEngine;  // outlives every thread
    return *state;
}

// Runs at exit: the engine's sound-server connection goes before the
// libraries' own statics.
void releaseModuleEngine()
{
    ModuleEngine& state = moduleEngine();
    std::lock_guard lock(state.mutex);
    if (state.abandoned)
        (void)state.engine.release();
    state.engine.reset();
    state.released = true;
}

}  // namespace

std::unique_ptr<AudioEngine> loadAudioEngine(const QString& modulePath)
{
    QLibrary library(modulePath);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create = reinterpret_cast<CreateEngine>(library.resolve(kFactory));
    if (!create)
        return nullptr;
    return std::unique_ptr<AudioEngine>(create());
}

AudioEngine* moduleAudioEngine()
{
    ModuleEngine& state = moduleEngine();
    std::lock_guard lock(state.mutex);
    if (!state.tried && !state.released) {
        state.tried = true;
        state.engine = loadAudioEngine(programFolder() + QLatin1String(kModuleFile));
        if (state.engine)
            std::atexit(releaseModuleEngine);
    }
    return state.engine.get();
}

// The audio thread and its queue of jobs. Shared with the thread, so that a
// thread that has to be left running at the end keeps what it uses.
struct MediaPlayer::Worker {
    std::mutex mutex;
    std::condition_variable wake;     // a job came, or the end
    std::condition_variable settled;  // the queue ran empty, or the thread ended
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool ending = false;
    bool ended = false;
    std::thread thread;

    static void run(const std::shared_ptr<Worker>& self)
    {
        std::unique_lock lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return !self->jobs.empty() || self->ending; });
            if (self->jobs.empty())
                break;
            std::function<void()> job = std::move(self->jobs.front());
            self->jobs.pop_front();
            self->busy = true;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            self->busy = false;
            if (self->jobs.empty())
                self->settled.notify_all();
        }
        self->ended = true;
        self->settled.notify_all();
    }
};

// The answer to one open, given by the audio thread.
struct MediaPlayer::OpenAnswer {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<bool> opened;
};

MediaPlayer::MediaPlayer(EngineSource source, Thread thread)
    : source_(std::move(source)), ownThread_(thread == Thread::Own)
{
}

MediaPlayer::~MediaPlayer()
{
    // The open sound is released; so is one asked for and not yet awaited,
    // once its open has answered that it opened.
    if (open_ || pending_) {
        post([source = source_, pending = pending_] {
            if (pending) {
                std::lock_guard lock(pending->mutex);
                if (!pending->opened.value_or(false))
                    return;
            }
            if (AudioEngine* engine = source ? source() : nullptr)
                engine->close();
        });
    }
    if (!worker_)
        return;
    std::unique_lock lock(worker_->mutex);
    worker_->ending = true;
    worker_->wake.notify_all();
    const bool ended = worker_->settled.wait_for(lock, kAudioThreadEndBound, [&] { return worker_->ended; });
    lock.unlock();
    if (ended) {
        worker_->thread.join();
        return;
    }
    // The engine is stuck in a call; the process may still end cleanly.
    worker_->thread.detach();
    ModuleEngine& state = moduleEngine();
    std::lock_guard engineLock(state.mutex);
    state.abandoned = true;
}

void MediaPlayer::post(std::function<void()> job)
{
    if (!ownThread_) {
        job();
        return;
    }
    // The audio thread starts with the first job (the preload after the
    // window's first paint), so that start-up does not pay for it.
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        worker_->thread = std::thread([w = worker_] { Worker::run(w); });
    }
    std::lock_guard lock(worker_->mutex);
    worker_->jobs.push_back(std::move(job));
    worker_->wake.notify_all();
}

void MediaPlayer::requestOpen()
{
    const bool release = open_;
    open_ = false;
    auto answer = std::make_shared<OpenAnswer>();
    pending_ = answer;
    post([source = source_, name = fileName_, release, answer] {
        AudioEngine* engine = source ? source() : nullptr;
        if (release && engine)
            engine->close();
        bool opened = false;
        try {
            opened = engine && engine->open(name);
        } catch (...) {
            opened = false;
        }
        std::lock_guard lock(answer->mutex);
        answer->opened = opened;
        answer->given.notify_all();
    });
}

bool MediaPlayer::open()
{
    if (!pending_)
        requestOpen();
    const std::shared_ptr<OpenAnswer> answer = std::move(pending_);
    pending_.reset();
    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, kOpenAnswerBound, [&] { return answer->opened.has_value(); });
    // No answer in time: the sound counts as opened, and plays if it was.
    open_ = answer->opened.value_or(true);
    return open_;
}

bool MediaPlayer::play()
{
    if (!open_)
        return false;
    if (!source_)
        return false;
    post([source = source_] {
        if (AudioEngine* engine = source())
            engine->play();
    });
    return true;
}

void MediaPlayer::preload()
{
    post([source = source_] {
        if (source)
            source();
    });
}

bool MediaPlayer::waitIdle(std::chrono::milliseconds timeout)
{
    if (!worker_)
        return true;
    std::unique_lock lock(worker_->mutex);
    return worker_->settled.wait_for(lock, timeout, [&] { return worker_->jobs.empty() && !worker_->busy; });
}

}  // namespace media

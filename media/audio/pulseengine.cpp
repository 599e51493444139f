// The audio module's engine behind media::AudioEngine, which the program
// loads after its first paint. It decodes the whole WAV file at open and
// plays it through a PulseAudio stream of its own at each play.
//
// Nothing here waits for the sound server: every request to it is
// asynchronous and is answered on libpulse's own main-loop thread, and the
// lock the calls take is only ever held for bookkeeping. A server that has
// stopped answering (a stopped process), has gone or was never there leaves
// the choices silent, never late.
#include "media/audio/pulseengine.h"

#include "media/audio/wavfile.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/sample.h>
#include <pulse/timeval.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The server's buffer for a stream: short, so that a sound starts at once
// (the whole sound is written up front; a shorter one is started by draining).
constexpr std::uint32_t kTargetLengthMs = 40;
// A play asked for while the connection to the server is still being made
// (at start-up, or after the server went away) is played if the connection
// is ready within this long, and dropped otherwise: a late sound would no
// longer belong to its choice.
constexpr auto kPendingPlay = std::chrono::milliseconds(300);

using Samples = std::shared_ptr<const std::vector<std::int16_t>>;
using media::kReconnectInterval;

// One play of one sound, from the stream's creation to its end.
struct Playback {
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
    Samples samples;
    std::size_t written = 0;  // samples handed to the server
};

class PulseEngine final : public media::AudioEngine {
public:
    explicit PulseEngine(media::PulseEngineHooks hooks) : hooks_(std::move(hooks))
    {
        if (!hooks_.now)
            hooks_.now = &Clock::now;
        loop_ = pa_threaded_mainloop_new();
        if (!loop_)
            return;
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return;
        }
        Lock lock(loop_);
        connect();
    }

    ~PulseEngine() override
    {
        if (!loop_)
            return;
        {
            Lock lock(loop_);
            stopPlayback();
            dropContext();
        }
        // Ends the main-loop thread, which only ever waits in poll().
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    bool open(const QString& path) override
    {
        close();
        std::optional<media::PcmSound> sound = media::decodeWav(path);
        if (!sound)
            return false;
        channels_ = sound->channels;
        rate_ = sound->sampleRate;
        samples_ = std::make_shared<const std::vector<std::int16_t>>(std::move(sound->samples));
        return true;
    }

    void play() override
    {
        if (!samples_ || !loop_)
            return;
        Lock lock(loop_);
        stopPlayback();
        const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
        if (state == PA_CONTEXT_READY) {
            startPlayback();
            return;
        }
        const Clock::time_point now = hooks_.now();
        if (!PA_CONTEXT_IS_GOOD(state)) {
            // The server went away, or was never there: try again, unless
            // an attempt has just failed.
            if (failedAt_ && now - *failedAt_ < kReconnectInterval) {
                pending_ = false;
                return;
            }
            connect();
        }
        pendingSince_ = now;
        pending_ = true;
    }

    void close() override
    {
        if (loop_) {
            Lock lock(loop_);
            stopPlayback();
            pending_ = false;
        }
        samples_.reset();
    }

private:
    struct Lock {
        explicit Lock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
        ~Lock() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

    // With the lock held, or on the main-loop thread.
    void connect()
    {
        dropContext();
        if (hooks_.connecting)
            hooks_.connecting();
        contextReady_ = false;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Brawlmere 2 Character Guide");
        if (!context_) {
            failedAt_ = hooks_.now();
            return;
        }
        pa_context_set_state_callback(context_, &PulseEngine::contextChanged, this);
        // Never start a server of our own: no server means silence. With no
        // server at all the attempt fails here, at once.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            failedAt_ = hooks_.now();
            dropContext();
        }
    }

    void dropContext()
    {
        if (!context_)
            return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    static void contextChanged(pa_context* context, void* user)
    {
        auto* self = static_cast<PulseEngine*>(user);
        const pa_context_state_t state = pa_context_get_state(context);
        // A connection that was made and is lost later is tried again at
        // the next play; one that was never made waits for the interval.
        if (state == PA_CONTEXT_FAILED && !self->contextReady_)
            self->failedAt_ = self->hooks_.now();
        if (state != PA_CONTEXT_READY)
            return;
        self->contextReady_ = true;
        self->failedAt_.reset();
        if (!self->pending_)
            return;
        self->pending_ = false;
        if (self->hooks_.now() - self->pendingSince_ <= kPendingPlay && self->samples_)
            self->startPlayback();
    }

    void startPlayback()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(rate_), std::uint8_t(channels_)};
        if (!pa_sample_spec_valid(&format))
            return;
        auto playback = std::make_unique<Playback>();
        playback->samples = samples_;
        playback->stream = pa_stream_new(context_, "selection sound", &format, nullptr);
        if (!playback->stream)
            return;
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(pa_usec_to_bytes(kTargetLengthMs * PA_USEC_PER_MSEC, &format));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(-1);
        pa_stream_set_write_callback(playback->stream, &PulseEngine::writeMore, this);
        pa_stream_set_state_callback(playback->stream, &PulseEngine::streamChanged, this);
        if (pa_stream_connect_playback(playback->stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            pa_stream_set_write_callback(playback->stream, nullptr, nullptr);
            pa_stream_set_state_callback(playback->stream, nullptr, nullptr);
            pa_stream_unref(playback->stream);
            return;
        }
        playback_ = std::move(playback);
    }

    // Silences and releases the current play, if any; no callback of it
    // comes afterwards.
    void stopPlayback()
    {
        if (!playback_)
            return;
        if (playback_->drain) {
            pa_operation_cancel(playback_->drain);
            pa_operation_unref(playback_->drain);
        }
        pa_stream* stream = playback_->stream;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        playback_.reset();
    }

    static void writeMore(pa_stream* stream, std::size_t bytes, void* user)
    {
        auto* self = static_cast<PulseEngine*>(user);
        Playback* p = self->playback_.get();
        if (!p || p->stream != stream)
            return;
        const std::vector<std::int16_t>& s = *p->samples;
        const std::size_t count = std::min(bytes / sizeof(std::int16_t), s.size() - p->written);
        if (count > 0) {
            if (pa_stream_write(stream, s.data() + p->written, count * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                self->stopPlayback();
                return;
            }
            p->written += count;
        }
        // All written: draining starts a sound shorter than the buffer and
        // tells when the sound has ended, so that the stream can go.
        if (p->written == s.size() && !p->drain)
            p->drain = pa_stream_drain(stream, &PulseEngine::drained, self);
    }

    static void drained(pa_stream* stream, int /*success*/, void* user)
    {
        auto* self = static_cast<PulseEngine*>(user);
        if (!self->playback_ || self->playback_->stream != stream)
            return;
        // The operation being answered is not cancelled, only let go.
        if (self->playback_->drain) {
            pa_operation_unref(self->playback_->drain);
            self->playback_->drain = nullptr;
        }
        self->stopPlayback();
    }

    static void streamChanged(pa_stream* stream, void* user)
    {
        auto* self = static_cast<PulseEngine*>(user);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && self->playback_
            && self->playback_->stream == stream)
            self->stopPlayback();
    }

    media::PulseEngineHooks hooks_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool contextReady_ = false;                 // the current context has been ready
    std::optional<Clock::time_point> failedAt_;  // when the last attempt failed unconnected
    std::unique_ptr<Playback> playback_;
    Samples samples_;
    int channels_ = 0;
    int rate_ = 0;
    bool pending_ = false;
    Clock::time_point pendingSince_{};
};

}  // namespace

std::unique_ptr<media::AudioEngine> media::makePulseEngine(PulseEngineHooks hooks)
{
    return std::make_unique<PulseEngine>(std::move(hooks));
}

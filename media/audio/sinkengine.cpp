// The audio module: the engine behind media::AudioEngine that the program
// loads after its first paint. It decodes the whole WAV file at open and plays
// it through a QAudioSink pulling from a QBuffer over the decoded bytes.
#include "media/audio/wavfile.h"
#include "media/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// About 100 ms of sound in the server's buffer, so that a short sound starts
// at once; Qt's default leaves the server to wait for seconds of sound before
// it starts (Qt 6.4 lowers that wait to the sound's size, but only by a
// request the server may answer after the sound has been written).
constexpr qint64 kSinkBufferMicroseconds = 100'000;
// The stream is given up this long after the sound's end, so that an idle
// stream does not keep the device awake until the next choice.
constexpr int kReleaseGraceMs = 500;
// Qt 6.4 tears its sound-server connection down at exit without locking it
// against the server's events; the device's state change after a stream has
// gone arrives within a few milliseconds. An engine going away that soon after
// a stream waits this long, so that the program's exit does not meet it.
constexpr auto kSettleAfterStream = std::chrono::milliseconds(50);

QAudioFormat formatFor(int channels, int sampleRate)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(channels);
    format.setSampleRate(sampleRate);
    return format;
}

class SinkEngine final : public media::AudioEngine {
public:
    SinkEngine()
    {
        // Connecting to the sound server and listing its devices is the slow
        // part; do it now, in idle time, for the format of the guide's sounds.
        // FIXME: a server that accepts the connection but never answers (a
        // stopped process) holds this for libpulse's 30 s connect timeout;
        // Qt Multimedia makes the connection on the calling thread.
        prepareSink(formatFor(1, 44100));
        release_.setSingleShot(true);
        QObject::connect(&release_, &QTimer::timeout, [this] { stopSink(); });
    }

    ~SinkEngine() override
    {
        close();
        const auto since = std::chrono::steady_clock::now() - streamEnded_;
        if (since < kSettleAfterStream)
            std::this_thread::sleep_for(kSettleAfterStream - since);
    }

    bool open(const QString& path) override
    {
        close();
        std::optional<media::PcmSound> sound = media::decodeWav(path);
        if (!sound)
            return false;
        pcm_ = QByteArray(reinterpret_cast<const char*>(sound->samples.data()),
                          qsizetype(sound->samples.size() * sizeof(std::int16_t)));
        format_ = formatFor(sound->channels, sound->sampleRate);
        durationMs_ = int(sound->frames() * 1000 / sound->sampleRate);
        open_ = true;
        prepareSink(format_);
        return true;
    }

    void play() override
    {
        if (!open_)
            return;
        stopSink();
        // Qt 6.4 waits for ever for a stream to a device that has gone, so
        // check that it is still there (a list kept by Qt, no server call).
        if (sink_ && !QMediaDevices::audioOutputs().contains(sinkDevice_))
            prepareSink(format_);
        if (!sink_)
            return;  // no device: a silent choice
        buffer_.setBuffer(&pcm_);
        buffer_.open(QIODevice::ReadOnly);
        sink_->setBufferSize(format_.bytesForDuration(kSinkBufferMicroseconds));
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError) {
            stopSink();  // the server went away or refused the stream: silent
            return;
        }
        release_.start(durationMs_ + kReleaseGraceMs);
    }

    void close() override
    {
        stopSink();
        pcm_.clear();
        open_ = false;
    }

private:
    // Makes sink_ a sink for format on the current default output, or none
    // when there is no output device (no server, no card).
    void prepareSink(const QAudioFormat& format)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            sink_.reset();
            return;
        }
        if (sink_ && sinkDevice_ == device && sink_->format() == format)
            return;
        sink_.reset();
        sinkDevice_ = device;
        sink_ = std::make_unique<QAudioSink>(device, format);
    }

    void stopSink()
    {
        release_.stop();
        if (sink_ && sink_->state() != QAudio::StoppedState) {
            sink_->stop();
            streamEnded_ = std::chrono::steady_clock::now();
        }
        buffer_.close();
    }

    std::unique_ptr<QAudioSink> sink_;
    QAudioDevice sinkDevice_;
    QAudioFormat format_;
    QByteArray pcm_;
    QBuffer buffer_;
    QTimer release_;
    std::chrono::steady_clock::time_point streamEnded_{};
    int durationMs_ = 0;
    bool open_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT media::AudioEngine* guide_audio_create_engine()
{
    return new SinkEngine;
}

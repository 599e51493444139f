// The audio module against real sound servers' behaviour: the program's own
// libraries leave libpulse and libsndfile to the module, and on a private
// PulseAudio server with a null sink each play reaches the sink's monitor.
// Skipped where pulseaudio cannot be started.
#include "media/audio/pulseengine.h"
#include "media/sound.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

#include <signal.h>

namespace {

const QString kModule = QStringLiteral(GUIDE_BIN_DIR "/libguide_audio.so");

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(SoundModuleLinking, ProgramLeavesLibpulseAndLibsndfileToTheModule)
{
    ASSERT_FALSE(QLibrary(kModule).isLoaded()) << "run before anything loads the module";
    EXPECT_FALSE(mapped("libpulse.so"));
    EXPECT_FALSE(mapped("libsndfile"));
    QLibrary module(kModule);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_TRUE(mapped("libpulse.so"));
    EXPECT_TRUE(mapped("libsndfile"));
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A private PulseAudio with one null sink, "guide", whose monitor parec reads.
class SoundServer : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QString socket = dir_->filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_->filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        env_ = new QProcessEnvironment(env);

        for (const char* tool : {"pulseaudio", "pactl", "parec"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                skipReason_ = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return;
            }
        }
        server_ = new QProcess;
        server_->setProcessEnvironment(env);
        server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_->start(QStringLiteral("pulseaudio"), {
            QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
            QStringLiteral("--high-priority=no"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--log-level=error"),
            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=guide"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        for (int i = 0; i < 50; ++i) {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished(2000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0) {
                qputenv("PULSE_SERVER", env.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
                return;
            }
            if (server_->state() == QProcess::NotRunning)
                break;
            runEventLoop(100);
        }
        skipReason_ = QStringLiteral("pulseaudio did not start");
    }

    static void TearDownTestSuite()
    {
        if (server_) {
            server_->terminate();
            if (!server_->waitForFinished(3000))
                server_->kill();
            server_->waitForFinished(3000);
        }
        delete server_;
        delete env_;
        delete dir_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        if (!skipReason_.isEmpty())
            GTEST_SKIP() << skipReason_.toStdString();
    }

    static QProcessEnvironment& env() { return *env_; }
    static qint64 serverPid() { return server_->processId(); }

private:
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QProcessEnvironment* env_ = nullptr;
    static inline QProcess* server_ = nullptr;
    static inline QString skipReason_;
};

int audibleSamples(const QByteArray& pcm)
{
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    int count = 0;
    for (qsizetype i = 0; i < pcm.size() / qsizetype(sizeof(qint16)); ++i)
        count += std::abs(int(samples[i])) >= 330;  // about -40 dBFS
    return count;
}

// Records what the sink plays, as 16-bit mono samples on its output.
void startMonitor(QProcess& monitor, const QProcessEnvironment& env)
{
    monitor.setProcessEnvironment(env);
    monitor.start(QStringLiteral("parec"), {
        QStringLiteral("-d"), QStringLiteral("guide.monitor"), QStringLiteral("--raw"),
        QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    ASSERT_TRUE(monitor.waitForReadyRead(5000)) << "no samples from the monitor";
    runEventLoop(200);
}

void stopMonitor(QProcess& monitor)
{
    monitor.kill();
    monitor.waitForFinished(3000);
}

TEST_F(SoundServer, EachPlayReachesTheSink)
{
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(kModule);
    ASSERT_NE(engine, nullptr);

    QProcess monitor;
    ASSERT_NO_FATAL_FAILURE(startMonitor(monitor, env()));

    // What the sink plays between one play() and the next belongs to the first.
    QByteArray before = monitor.readAllStandardOutput();
    QByteArray windows[2];
    const QString sounds[] = {QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav"),
                              QStringLiteral(GUIDE_AUDIO_DIR "/sel2.wav")};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine->open(sounds[i]));
        before += monitor.readAllStandardOutput();
        engine->play();
        runEventLoop(600);
        windows[i] = monitor.readAllStandardOutput();
    }
    stopMonitor(monitor);
    engine.reset();

    EXPECT_EQ(audibleSamples(before), 0) << "the sink was silent before the first play";
    EXPECT_GT(audibleSamples(windows[0]), 0) << "sel1 was heard";
    EXPECT_GT(audibleSamples(windows[1]), 0) << "sel2 was heard";
}

// An engine that started while no server answered (its attempts failing and
// spaced out) finds the server that appears, at the first play after the
// interval between attempts.
TEST_F(SoundServer, ServerThatAppearsLaterIsFound)
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/guide-test/pulse/native");
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(kModule);
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->open(QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav")));
    engine->play();  // fails to connect: silent
    engine->play();
    // The engine's threads are idle (its attempts failed at once), so the
    // variable can change under them.
    qputenv("PULSE_SERVER", server);

    QProcess monitor;
    ASSERT_NO_FATAL_FAILURE(startMonitor(monitor, env()));
    runEventLoop(int(std::chrono::milliseconds(media::kReconnectInterval).count()));
    monitor.readAllStandardOutput();
    engine->play();
    runEventLoop(600);
    const QByteArray heard = monitor.readAllStandardOutput();
    stopMonitor(monitor);
    engine.reset();
    EXPECT_GT(audibleSamples(heard), 0) << "the play after the interval was heard";
}

// The engine with the server stopped (SIGSTOP): connected before, and
// connecting while stopped. Every call returns at once; the failure this
// guards against waits 30 s for libpulse or for ever.
TEST_F(SoundServer, StoppedServerHoldsNoCallUp)
{
    using Clock = std::chrono::steady_clock;
    const QString sel1 = QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav");
    std::unique_ptr<media::AudioEngine> connected = media::loadAudioEngine(kModule);
    ASSERT_NE(connected, nullptr);
    ASSERT_TRUE(connected->open(sel1));
    connected->play();
    runEventLoop(300);

    ASSERT_EQ(::kill(pid_t(serverPid()), SIGSTOP), 0);
    const Clock::time_point start = Clock::now();
    std::unique_ptr<media::AudioEngine> connecting = media::loadAudioEngine(kModule);
    for (media::AudioEngine* engine : {connected.get(), connecting.get()}) {
        ASSERT_NE(engine, nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(engine->open(sel1));
            engine->play();
        }
        engine->close();
    }
    connecting.reset();
    connected.reset();
    const auto took = Clock::now() - start;
    ::kill(pid_t(serverPid()), SIGCONT);
    // Generous for a busy machine; the calls take well under a millisecond.
    EXPECT_LT(took, std::chrono::seconds(3));
}

}  // namespace

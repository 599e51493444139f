// The audio module loaded from a folder, and its engine on a machine with no
// sound server: choices are silent, nothing waits, and connection attempts
// are spaced out.
#include "media/audio/pulseengine.h"
#include "media/programfolder.h"
#include "media/sound.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>

namespace {

const QString kModule = QStringLiteral(GUIDE_BIN_DIR "/libguide_audio.so");
const QString kSel1 = QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav");
const QString kSel2 = QStringLiteral(GUIDE_AUDIO_DIR "/sel2.wav");

class AudioModule : public testing::Test {
protected:
    // Before anything in this process talks to a sound server.
    static void SetUpTestSuite()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/guide-test/pulse/native");
    }
};

TEST_F(AudioModule, LoadsOnlyTheRealModule)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("libguide_audio.so"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x7f" "ELF not really");
    file.close();

    EXPECT_NE(media::loadAudioEngine(kModule), nullptr);
    EXPECT_EQ(media::loadAudioEngine(dir.filePath(QStringLiteral("missing/libguide_audio.so"))), nullptr);
    EXPECT_EQ(media::loadAudioEngine(garbage), nullptr);
    EXPECT_EQ(media::loadAudioEngine(dir.path()), nullptr);
}

TEST_F(AudioModule, NoModuleBesideTheProgramFailsEveryOpen)
{
    ASSERT_FALSE(QFile::exists(media::programFolder() + QStringLiteral("libguide_audio.so")));
    media::moduleAudioEngine();
    media::moduleAudioEngine();
    EXPECT_EQ(media::moduleAudioEngine(), nullptr);

    media::MediaPlayer player;
    player.setFileName(kSel1);
    EXPECT_FALSE(player.open());
    EXPECT_FALSE(player.play());
}

TEST_F(AudioModule, EngineWithoutASoundServerOpensAndPlaysSilently)
{
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(kModule);
    ASSERT_NE(engine, nullptr);

    EXPECT_TRUE(engine->open(kSel1));
    engine->play();
    EXPECT_TRUE(engine->open(kSel2));  // releases sel1 first
    engine->play();
    engine->play();
    EXPECT_FALSE(engine->open(kSel1 + QStringLiteral(".missing")));
    engine->play();                     // nothing open: nothing happens
    EXPECT_TRUE(engine->open(kSel1));
    engine->play();
    engine->close();
    engine->play();
    engine.reset();
}

TEST_F(AudioModule, PlayerOnTheModuleEngineReportsOnlyOpenFailures)
{
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(kModule);
    ASSERT_NE(engine, nullptr);
    media::MediaPlayer player([&engine] { return engine.get(); });

    player.setFileName(kSel1);
    EXPECT_TRUE(player.open());
    EXPECT_TRUE(player.play());  // no server: a silent success
    player.setFileName(QStringLiteral(GUIDE_AUDIO_DIR "/sel3.wav"));
    EXPECT_FALSE(player.open());
    EXPECT_FALSE(player.play());
}

// The engine reads the file anew at each open: the guide's sound replaced
// by a damaged file of the same size fails the next open (so the choice shows
// its message), and mended it opens again.
TEST_F(AudioModule, EngineOpensTheFileAsItIsAtEachOpen)
{
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(kModule);
    ASSERT_NE(engine, nullptr);
    QFile sel1(kSel1);
    ASSERT_TRUE(sel1.open(QIODevice::ReadOnly));
    const QByteArray good = sel1.readAll();
    const QByteArray damaged = QByteArray(good).replace(0, 4, "RIFX");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sel1.wav"));
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };

    ASSERT_TRUE(write(good));
    EXPECT_TRUE(engine->open(path));
    ASSERT_TRUE(write(damaged));
    EXPECT_FALSE(engine->open(path)) << "damaged, with the same size";
    ASSERT_TRUE(write(good));
    EXPECT_TRUE(engine->open(path)) << "mended";
}

// A clock the test moves, and a count of the engine's connection attempts.
class ReconnectClock {
public:
    using Clock = std::chrono::steady_clock;

    media::PulseEngineHooks hooks()
    {
        return {[this] { return Clock::time_point(Clock::duration(now_.load())); }, [this] { ++attempts_; }};
    }
    void advance(std::chrono::milliseconds by) { now_ += Clock::duration(by).count(); }
    int attempts() const { return attempts_; }

private:
    std::atomic<Clock::rep> now_{Clock::duration(std::chrono::hours(1)).count()};
    std::atomic<int> attempts_{0};
};

TEST_F(AudioModule, FailedConnectHoldsOffTheNextForTheInterval)
{
    using namespace std::chrono_literals;
    ReconnectClock clock;
    std::unique_ptr<media::AudioEngine> engine = media::makePulseEngine(clock.hooks());
    EXPECT_EQ(clock.attempts(), 1) << "the engine connects as it starts";
    ASSERT_TRUE(engine->open(kSel1));

    struct Step {
        std::chrono::milliseconds after;  // since the step before
        int attempts;                     // made by then, the play included
    };
    const Step steps[] = {
        {0ms, 1},
        {400ms, 1},
        {599ms, 1},                        // 999 ms after the failure
        {1ms, 2},                          // the interval is over: a new attempt, which fails
        {1ms, 2},
        {media::kReconnectInterval, 3},
        {media::kReconnectInterval * 5, 4},  // however long after, one attempt
        {0ms, 4},
    };
    for (const Step& step : steps) {
        clock.advance(step.after);
        engine->play();
        EXPECT_EQ(clock.attempts(), step.attempts) << "after " << step.after.count() << " ms";
    }
    // Opening and closing sounds makes no attempt of its own.
    EXPECT_TRUE(engine->open(kSel2));
    engine->close();
    EXPECT_EQ(clock.attempts(), 4);
}

}  // namespace

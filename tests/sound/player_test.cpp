// MediaPlayer1's order of operations, against an engine that records what it
// is asked to do on the player's audio thread; and a player whose engine
// hangs, which must not hold up its caller.
#include "media/sound.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using media::AudioEngine;
using media::MediaPlayer;

using namespace std::chrono_literals;

class RecordingEngine : public AudioEngine {
public:
    // Paths whose open() fails. It is read without the lock, so it must not change once a player
    // is using the engine.
    QSet<QString> failing{QStringLiteral("bad.wav")};

    bool open(const QString& path) override
    {
        // Logged before the result is worked out, so a failed open shows in the list as well.
        record(QStringLiteral("open ") + path);
        return !failing.contains(path);
    }
    void play() override { record(QStringLiteral("play")); }
    void close() override { record(QStringLiteral("close")); }

    // Returns a copy made under the lock, which the test can read while the audio thread goes on
    // logging.
    QStringList calls()
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void record(const QString& call)
    {
        std::lock_guard lock(mutex_);
        calls_ << call;
    }
    std::mutex mutex_;
    QStringList calls_;
};

struct Step {
    enum Op { Open, OpenAhead, Ask, Play, Destroy } op;
    QString file{};         // for Open, OpenAhead and Ask
    bool result = true;     // what open() or play() returns
};

struct PlayerCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<Step> steps;
    QStringList calls;      // what the engine saw, in order
};

Step open(const char* file, bool result = true) { return {Step::Open, QString::fromLatin1(file), result}; }
// requestOpen(), then open() after the file name has moved on: the answer is
// the requested file's, opened once.
Step openAhead(const char* file, bool result = true) { return {Step::OpenAhead, QString::fromLatin1(file), result}; }
// requestOpen() only, never awaited.
Step ask(const char* file) { return {Step::Ask, QString::fromLatin1(file)}; }
Step play(bool result = true) { return {Step::Play, {}, result}; }
Step destroy() { return {Step::Destroy}; }

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PlayerCase& c, std::ostream* os) { *os << c.name; }

class PlayerOrder : public testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerOrder, EngineSeesTheCallsInOrder)
{
    RecordingEngine engine;
    // Optional, so that a Destroy step can end the player in the middle of a case while the engine
    // lives on.
    std::optional<MediaPlayer> player;
    player.emplace([&engine] { return &engine; });
    for (const Step& step : GetParam().steps) {
        switch (step.op) {
        case Step::Open:
            player->setFileName(step.file);
            EXPECT_EQ(player->open(), step.result) << "open " << step.file.toStdString();
            EXPECT_EQ(player->isOpen(), step.result);
            break;
        case Step::OpenAhead:
            player->setFileName(step.file);
            player->requestOpen();
            // This name must never reach the engine: a player that opened the current name instead
            // of the requested one would log "open later.wav".
            player->setFileName(QStringLiteral("later.wav"));
            EXPECT_EQ(player->open(), step.result) << "open ahead " << step.file.toStdString();
            EXPECT_EQ(player->isOpen(), step.result);
            break;
        case Step::Ask:
            player->setFileName(step.file);
            player->requestOpen();
            break;
        case Step::Play:
            EXPECT_EQ(player->play(), step.result) << "play";
            break;
        case Step::Destroy:
            // No waitIdle() can follow, so the comparison below relies on the destructor letting
            // the thread finish its queued calls, the final close included.
            player.reset();
            break;
        }
    }
    // Calls may still be queued on the audio thread when the last step returns, and reading the
    // log earlier could miss them.
    if (player) {
        ASSERT_TRUE(player->waitIdle(5s));
    }
    EXPECT_EQ(engine.calls(), GetParam().calls);
}

// The lists fix when a sound is released: after a.wav has played, opening bad.wav logs "close" and
// then "open bad.wav", so the old sound is gone even though the new one fails. A refused play()
// logs nothing, and a failed open leaves nothing to close later.
INSTANTIATE_TEST_SUITE_P(Sound, PlayerOrder, testing::Values(
    PlayerCase{"TwoChoicesReleaseTheFirstSoundBeforeTheSecondOpens",
               {open("a.wav"), play(), open("b.wav"), play()},
               {"open a.wav", "play", "close", "open b.wav", "play"}},
    PlayerCase{"FailedOpenStillReleasesThePreviousSound",
               {open("a.wav"), play(), open("bad.wav", false), play(false)},
               {"open a.wav", "play", "close", "open bad.wav"}},
    PlayerCase{"OpenAfterAFailureHasNothingToRelease",
               {open("bad.wav", false), open("a.wav"), play()},
               {"open bad.wav", "open a.wav", "play"}},
    PlayerCase{"PlayWithoutOpenFailsSilently",
               {play(false)},
               {}},
    PlayerCase{"PlayAgainRestartsWithoutReopening",
               {open("a.wav"), play(), play()},
               {"open a.wav", "play", "play"}},
    PlayerCase{"DestroyReleasesTheOpenSound",
               {open("a.wav"), play(), destroy()},
               {"open a.wav", "play", "close"}},
    PlayerCase{"OpenAskedAheadIsAnsweredForTheRequestedFileOnce",
               {openAhead("a.wav"), play(), openAhead("b.wav"), play()},
               {"open a.wav", "play", "close", "open b.wav", "play"}},
    PlayerCase{"FailedOpenAskedAheadFailsAndReleasesThePreviousSound",
               {open("a.wav"), play(), openAhead("bad.wav", false), play(false)},
               {"open a.wav", "play", "close", "open bad.wav"}},
    PlayerCase{"DestroyAfterAFailedOpenReleasesNothing",
               {open("bad.wav", false), destroy()},
               {"open bad.wav"}},
    PlayerCase{"DestroyReleasesASoundAskedForAndNotAwaited",
               {open("a.wav"), play(), ask("b.wav"), destroy()},
               {"open a.wav", "play", "close", "open b.wav", "close"}},
    PlayerCase{"DestroyAfterAFailedOpenAskedForReleasesNothing",
               {ask("bad.wav"), destroy()},
               {"open bad.wav"}}),
    [](const testing::TestParamInfo<PlayerCase>& info) { return std::string(info.param.name); });

TEST(Sound, PlayerWithoutAnEngineFailsEveryOpen)
{
    // The factory may return null; the player then has to refuse each call instead of using the
    // pointer.
    MediaPlayer player([] { return static_cast<AudioEngine*>(nullptr); });
    player.setFileName(QStringLiteral("a.wav"));
    EXPECT_FALSE(player.open());
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.play());
}

// An engine whose calls wait until the test lets them go, like one talking to
// a sound server that has stopped.
class HangingEngine : public AudioEngine {
public:
    bool open(const QString&) override { hang(); return true; }
    void play() override { hang(); }
    void close() override { hang(); }

    // Releases the waiting call and all later ones, as the flag is never set back.
    void letGo()
    {
        std::lock_guard lock(mutex_);
        free_ = true;
        freed_.notify_all();
    }

private:
    void hang()
    {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups, and also a release that came before the wait
        // began, which would otherwise be missed.
        freed_.wait(lock, [this] { return free_; });
    }
    std::mutex mutex_;
    std::condition_variable freed_;
    bool free_ = false;
};

TEST(Sound, PlayerNeverWaitsLongOnAHangingEngine)
{
    // Outlives the player's thread, which the player leaves running.
    static HangingEngine engine;
    using Clock = std::chrono::steady_clock;
    // Taken before the player exists, and the inner block ends before the second reading, so the
    // destructor's wait is measured too.
    const Clock::time_point start = Clock::now();
    {
        MediaPlayer player([] { return &engine; });
        player.setFileName(QStringLiteral("a.wav"));
        EXPECT_TRUE(player.open()) << "no answer in time counts as opened";
        EXPECT_TRUE(player.play());
        player.setFileName(QStringLiteral("b.wav"));
        EXPECT_TRUE(player.open());
        EXPECT_TRUE(player.play());
        // The thread is still stuck in its first open, so the queue cannot empty. The short limit
        // only confirms this.
        EXPECT_FALSE(player.waitIdle(10ms));
    }
    const auto waited = Clock::now() - start;
    // Comes after the measurement, so that the release cannot shorten the time, and lets the
    // leftover thread finish its calls.
    engine.letGo();
    // Two opens at their bound and the end at its own, with room for a busy
    // machine; an engine that held the caller would take for ever.
    EXPECT_LT(waited, 2 * media::kOpenAnswerBound + media::kAudioThreadEndBound + 2s);
}

TEST(Sound, PlayerAnswersFromItsOwnThread)
{
    RecordingEngine engine;
    std::thread::id engineThread;
    std::mutex mutex;
    // The factory runs on the audio thread, hence the lock around the id it stores. Its captured
    // locals are declared before the player and so are destroyed after it.
    MediaPlayer player([&] {
        std::lock_guard lock(mutex);
        engineThread = std::this_thread::get_id();
        return &engine;
    });
    player.preload();
    ASSERT_TRUE(player.waitIdle(5s));
    {
        std::lock_guard lock(mutex);
        // A default id stands for no thread, so this check fails if preload() never ran the
        // factory.
        EXPECT_NE(engineThread, std::thread::id());
        EXPECT_NE(engineThread, std::this_thread::get_id());
    }
    player.setFileName(QStringLiteral("bad.wav"));
    const auto start = std::chrono::steady_clock::now();
    if (player.open()) {
        // Only a machine too busy to run the thread within the bound gets there.
        EXPECT_GE(std::chrono::steady_clock::now() - start, media::kOpenAnswerBound);
    }
    player.setFileName(QStringLiteral("a.wav"));
    EXPECT_TRUE(player.open());
    EXPECT_TRUE(player.play());
    ASSERT_TRUE(player.waitIdle(5s));
    // No "close" stands between the two opens, because bad.wav failed and left nothing to release.
    EXPECT_EQ(engine.calls(), (QStringList{"open bad.wav", "open a.wav", "play"}));
}

}  // namespace

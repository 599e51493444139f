// MediaPlayer1's order of operations, against an engine that records what it
// is asked to do.
#include "media/sound.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

using media::AudioEngine;
using media::MediaPlayer;

class RecordingEngine : public AudioEngine {
public:
    QStringList calls;
    QSet<QString> failing{QStringLiteral("bad.wav")};

    bool open(const QString& path) override
    {
        calls << QStringLiteral("open ") + path;
        return !failing.contains(path);
    }
    void play() override { calls << QStringLiteral("play"); }
    void close() override { calls << QStringLiteral("close"); }
};

struct Step {
    enum Op { Open, Play, Destroy } op;
    QString file{};         // for Open
    bool result = true;     // what open() or play() returns
};

struct PlayerCase {
    const char* name;
    std::vector<Step> steps;
    QStringList calls;      // what the engine saw, in order
};

Step open(const char* file, bool result = true) { return {Step::Open, QString::fromLatin1(file), result}; }
Step play(bool result = true) { return {Step::Play, {}, result}; }
Step destroy() { return {Step::Destroy}; }

void PrintTo(const PlayerCase& c, std::ostream* os) { *os << c.name; }

class PlayerOrder : public testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerOrder, EngineSeesTheCallsInOrder)
{
    RecordingEngine engine;
    std::optional<MediaPlayer> player;
    player.emplace([&engine] { return &engine; });
    for (const Step& step : GetParam().steps) {
        switch (step.op) {
        case Step::Open:
            player->setFileName(step.file);
            EXPECT_EQ(player->open(), step.result) << "open " << step.file.toStdString();
            EXPECT_EQ(player->isOpen(), step.result);
            break;
        case Step::Play:
            EXPECT_EQ(player->play(), step.result) << "play";
            break;
        case Step::Destroy:
            player.reset();
            break;
        }
    }
    EXPECT_EQ(engine.calls, GetParam().calls);
}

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
    PlayerCase{"DestroyAfterAFailedOpenReleasesNothing",
               {open("bad.wav", false), destroy()},
               {"open bad.wav"}}),
    [](const testing::TestParamInfo<PlayerCase>& info) { return std::string(info.param.name); });

TEST(Sound, PlayerWithoutAnEngineFailsEveryOpen)
{
    MediaPlayer player([] { return static_cast<AudioEngine*>(nullptr); });
    player.setFileName(QStringLiteral("a.wav"));
    EXPECT_FALSE(player.open());
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.play());
}

}  // namespace

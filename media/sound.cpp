// The selection-sound player and the loading of the audio module.
#include "media/sound.h"

#include "media/programfolder.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdlib>

namespace media {

namespace {

constexpr char kModuleFile[] = "libguide_audio.so";
constexpr char kFactory[] = "guide_audio_create_engine";
using CreateEngine = AudioEngine* (*)();

struct ModuleEngine {
    std::unique_ptr<AudioEngine> engine;
    bool tried = false;
    bool released = false;
};

ModuleEngine& moduleEngine()
{
    static ModuleEngine state;
    return state;
}

// Runs when the application object goes (and at exit, for a program without
// one): the engine's sink must go while Qt Multimedia's sound-server
// connection, a static of its own, is still there.
void releaseModuleEngine()
{
    ModuleEngine& state = moduleEngine();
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
    if (!state.tried && !state.released) {
        state.tried = true;
        state.engine = loadAudioEngine(programFolder() + QLatin1String(kModuleFile));
        if (state.engine) {
            // Registered after the engine has made Qt Multimedia's statics,
            // so both run before those are destroyed.
            if (QCoreApplication::instance())
                qAddPostRoutine(releaseModuleEngine);
            std::atexit(releaseModuleEngine);
        }
    }
    return state.engine.get();
}

void preloadAudio()
{
    moduleAudioEngine();
}

MediaPlayer::MediaPlayer(EngineSource source)
    : source_(std::move(source))
{
}

MediaPlayer::~MediaPlayer()
{
    if (!open_)
        return;
    if (AudioEngine* engine = source_ ? source_() : nullptr)
        engine->close();
}

bool MediaPlayer::open()
{
    AudioEngine* engine = source_ ? source_() : nullptr;
    if (open_) {
        open_ = false;
        if (engine)
            engine->close();
    }
    if (!engine)
        return false;
    open_ = engine->open(fileName_);
    return open_;
}

bool MediaPlayer::play()
{
    if (!open_)
        return false;
    AudioEngine* engine = source_ ? source_() : nullptr;
    if (!engine)
        return false;
    engine->play();
    return true;
}

}  // namespace media

/*
 * Plays music and effects through SDL_mixer. Audio is the front that records requests, reports
 * missing files and remembers volumes; Mixer holds the loaded sounds and exists only while a
 * device is open. Without a device the front still works, but makes no sound. Music is streamed
 * from bytes kept in memory, while effects are decoded once and cached until they are unloaded.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms, so that a tap and its sound feel like one
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;

// Scales to SDL_mixer's range, where the maximum is 128: 0.4 gives 51.2, rounded to 51.
int level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The stream borrows the bytes without copying, so the string has to outlive it.
SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool exists(std::string_view file) {
    const bool found = !files().find(file).empty();
    if (!found) reportMissing(file);
    return found;
}

}  // namespace

class Audio::Mixer {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }
    ~Mixer() {
        // Music and chunks have to be freed before the device closes; left to the members' own
        // destruction, they would be freed after it.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(std::string_view file) {
        // The old music still reads from musicBytes_, so it has to go before the bytes are
        // replaced.
        stopMusic();
        musicBytes_ = files().read(file).value_or("");  // decoded from memory, so that play never waits on the disk
        music_.reset(Mix_LoadMUS_RW(streamOver(musicBytes_), SDL_TRUE));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) logLine("cannot play {}: {}", file, Mix_GetError());
    }

    void stopMusic() { music_.reset(); }

    void playEffect(std::string_view file) {
        auto effect = effects_.find(file);
        // A failed load is cached as null, so it is logged once and not tried again until the
        // effect is unloaded. The temporary bytes suffice here, as the chunk is fully decoded
        // within the statement.
        if (effect == effects_.end()) {
            effect =
                effects_.emplace(file, Mix_LoadWAV_RW(streamOver(files().read(file).value_or("")), SDL_TRUE)).first;
            if (!effect->second) logLine("cannot play {}: {}", file, Mix_GetError());
        }
        if (!effect->second) return;
        // When all 32 channels are busy, the new effect replaces the one that has played longest.
        const int idle = Mix_GroupAvailable(kEveryChannel);
        Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(kEveryChannel), effect->second.get(), 0);
    }

    void unloadEffect(std::string_view file) { effects_.erase(std::string(file)); }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    std::string musicBytes_;
    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>, std::less<>> effects_;
};

Audio& audio() {
    return service<Audio>();
}

Audio::Audio() = default;

// Defined here because destroying mixer_ needs the complete Mixer type.
Audio::~Audio() = default;

void Audio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logLine("no sound device, playing in silence: {}", SDL_GetError());
        return;
    }
    mixer_ = std::make_unique<Mixer>();
}

void Audio::close() {
    mixer_.reset();
    musicPlaying_ = false;
}

void Audio::playMusic(std::string_view file) {
    record(Happening::Music, file);
    // A missing file leaves the present music and musicPlaying_ untouched.
    if (!exists(file)) return;
    musicPlaying_ = true;
    if (mixer_) mixer_->playMusic(file);
}

void Audio::stopMusic() {
    musicPlaying_ = false;
    if (mixer_) mixer_->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer_) Mix_VolumeMusic(level(volume));
}

void Audio::playEffect(std::string_view file) {
    record(Happening::Effect, file);
    if (exists(file) && mixer_) mixer_->playEffect(file);
}

void Audio::unloadEffect(std::string_view file) {
    if (mixer_) mixer_->unloadEffect(file);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (mixer_) Mix_Volume(kEveryChannel, level(volume));
}

// Pauses without changing musicPlaying_, so paused music still counts as playing.
void Audio::setSuspended(bool suspended) {
    if (!mixer_) return;
    suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    suspended ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

}  // namespace engine

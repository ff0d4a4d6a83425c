/*
 * Turns a screen's sound resource into file names and passes them to the audio engine.
 * setSoundResource picks the music and the effect list that playMusic and unloadEffects work from,
 * so it has to run before them on each screen. The two switches only change volumes, which is why
 * playEffect does not look at effectOff_.
 */
#include "Tools/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/storage/PropertyList.h"

namespace pelmora {

using namespace engine;

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

void SoundManager::setSoundResource(std::string_view name) {
    music_.clear();
    effects_.clear();
    if (name.empty()) return;

    const Value entry = readPackagedList("GameSound.plist").at(name);
    if (entry.asDictionary().empty()) {
        music_ = "GameOver.mp3";
    } else {
        music_ = entry.at("BGMusic").asString();
        // Either of these two names stands for a coin toss between both.
        if (music_ == "bgm_game01.mp3" || music_ == "bgm_game02.mp3") {
            music_ = randomBit() ? "bgm_game01.mp3" : "bgm_game02.mp3";
        }
        for (const Value& effect : entry.at("Effects").asArray()) effects_.push_back(effect.asString());
        if (rememberedEffects_.empty()) rememberedEffects_ = effects_;
    }
    resource_ = name;
}

void SoundManager::playMusic() const {
    if (music_.empty()) return;
    audio().setMusicVolume(musicOff_ ? 0 : kMusicVolume);
    audio().playMusic(music_);
}

void SoundManager::stopMusic() const {
    if (!audio().isMusicPlaying()) audio().stopMusic();
}

void SoundManager::setBGVolume(float volume) const {
    if (!musicOff_) audio().setMusicVolume(volume);
}

void SoundManager::playEffect(std::string_view file) const {
    audio().playEffect(file);
}

void SoundManager::unloadEffects() {
    // With a and b remembered and b and c current, a is unloaded, b stays loaded, and b and c
    // become the remembered list.
    for (const std::string& effect : std::exchange(rememberedEffects_, effects_)) {
        if (std::ranges::count(effects_, effect) == 0) audio().unloadEffect(effect);
    }
}

void SoundManager::setMusicOff(bool off) {
    musicOff_ = off;
    audio().setMusicVolume(off ? 0 : kMusicVolume);
}

void SoundManager::setEffectOff(bool off) {
    effectOff_ = off;
    audio().setEffectsVolume(off ? 0 : 1);
}

}  // namespace pelmora

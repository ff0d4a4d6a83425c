#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// Plays all music and effects. Each screen names a sound resource, an entry of "GameSound.plist" that gives its music
/// and lists its effects. The players' two switches work as volumes: what is off still plays, silently.
class SoundManager {
public:
    static constexpr float kMusicVolume = 0.4f;

    static SoundManager& getInstance();

    /// "" stands for no music of the screen's own: what is playing goes on.
    void setSoundResource(std::string_view name);
    const std::string& getSoundResource() const { return resource_; }

    void playMusic() const;
    /// Leaves music that is playing alone, so that there is never silence before the next playMusic.
    void stopMusic() const;
    void setBGVolume(float volume) const;

    void playEffect(std::string_view file) const;
    void playButtonEffect() const { playEffect("fx8.mp3"); }
    /// Frees the effects of the screen before the last that the last one did not use.
    void unloadEffects();

    void setMusicOff(bool off);
    bool isMusicOff() const { return musicOff_; }
    void setEffectOff(bool off);
    bool isEffectOff() const { return effectOff_; }

private:
    std::string resource_;
    std::string music_;
    std::vector<std::string> effects_;
    std::vector<std::string> rememberedEffects_;
    bool musicOff_ = false;
    bool effectOff_ = false;
};

inline void playEffect(std::string_view file) {
    SoundManager::getInstance().playEffect(file);
}
inline void playButtonEffect() {
    SoundManager::getInstance().playButtonEffect();
}

}  // namespace pelmora

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One looping piece of music and any number of overlapping effects. Without a device it keeps count and stays silent.
class Audio {
public:
    Audio();
    ~Audio();

    /// Logs one line when there is no sound device.
    void open();
    void close();

    /// Replaces the music that is playing.
    void playMusic(std::string_view file);
    void stopMusic();
    bool isMusicPlaying() const { return musicPlaying_; }
    /// 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// An effect is loaded when it is first played.
    void playEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    /// Holds all sound for the time in the background.
    void setSuspended(bool suspended);

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool musicPlaying_ = false;
};

Audio& audio();

}  // namespace engine

#pragma once

#include <map>

#include "Tools/Types.h"

namespace pelmora {

/// Calls back after a first delay and then at an interval. It belongs to no scene, so it runs on through scene changes.
class MokliAlarmClock final : public Node {
public:
    explicit MokliAlarmClock(float firstDelay = 30, float repeatInterval = 5);
    MokliAlarmClock(const MokliAlarmClock& other);
    MokliAlarmClock& operator=(const MokliAlarmClock& other);

    void startAlarm();
    /// The next start waits for the first delay again.
    void stopAlarm();

    void onEnter() override;
    void update(float seconds) override;

    std::function<void()> callback;

private:
    struct State {
        float firstDelay;
        float repeatInterval;
        double firstElapsed = 0;
        double repeatElapsed = 0;
        bool stopped = true;
        bool firedOnce = false;
    };

    State state_;
};

/// Alarm clocks by name. A name that it does not know is ignored.
class MokliAlarmClockManager {
public:
    static MokliAlarmClockManager& getInstance();

    void addAlarmClock(const std::string& name, const MokliAlarmClock& clock);
    void removeAlarmClock(const std::string& name);
    void startAlarmClock(const std::string& name);
    void stopAlarmClock(const std::string& name);

private:
    std::map<std::string, Ref<MokliAlarmClock>> clocks_;
};

}  // namespace pelmora

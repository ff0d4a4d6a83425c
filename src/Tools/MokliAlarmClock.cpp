/*
 * Rings callbacks on a timer driven by updates. The manager keeps its own copy of each clock under
 * a name, and a stopped clock stays scheduled but ignores its updates until it is started.
 */
#include "Tools/MokliAlarmClock.h"

namespace pelmora {

MokliAlarmClock::MokliAlarmClock(float firstDelay, float repeatInterval) : state_{firstDelay, repeatInterval} {
    // No scene adds the clock, so it enters itself to get its updates scheduled.
    onEnter();
}

// Goes through the default constructor so that the copy is scheduled too.
MokliAlarmClock::MokliAlarmClock(const MokliAlarmClock& other) : MokliAlarmClock() {
    *this = other;
}

MokliAlarmClock& MokliAlarmClock::operator=(const MokliAlarmClock& other) {
    callback = other.callback;
    state_ = other.state_;
    return *this;
}

void MokliAlarmClock::startAlarm() {
    state_.firstElapsed = state_.repeatElapsed = 0;
    state_.stopped = false;
}

void MokliAlarmClock::stopAlarm() {
    state_.stopped = true;
    state_.firedOnce = false;
}

void MokliAlarmClock::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MokliAlarmClock::update(float seconds) {
    if (state_.stopped) return;
    state_.firstElapsed += seconds;
    if (!state_.firedOnce) {
        // Without a callback the first ring stays due and comes once one is set.
        if (state_.firstElapsed + kTimeSlack < state_.firstDelay || !callback) return;
        state_.firedOnce = true;  // before the call, which may stop the clock and so clear it
        state_.repeatElapsed = 0;
        callback();
    }
    state_.repeatElapsed += seconds;
    if (state_.repeatElapsed + kTimeSlack >= state_.repeatInterval) {
        // Overshoot is dropped: an interval of 5 with updates of 2 seconds repeats every 6.
        state_.repeatElapsed = 0;
        if (callback) callback();
    }
}

MokliAlarmClockManager& MokliAlarmClockManager::getInstance() {
    static MokliAlarmClockManager instance;
    return instance;
}

void MokliAlarmClockManager::addAlarmClock(const std::string& name, const MokliAlarmClock& clock) {
    clocks_[name] = make<MokliAlarmClock>(clock);
}

void MokliAlarmClockManager::removeAlarmClock(const std::string& name) {
    clocks_.erase(name);
}

void MokliAlarmClockManager::startAlarmClock(const std::string& name) {
    // For an unknown name, operator[] would add an empty reference and call through it.
    if (clocks_.contains(name)) clocks_[name]->startAlarm();
}

void MokliAlarmClockManager::stopAlarmClock(const std::string& name) {
    if (clocks_.contains(name)) clocks_[name]->stopAlarm();
}

}  // namespace pelmora

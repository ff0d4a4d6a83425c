/*
 * Works the menu by sight alone: whatever is nearest to the middle of the screen counts as chosen,
 * for game icons and round numbers alike. chooseFromMenu has spinTo bring the entry there, taps
 * it, and goes on to spinToRounds only if the menu is still showing. A reading means something
 * only at rest, so both spins wait for that before they trust one.
 */
#include "players/MenuPlayer.h"

#include <algorithm>

#include "Tools/GameData.h"

namespace pelmora {
namespace {

constexpr int kEntries = kGameCount + 1;

std::optional<Seen> nearestToLens(const std::vector<Seen>& nodes) {
    if (nodes.empty()) return std::nullopt;
    return std::ranges::min(nodes, {}, [](const Seen& node) { return distance(node.at, screenCentre()); });
}

std::vector<Seen> numbers() {
    return see("bmfont_round_number*");
}

/// Waits until what is in the lens has stood still for a moment.
bool comesToRest(Hands& hands, const std::string& pattern) {
    Vec2 before;
    int stillFrames = 0;
    return hands.waitUntil([&] {
        const auto nearest = nearestToLens(see(pattern));
        // std::exchange stores the new place and gives back the old one, so the count grows only
        // when two looks running agree. An empty lens or any movement sets it back to 0.
        stillFrames = nearest && std::exchange(before, nearest->at) == nearest->at ? stillFrames + 1 : 0;
        return stillFrames > 2;
    });
}

}  // namespace

SceneType entryInLens() {
    const auto icon = nearestToLens(see("ChooseGameCell"));
    if (!icon) return SceneType::None;
    // The name lies between the first underscore and the first dot: "a_Race.png" would give
    // "Race".
    const size_t from = icon->picture.find('_') + 1;
    return GameData::getSceneType(icon->picture.substr(from, icon->picture.find('.') - from));
}

int roundsInLens() {
    const auto number = nearestToLens(numbers());
    return number ? std::stoi(number->text) : 0;
}

bool spinTo(Hands& hands, SceneType entry) {
    for (int step = 0; step < kEntries && comesToRest(hands, "ChooseGameCell"); ++step) {
        // Adding kEntries keeps the remainder from going negative. With 10 entries, from 8 to 1 is
        // (1 - 8 + 10) % 10 = 3 steps ahead, over the end of the drum.
        const int ahead = (static_cast<int>(entry) - static_cast<int>(entryInLens()) + kEntries) % kEntries;
        if (ahead == 0) return true;
        const auto arrow = spot(ahead <= kEntries / 2 ? "ui_yxxzhjt.png" : "ui_yxxzljt.png");
        if (!arrow) break;
        hands.tap(arrow->at);
    }
    return false;
}

bool spinToRounds(Hands& hands, int rounds) {
    if (!comesToRest(hands, "bmfont_round_number*")) return false;
    if (roundsInLens() == rounds) return true;
    const std::vector<Seen> showing = numbers();
    // Only a number already in view can be tapped; any other gives false.
    const auto wanted = std::ranges::find(showing, std::to_string(rounds), &Seen::text);
    if (wanted == showing.end()) return false;
    hands.tap(wanted->at);
    return comesToRest(hands, "bmfont_round_number*") && roundsInLens() == rounds;
}

bool chooseFromMenu(Hands& hands, SceneType entry, int rounds) {
    if (!hands.waitUntil([] { return sceneName() == "ChooseGame"; }) || !spinTo(hands, entry)) return false;
    hands.tap(screenCentre());
    if (sceneName() == "ChooseGame") {
        hands.wait(0.4);
        if (!spinToRounds(hands, rounds)) return false;
        hands.tap(screenCentre());
    }
    return sceneName() == "Prestrain";
}

bool openSettings(Hands& hands) {
    hands.tap(screenAt(0.85f, 0.1f));
    hands.wait(0.7);
    return spot("MissionLayer").has_value();
}

}  // namespace pelmora

#pragma once

#include "players/MenuPlayer.h"
#include "support/GameTest.h"

namespace pelmora {

/// The game, a frame into its menu.
class MenuTest : public GameTest {
protected:
    explicit MenuTest(const HarnessOptions& options = {}) : GameTest(options) { reopen(); }

    void reopen() {
        game.openMenu();
        game.frame();
        game.events.clear();
    }

    /// So many points along the tube from the lens, towards red's arrow.
    static Vec2 alongTube(float points) { return screenCentre() + direction(toRadians(30.8f)) * points; }

    static bool reads(const std::string& text) {
        const std::vector<Seen> labels = see("Label");
        return std::ranges::find(labels, text, &Seen::text) != labels.end();
    }
};

}  // namespace pelmora

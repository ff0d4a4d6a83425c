#pragma once

#include "engine/text/Font.h"
#include "menus/drums/Drum.h"

namespace pelmora {

class ChooseRoundScrollDelegate {
public:
    /// The number at the centre was tapped.
    virtual void selectedNumber(int rounds) = 0;

protected:
    ~ChooseRoundScrollDelegate() = default;
};

/// The small drum inside the lens. The number at its centre is the length of the next match.
class ChooseRoundScroll final : public Drum {
public:
    static constexpr Color kInk{76, 152, 216};

    /// The first of the round counts starts at the centre.
    ChooseRoundScroll(std::vector<int> counts, ChooseRoundScrollDelegate& delegate);

    void setShown(bool shown) { shown_ = shown; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void update(float seconds) override;

private:
    Ref<Node> createCell() override;
    void dress(Node& label) override;
    float scaleBeyond(float scale) const override;
    void moveCell(float dy) override;
    void settled() override;

    int countOn(const Node& label) const { return counts_[static_cast<size_t>(label.tag())]; }
    bool isOnCentreNumber(Vec2 point) const;
    void showByScale();
    void store() const;

    std::vector<int> counts_;
    ChooseRoundScrollDelegate& delegate_;
    Ref<Font> font_ = bitmapFont("bmfont_round_number.fnt");
    bool shown_ = false;
    bool tapAllowed_ = true;
};

/// How long the menu takes to change between choosing a game and choosing rounds.
inline constexpr float kChangeOverSeconds = 0.3f;

}  // namespace pelmora

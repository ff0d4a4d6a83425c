#pragma once

#include "games/FindMe/FindMeMokli.h"

namespace pelmora {

class FindMeAreaDelegate {
public:
    virtual void didTapRightMokli(BallType side) = 0;

protected:
    ~FindMeAreaDelegate() = default;
};

/// One player's half, laid out as red sees it: a framed portrait, and the small mokli that it shows buried under a heap
/// of big ones with other faces.
class FindMeArea final : public Layer, public FindMeMokliDelegate {
public:
    FindMeArea(BallType side, FindMeAreaDelegate& delegate);

    void onGameStart();

private:
    Ref<Sprite> addPortrait();
    void addTarget(const Rect& portrait);
    void addDecoys();
    FindMeMokli& addMokli(int face, float scale);
    void checkTouchedMokli(const FindMeMokli& mokli) override;

    BallType side_;
    FindMeAreaDelegate& delegate_;
    int target_ = randomBelow(kMokliFaces);
    std::vector<Ref<FindMeMokli>> moklies_;
};

}  // namespace pelmora

#pragma once

#include "Tools/MokliHelper.h"
#include "engine/scene/Sprite.h"

namespace pelmora {

class CommonPart;

class CommonPartDelegate {
public:
    virtual void removePart(CommonPart* part) = 0;

protected:
    ~CommonPartDelegate() = default;
};

enum class COType { Down, Up, Right, Left };

/// A speck that drifts across the background and off the screen.
class CommonPart final : public Sprite {
public:
    /// What the parts of one batch share.
    struct Drift {
        COType type;
        bool half;   ///< it starts a screen away instead of on the screen
        int offset;  ///< points sideways over the whole way
        int speed;   ///< points a second
    };

    /// The cell is a place in a grid of starting points.
    CommonPart(Picture picture, const Drift& drift, int cell, CommonPartDelegate& delegate);

    /// Sets off from wherever it is.
    void doAction();

private:
    void initPos(const Drift& drift, int cell);

    CommonPartDelegate& delegate_;
    Vec2 target_;
    float speed_;
};

/// The ground of every game and result: a still picture with specks drifting over it in batches.
class CommonBGLayer final : public Layer, public CommonPartDelegate {
public:
    static Ref<CommonBGLayer> create(FallType fallType) { return make<CommonBGLayer>(fallType); }
    explicit CommonBGLayer(FallType fallType);

    void pause() override;
    void resume() override;

private:
    void beginFall(float wait);
    void createParts(bool half, int fallBlock);
    void removePart(CommonPart* part) override;

    SpriteSheets sheets_{"CommonImages.plist"};
    FallType fallType_;
    bool reversed_;
    bool stopped_ = false;
    std::vector<Ref<CommonPart>> parts_;
};

}  // namespace pelmora

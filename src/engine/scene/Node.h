#pragma once

#include <bit>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Task.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Listener.h"

namespace engine {

class Renderer;

/// Where and how Node::add puts a child. What is left out stays as the child has it.
struct Placement {
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    std::optional<float> rotation;
    std::optional<float> scale;
    std::optional<int> opacity;
    std::optional<bool> visible;
    int z = 0;
    std::optional<int> tag;
};

/// A thing in a scene. It owns its children, runs actions and schedules, and listens for input, the last three only
/// while it is on stage.
class Node : public RefCounted {
public:
    Node() = default;
    ~Node() override;

    // Where it is. A position is that of the anchor, measured from the bottom-left corner of the parent's content.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// In fractions of the content size. The node turns and scales about it.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// The content's size, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toScreen(Vec2 local) const { return toScreen()(local); }
    Vec2 toLocal(Vec2 onScreen) const { return toScreen().undo(onScreen); }
    /// The upright box around the content, in the parent's space.
    Rect bounds() const { return toParent()(Rect{{}, size_}); }
    /// Whether a point of the screen lies on the content.
    bool covers(Vec2 onScreen) const { return Rect{{}, size_}.contains(toLocal(onScreen)); }

    // How it looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShowing() const { return visible_ && (!parent_ || parent_->isShowing()); }

    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Whether the children are seen through this node's opacity.
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // The tree.

    template <std::derived_from<Node> Child>
    Ref<Child> add(Ref<Child> child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    /// Also stops the actions and schedules of the node and of all that is in it. Does nothing without a parent.
    void removeFromParent();
    void removeChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy them before adding or removing any in a loop.
    std::span<const Ref<Node>> children() const { return children_; }

    /// Children below z 0 are drawn behind their parent; ties go in order of adding.
    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Time.

    void run(Action action);
    void stopActions();
    bool hasActions() const;

    /// Calls a member function, which may take the seconds passed, every frame or else at an interval.
    /// Scheduling twice is scheduling once.
    template <class Member>
    void schedule(Member member, float interval = 0) {
        addSchedule(keyOf(member), bind(member), interval, true);
    }
    template <class Member>
    void scheduleOnce(Member member, float seconds) {
        addSchedule(keyOf(member), bind(member), seconds, false);
    }
    template <class Member>
    void unschedule(Member member) {
        removeSchedule(keyOf(member));
    }
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    void unscheduleAll();

    /// Holds the node's own actions and schedules. Leaving the stage pauses it, and entering resumes it.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = false; }
    bool isOnStage() const { return onStage_; }
    bool isRunning() const { return onStage_ && !paused_; }

    // Input. A listener lasts as long as its handle, and hears touches even while the node is hidden.

    Listener listen(TouchHandlers handlers);
    Listener listenToAll(MultiTouchHandlers handlers);
    Listener listenForKeys(std::function<void(Key)> released);

    // Hooks.

    /// The node has joined or is leaving the running scene. An override calls these too.
    virtual void onEnter();
    virtual void onExit();
    /// Runs every frame after scheduleUpdate().
    virtual void update(float /*seconds*/) {}

    /// How a node stands on the screen while it is drawn.
    struct Pose {
        Transform transform;
        float opacity = 1;
    };
    /// Draws the node and its children, given the parent's pose.
    virtual void visit(Renderer& renderer, const Pose& parent) const;

    // What it shows, for tools that look at a scene.

    virtual std::string_view pictureName() const { return {}; }
    virtual std::string_view text() const { return {}; }
    /// The box that it fills, in its own space.
    virtual Rect extent() const { return {{}, size_}; }

protected:
    /// Draws the node's own content. It must not change the game.
    virtual void draw(Renderer& /*renderer*/, const Pose& /*pose*/) const {}

    Pose poseUnder(const Pose& parent) const;
    /// Makes the position that of the bottom-left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;
    friend class InputDispatcher;

    template <class Member>
    static Task::Key keyOf(Member member) {
        return std::bit_cast<Task::Key>(member);
    }
    template <class Owner, class Function>
    std::function<void(float)> bind(Function Owner::*member) {
        return [self = static_cast<Owner*>(this), member]([[maybe_unused]] float seconds) {
            if constexpr (std::invocable<decltype(member), Owner*, float>) {
                (self->*member)(seconds);
            } else {
                (self->*member)();
            }
        };
    }

    void adopt(Ref<Node> child, const Placement& placement);
    void insertChild(Ref<Node> child);
    void addTask(std::shared_ptr<Task> task);
    void addSchedule(const Task::Key& key, std::function<void(float)> call, float seconds, bool repeats);
    void removeSchedule(const Task::Key& key);
    void stopEverything();
    std::shared_ptr<InputListener> addListener();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 xAxis_{1, 0};  // of the rotation alone
    int opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool paused_ = false;
    int z_ = 0;
    int tag_ = -1;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<InputListener>> listeners_;
    std::string name_;
};

/// Takes a node off its parent and lets go of it. Does nothing for null.
template <class T>
void discard(Ref<T>& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

template <class T>
void discard(std::vector<Ref<T>>& nodes) {
    for (Ref<T>& node : std::exchange(nodes, {})) discard(node);
}

}  // namespace engine

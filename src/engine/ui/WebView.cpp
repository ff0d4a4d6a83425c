/*
 * Paints a panel with an address bar along its top and a pale globe below, while load() hands the
 * page itself to the system's browser. The address label is placed once, in the constructor, and
 * load() changes just its text. A refused address opens nothing and empties the label.
 */
#include "engine/ui/WebView.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kMargin = 24;
constexpr float kBarHeight = 150;
constexpr size_t kLongestShown = 100;
constexpr Color kBar{225, 242, 253};
constexpr Color kInk{1, 89, 134};

/// A globe of meridians and parallels.
void drawGlobe(Renderer& renderer, const Transform& transform, float radius, Tint tint) {
    constexpr int kSegments = 64;
    constexpr float kStroke = 7;
    for (const float squeeze : {1.0f, 0.5f, 0.0f}) {
        const auto point = [&](float step) {
            const Vec2 unit = direction(2 * kPi * step / kSegments);
            return Vec2{unit.x * squeeze, unit.y} * radius;
        };
        // Each piece runs a tenth of a step past its end, so that neighbours overlap and the thick
        // stroke shows no gaps at the joints.
        for (float step = 0; step < kSegments; ++step)
            renderer.line(transform, point(step), point(step + 1.1f), kStroke, tint);
    }
    // A parallel is a chord with its ends on the outline: at 0.5 radians it lies about 0.48 of the
    // radius up and reaches 0.88 to either side.
    for (const float latitude : {-0.5f, 0.0f, 0.5f}) {
        const Vec2 east = direction(latitude) * radius;
        renderer.line(transform, {-east.x, east.y}, east, kStroke, tint);
    }
}

}  // namespace

WebView::WebView(Size size) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    address_ = add(make<Label>(systemFont("sans-serif", 26, size.width - 2 * kMargin), ""),
                   {.at = Vec2{kMargin, size.height - kBarHeight / 2}, .anchor = Vec2{0, 0.5f}});
    address_->setColor(kInk);
    listener_ = listen(
        {.swallows = true, .began = [this](const Touch& touch) { return isShowing() && covers(touch.location); }});
}

void WebView::load(const std::string& url) {
    if (!isWebAddress(url)) {
        logLine("refused to open an address that is not http or https");
        address_->setText("");
        return;
    }
    // Just the label is cut: 101 bytes show as the first 100 and three dots, while the browser
    // gets the whole address.
    address_->setText(url.size() > kLongestShown ? url.substr(0, kLongestShown) + "..." : url);
    platform().openInBrowser(url);
}

void WebView::draw(Renderer& renderer, const Pose& pose) const {
    renderer.quad({}, pose.transform, {{}, size()}, {}, Tint::of(kWhite));
    renderer.quad({}, pose.transform, {{0, height() - kBarHeight}, {width(), kBarHeight}}, {}, Tint::of(kBar));
    drawGlobe(renderer, pose.transform * Transform{.origin = size().at(0.5f, 0.45f)}, width() / 4, Tint::of(kBar));
}

}  // namespace engine

#pragma once

#include "engine/text/Label.h"

namespace engine {

/// Stands where a page would: it shows the address on a panel, and has the system's browser open the page itself.
/// Its anchor is its middle, and it swallows the touches that fall on it.
class WebView : public Node {
public:
    explicit WebView(Size size);

    /// Only an http or https address is opened.
    void load(const std::string& url);

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    Ref<Label> address_;
    Listener listener_;
};

}  // namespace engine

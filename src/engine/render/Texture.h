#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// An image on the graphics device. v = 0 is its top row.
class Texture : public RefCounted {
public:
    /// Mipmaps keep an image smooth that is also shown far below its own size.
    explicit Texture(const Image& image, bool mipmaps = false);
    ~Texture() override;

    Size size() const { return size_; }
    unsigned handle() const { return handle_; }

    struct Usage {
        int count = 0;
        size_t bytes = 0;
    };
    /// Of all textures that exist.
    static Usage usage();

private:
    Size size_;
    size_t bytes_ = 0;
    unsigned handle_ = 0;
};

}  // namespace engine

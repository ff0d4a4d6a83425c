#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/Texture.h"

namespace engine {

/// A load under way. Dropping the handle drops the completion.
using TextureLoad = Subscription<>;

/// Loads each picture file once, and keeps it until a scene change finds it unused.
class TextureCache {
public:
    /// Null, and reported, when the file is missing or is no picture.
    Ref<Texture> load(std::string_view file, bool mipmaps = false);
    /// Decodes on another thread. `done` runs in a later frame; by then load() answers without touching the disk.
    TextureLoad loadAsync(std::string_view file, std::function<void()> done);
    /// Starts to decode a file that load() will be asked for in this frame, so that several decode side by side.
    void prefetch(std::string_view file);

    /// Runs the completions of finished loads, in the order in which they were asked for.
    void deliver();
    /// Waits until every load under way is ready for deliver(), for runs that must be repeatable.
    void awaitLoads();
    void dropUnused();
    void clear();

private:
    struct Pending;

    Ref<Texture> keep(std::string_view file, const Image& image, bool mipmaps);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::vector<std::shared_ptr<Pending>> pending_;
};

TextureCache& textures();

}  // namespace engine

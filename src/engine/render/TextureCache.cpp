/*
 * Keeps textures by file name and decodes images on other threads. Workers only read and decode;
 * textures are made by load() and deliver() on the thread that calls them.
 */
#include "engine/render/TextureCache.h"

#include <future>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {

struct TextureCache::Pending : Subscriber {
    std::string file;
    std::shared_future<Image> image;
    std::function<void()> done;
};

TextureCache& textures() {
    return service<TextureCache>();
}

Ref<Texture> TextureCache::load(std::string_view file, bool mipmaps) {
    // A texture already held is returned as it is, whatever mipmaps asks for now.
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    for (const auto& load : pending_) {
        // Waits for the decoder if need be. The entry stays pending, so deliver() still runs its
        // completion.
        if (load->file == file) return keep(file, load->image.get(), mipmaps);
    }
    const auto bytes = files().read(file);
    return bytes ? keep(file, Image::decode(*bytes), mipmaps) : nullptr;
}

Ref<Texture> TextureCache::keep(std::string_view file, const Image& image, bool mipmaps) {
    // Only successes are stored, so a file that failed is tried and reported again at the next
    // load.
    if (!image.empty()) return textures_[std::string(file)] = make<Texture>(image, mipmaps);
    reportMissing(file);
    return nullptr;
}

TextureLoad TextureCache::loadAsync(std::string_view file, std::function<void()> done) {
    const auto& load = pending_.emplace_back(std::make_shared<Pending>());
    load->file = file;
    load->done = std::move(done);
    // The path is looked up here, before the worker starts.
    load->image = std::async(std::launch::async,
                             [path = files().find(file)] { return Image::decode(readFile(path).value_or("")); });
    return TextureLoad(load);
}

void TextureCache::prefetch(std::string_view file) {
    if (!textures_.contains(file)) loadAsync(file, {}).reset();
}

void TextureCache::deliver() {
    // Looks at the oldest load only, so a slow one holds back those behind it and the order is
    // kept.
    while (!pending_.empty() &&
           pending_.front()->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Taken off the list first, because the completion may start another load and so change
        // the list.
        const auto load = std::move(pending_.front());
        pending_.erase(pending_.begin());
        const Image& image = load->image.get();
        if (load->isLive() && (textures_.contains(load->file) || keep(load->file, image, false))) callBack(load->done);
    }
}

void TextureCache::awaitLoads() {
    for (const auto& load : pending_) load->image.wait();
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

void TextureCache::clear() {
    awaitLoads();
    pending_.clear();
    textures_.clear();
}

}  // namespace engine

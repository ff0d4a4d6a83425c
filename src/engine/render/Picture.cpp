/*
 * Turns names into pictures. A sheet's property list becomes a map of finished pictures over one
 * texture, held in a shared list of sheets. A lookup walks that list from the front and falls back
 * to a texture file of that name. Adds and removes must pair up, since a count decides when the
 * frames go.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <map>

#include "engine/core/Service.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

struct Sheet {
    std::string file;
    int users = 0;
    std::map<std::string, Picture, std::less<>> frames;
};

/// The sheet added last is at the front.
std::vector<Sheet>& sheets() {
    return service<std::vector<Sheet>>();
}

/// In pixels from the top left: the part at "offset" within a picture of "size" is "stored" at the sheet's "corner".
Picture frameOf(const Ref<Texture>& texture, const std::string& name, const Value& frame) {
    const Vec2 size = frame.at("size").asPoint();
    const Vec2 offset = frame.at("offset").asPoint();
    const Vec2 stored = frame.at("stored").asPoint();
    // The box is that of the untrimmed frame, so it may reach over neighbouring frames: corner
    // (100, 50) less offset (4, 6) starts it at (96, 44).
    Picture picture(texture, name, {frame.at("corner").asPoint() - offset, {size.x, size.y}},
                    frame.at("density").asFloat());
    // Marks the pixels that are the frame's own: size 40 x 20, offset (4, 6) and stored 30 x 10
    // give origin (0.1, 0.3) and extent 0.75 x 0.5.
    picture.setInk({{offset.x / size.x, offset.y / size.y}, {stored.x / size.x, stored.y / size.y}});
    return picture;
}

Sheet readSheet(std::string_view file) {
    Sheet sheet{std::string(file)};
    const Value list = readPackagedList(file);
    // An unreadable list still yields a sheet, without frames, so that its users are counted as
    // usual.
    if (list.isNull()) return sheet;
    const auto& frames = list.at("frames").asDictionary();
    const bool dense =
        std::ranges::any_of(frames, [](const auto& frame) { return frame.second.at("density").asFloat() >= 2; });
    if (const Ref<Texture> texture = textures().load(list.at("texture").asString(), dense)) {
        for (const auto& [name, frame] : frames) sheet.frames.emplace(name, frameOf(texture, name, frame));
    }
    return sheet;
}

}  // namespace

Picture::Picture(const Ref<Texture>& texture, std::string name, float density) : name_(std::move(name)) {
    if (texture) *this = Picture(texture, name_, {{}, texture->size()}, density);
}

Picture::Picture(Ref<Texture> texture, std::string name, const Rect& pixels, float density)
    : texture_(std::move(texture)),
      name_(std::move(name)),
      size_{pixels.size.width / density, pixels.size.height / density} {
    // Asks the member, because the parameter has been moved from; the texture must not be null
    // here.
    const auto [columns, rows] = texture_->size();
    area_ = {{pixels.origin.x / columns, pixels.origin.y / rows},
             {pixels.size.width / columns, pixels.size.height / rows}};
}

Picture Picture::named(std::string_view name) {
    for (const Sheet& sheet : sheets()) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return found->second;
    }
    return Picture(textures().load(name), std::string(name));
}

Rect Picture::area(const Rect& fractions) const {
    return {coordinates(fractions.origin),
            {area_.size.width * fractions.size.width, area_.size.height * fractions.size.height}};
}

void addSpriteSheet(std::string_view file) {
    auto& all = sheets();
    auto sheet = std::ranges::find(all, file, &Sheet::file);
    if (sheet == all.end()) sheet = all.insert(all.end(), readSheet(file));
    ++sheet->users;
    // Moves the sheet to the front even if it was known already, and keeps the order of the rest:
    // A, B, C becomes C, A, B.
    std::rotate(all.begin(), sheet, sheet + 1);
}

void prefetchSpriteSheet(std::string_view file) {
    if (const Value list = readPackagedList(file); !list.isNull()) textures().prefetch(list.at("texture").asString());
}

void removeSpriteSheet(std::string_view file) {
    const auto sheet = std::ranges::find(sheets(), file, &Sheet::file);
    if (sheet != sheets().end() && --sheet->users == 0) sheets().erase(sheet);
}

}  // namespace engine

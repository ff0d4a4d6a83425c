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

/// The list has "texture" and "frames": by name, [x, y, width, height, pixels to the point].
Sheet readSheet(std::string_view file) {
    Sheet sheet{std::string(file)};
    const Value list = readPackagedList(file);
    if (list.isNull()) return sheet;
    const auto& frames = list.at("frames").asDictionary();
    const auto number = [](const Value& frame, size_t index) { return frame.asArray().at(index).asFloat(); };
    const bool dense = std::ranges::any_of(frames, [&](const auto& frame) { return number(frame.second, 4) >= 2; });
    if (const Ref<Texture> texture = textures().load(list.at("texture").asString(), dense)) {
        for (const auto& [name, frame] : frames) {
            const Rect pixels{{number(frame, 0), number(frame, 1)}, {number(frame, 2), number(frame, 3)}};
            sheet.frames.emplace(name, Picture(texture, name, pixels, number(frame, 4)));
        }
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

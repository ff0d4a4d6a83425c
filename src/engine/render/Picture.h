#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A part of a texture with a size in points: a frame of a sprite sheet, or a whole file. It keeps its texture alive.
class Picture {
public:
    Picture() = default;
    /// The frame of that name in the sheet added last that has one, else the file of that name. When there is neither,
    /// the name is reported and the picture is empty.
    template <std::convertible_to<std::string_view> Name>
    Picture(const Name& name) : Picture(named(name)) {}
    /// The whole of a texture.
    explicit Picture(const Ref<Texture>& texture, std::string name = {}, float density = 1);
    /// A box of pixels, measured from the texture's top-left corner, at so many pixels to the point.
    Picture(Ref<Texture> texture, std::string name, const Rect& pixels, float density);

    explicit operator bool() const { return texture_ != nullptr; }
    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }

    /// The texture coordinates of a point given in fractions of the picture, from its top-left corner.
    Vec2 coordinates(Vec2 fractions) const { return area_.origin + area_.size.at(fractions.x, fractions.y); }
    /// The same for the whole picture, and for a part of it.
    const Rect& area() const { return area_; }
    Rect area(const Rect& fractions) const;

    /// The part that is not clear, in the same fractions. A sheet may store no more of a frame than this.
    const Rect& ink() const { return ink_; }
    void setInk(const Rect& fractions) { ink_ = fractions; }

private:
    static Picture named(std::string_view name);

    Ref<Texture> texture_;
    std::string name_;
    Rect area_;
    Rect ink_{{}, {1, 1}};
    Size size_;
};

/// Makes a sheet's frames known by name. Sheets are counted: the frames stay until each add has had its remove.
void addSpriteSheet(std::string_view file);
void removeSpriteSheet(std::string_view file);
/// Starts to decode the texture of a sheet that is about to be added.
void prefetchSpriteSheet(std::string_view file);

}  // namespace engine

/*
 * Renders text with the machine's fonts, found through fontconfig and opened with SDL_ttf.
 * SystemFont asks the shared Typefaces service for a face, draws the whole text in white into one
 * texture, and hands that over as a single glyph. Typefaces tries the wanted family, then the
 * fallbacks, and at last whatever fontconfig matches to the characters. Faces stay open and are
 * shared by fonts of different sizes until closeSystemFonts is called.
 */
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Service.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kDensity = 2;  // pixels to the point, so that text is still sharp in a large frame

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// The machine's fonts, and those of them that are open.
class Typefaces {
public:
    std::vector<std::string> fallbacks;

    /// Null only on a machine without any font.
    TTF_Font* faceFor(const std::string& family, const std::u32string& text, int pixels) {
        // Started on first use, and again if a text is set after close().
        if (TTF_WasInit() == 0) TTF_Init();
        std::vector families{family};
        families.insert(families.end(), fallbacks.begin(), fallbacks.end());
        for (const std::string& name : families) {
            TTF_Font* face = installed(name);
            // One missing character rules a family out for the whole text, so a text is never
            // drawn in two faces. An empty text accepts the first installed family.
            if (face && std::ranges::all_of(text, [face](char32_t c) { return TTF_GlyphIsProvided32(face, c) != 0; })) {
                return sized(face, pixels);
            }
        }
        // No listed family has everything, so fontconfig chooses by the characters too. Its choice
        // may still lack some, which SystemFont::set reports.
        return sized(open(match(family, text)), pixels);
    }

    void close() {
        // The order matters: these pointers are borrowed from byFile_, and SDL_ttf needs its fonts
        // closed before TTF_Quit.
        byFamily_.clear();
        byFile_.clear();
        if (TTF_WasInit() == 0) return;
        TTF_Quit();
        FcFini();
    }

private:
    static Pattern match(const std::string& family, const std::u32string& text) {
        const Pattern wish(FcPatternCreate(), FcPatternDestroy);
        const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> needed(FcCharSetCreate(), FcCharSetDestroy);
        // The pattern asks for these characters as a preference, not a condition, so a match can
        // lack some of them.
        for (const char32_t character : text) FcCharSetAddChar(needed.get(), character);
        FcPatternAddString(wish.get(), FC_FAMILY, fcText(family));
        FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddCharSet(wish.get(), FC_CHARSET, needed.get());
        // Fontconfig requires both substitutions before FcFontMatch, or the match may be wrong.
        FcConfigSubstitute(nullptr, wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result{};
        return {FcFontMatch(nullptr, wish.get(), &result), FcPatternDestroy};
    }

    static TTF_Font* sized(TTF_Font* face, int pixels) {
        // A face is shared between sizes, so its size is set at every request and holds only until
        // the next one.
        if (face) TTF_SetFontSize(face, pixels);
        return face;
    }

    /// Null when the machine would only offer a stand-in for the family.
    TTF_Font* installed(const std::string& family) {
        // A family that is not installed stays in the map as null, so fontconfig is asked about
        // each name once until close().
        const auto [entry, isNew] = byFamily_.try_emplace(family);
        if (isNew) {
            const Pattern font = match(family, {});
            FcChar8* name = nullptr;
            // Fontconfig offers its nearest font for an unknown name, so the family it returns is
            // compared with the one wanted, ignoring case. The name belongs to the pattern and is
            // not freed here.
            if (font && FcPatternGetString(font.get(), FC_FAMILY, 0, &name) == FcResultMatch &&
                FcStrCmpIgnoreCase(name, fcText(family)) == 0) {
                entry->second = open(font);
            }
        }
        return entry->second;
    }

    TTF_Font* open(const Pattern& font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
        const char* path = reinterpret_cast<const char*>(file);
        // Keyed by file and index, as one file can hold several faces. Families that resolve to
        // the same face share it.
        Face& face = byFile_.try_emplace({path, index}, nullptr, TTF_CloseFont).first->second;
        // The size 1 is provisional, since sized() sets the real one. A file that fails to open is
        // tried again at the next request.
        if (!face) face.reset(TTF_OpenFontIndex(path, 1, index));
        return face.get();
    }

    // Owns the open faces.
    std::map<std::pair<std::string, int>, Face> byFile_;
    // Borrows from byFile_, with null for a family that is not installed.
    std::map<std::string, TTF_Font*> byFamily_;
};

/// Draws the whole text into a picture of its own.
class SystemFont final : public Font {
public:
    SystemFont(std::string family, float size, float wrapWidth)
        : family_(std::move(family)), size_(size), wrapWidth_(wrapWidth) {}

    void set(std::string_view text, Setting& setting) const override {
        // Also drops the old picture, so a text that is empty or cannot be rendered leaves nothing
        // to draw and a size of zero.
        setting = {};
        const std::u32string characters = decodeUtf8(text);
        // Size 18 at density 2 asks for 36 pixels.
        TTF_Font* face = service<Typefaces>().faceFor(family_, characters, static_cast<int>(size_ * kDensity));
        for (const char32_t character : characters) {
            if (!face || TTF_GlyphIsProvided32(face, character) == 0) reportMissingGlyph(character, family_);
        }
        if (!face || text.empty()) return;

        // SDL_ttf needs a terminating zero, which a string_view does not promise.
        const std::string line(text);
        constexpr SDL_Color kInk{255, 255, 255, 255};
        // A wrap width of 120 points is 240 pixels, and 0 selects the call that does not wrap.
        const auto limit = static_cast<Uint32>(wrapWidth_ * kDensity);
        const Image image = Image::adopt(limit > 0 ? TTF_RenderUTF8_Blended_Wrapped(face, line.c_str(), kInk, limit)
                                                   : TTF_RenderUTF8_Blended(face, line.c_str(), kInk));
        if (image.empty()) return;
        setting.picture = Picture(make<Texture>(image), {}, kDensity);
        setting.size = setting.picture.size();
        setting.glyphs.push_back({{{}, setting.size}, setting.picture.area()});
    }

private:
    std::string family_;
    float size_;
    float wrapWidth_;
};

}  // namespace

Ref<Font> systemFont(std::string family, float size, float wrapWidth) {
    return make<SystemFont>(std::move(family), size, wrapWidth);
}

void setFallbackFamilies(std::vector<std::string> families) {
    service<Typefaces>().fallbacks = std::move(families);
}

void closeSystemFonts() {
    service<Typefaces>().close();
}

}  // namespace engine

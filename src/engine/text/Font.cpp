/*
 * Lays out text from glyph boxes cut out of one picture, and converts between UTF-8 and code
 * points. Both factories fill an AtlasFont through define, one from a regular grid and the other
 * from a text file. Setting a text then decodes it, looks up each character and moves a pen along
 * the line. The two converters are free functions that hold no state.
 */
#include "engine/text/Font.h"

#include <array>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A font whose glyphs are boxes of one picture.
class AtlasFont final : public Font {
public:
    AtlasFont(std::string_view name, Picture picture, float lineHeight)
        : name_(name), picture_(std::move(picture)), lineHeight_(lineHeight) {}

    /// `source` and `offset` are measured from the top left, of the picture and of the glyph's place in the line.
    void define(char32_t character, const Rect& source, Vec2 offset, float advance) {
        // Pixel boxes become fractions of the picture: x 32 in a picture 128 wide is 0.25.
        const auto [width, height] = picture_.size();
        const Rect area = picture_.area({{source.origin.x / width, source.origin.y / height},
                                         {source.size.width / width, source.size.height / height}});
        // Flips y from down to up. With a line height of 20, a glyph 12 high that starts 3 below
        // the top has its bottom at 20 - 3 - 12 = 5. Defining a character again replaces its
        // entry.
        entries_[character] = {{{{offset.x, lineHeight_ - offset.y - source.size.height}, source.size}, area}, advance};
    }

    void set(std::string_view text, Setting& setting) const override {
        float pen = 0;
        for (const char32_t character : decodeUtf8(text)) {
            const auto found = entries_.find(character);
            if (found == entries_.end()) {
                reportMissingGlyph(character, name_);
                // A missing character does not advance the pen, so its neighbours close up.
                continue;
            }
            // Shifts the copy in the setting, not the stored entry. After an advance of 7, the
            // next glyph starts at 7 plus its own left offset.
            setting.glyphs.emplace_back(found->second.glyph).box.origin.x += pen;
            pen += found->second.advance;
        }
        setting.picture = picture_;
        setting.size = {pen, lineHeight_};
    }

private:
    struct Entry {
        Glyph glyph;
        float advance = 0;
    };

    std::string name_;
    Picture picture_;
    float lineHeight_;
    std::map<char32_t, Entry> entries_;
};

}  // namespace

Ref<Font> characterMap(std::string_view picture, Size cell, char first) {
    const Picture atlas(picture);
    const auto font = make<AtlasFont>(picture, atlas, cell.height);
    // Rounds down, so a partial cell at the right or bottom edge is ignored. If no whole cell
    // fits, the loop below does not run and nothing is divided by zero.
    const auto columns = static_cast<int>(atlas.width() / cell.width);
    const auto rows = static_cast<int>(atlas.height() / cell.height);
    for (int i = 0; i < columns * rows; ++i) {
        // With 16 columns, i = 17 is row 1, column 1.
        const auto [row, column] = std::div(i, columns);
        font->define(static_cast<char32_t>(first + i),
                     {cell.at(static_cast<float>(column), static_cast<float>(row)), cell}, {}, cell.width);
    }
    return font;
}

Ref<Font> bitmapFont(std::string_view file) {
    // A file that cannot be read counts as empty: the header fails to parse, the picture stays
    // empty and the font has no glyphs.
    std::istringstream lines(files().read(file).value_or(""));
    std::string keyword;
    std::string picture;
    float lineHeight = 0;
    lines >> keyword >> picture >> lineHeight;
    const auto font = make<AtlasFont>(file, lines ? Picture(picture) : Picture(), lineHeight);
    uint32_t code = 0;
    Rect box;
    Vec2 offset;
    float advance = 0;
    // Stops at the end or at the first entry that does not parse, keeping the glyphs before it.
    while (lines >> code >> box.origin.x >> box.origin.y >> box.size.width >> box.size.height >> offset.x >> offset.y >>
           advance) {
        font->define(code, box, offset, advance);
    }
    return font;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The sequence length by lead byte, or 0 for one that cannot start a character: a
        // continuation byte, the overlong leads 0xC0 and 0xC1, and 0xF5 upwards.
        const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        // The second byte's range keeps out overlong forms, surrogates and whatever lies past U+10FFFF.
        const unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        // Keeps the payload bits of the lead. For C3 A9 the mask is 0x1F, which leaves 3, and 3 <<
        // 6 | 0x29 is U+00E9.
        char32_t character = length == 1 ? lead : lead & (0xFFU >> (length + 1));
        int read = 1;
        for (; read < length && i < text.size(); ++read, ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            // Leaves i on the offending byte, which is then read as a new lead: E2 82 41 gives one
            // U+FFFD and then "A".
            if (next < (read == 1 ? lowest : 0x80) || next > (read == 1 ? highest : 0xBF)) break;
            character = character << 6 | (next & 0x3FU);
        }
        characters += length > 0 && read == length ? character : U'\uFFFD';
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        // Must come before the length is chosen, as the replacement takes three bytes.
        if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = U'\uFFFD';
        const int length = character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
        constexpr std::array<unsigned, 5> kLeads{0, 0, 0xC0, 0xE0, 0xF0};
        // U+00E9 has length 2, so the lead is 0xC0 | 3 = 0xC3 and the loop adds 0xA9. For length 1
        // the shift starts at -6 and the loop adds nothing.
        text += static_cast<char>(kLeads.at(length) | character >> (6 * (length - 1)));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            text += static_cast<char>(0x80 | (character >> shift & 0x3F));
        }
    }
    return text;
}

void reportMissingGlyph(char32_t character, std::string_view font) {
    reportMissing(fmt::format("U+{:04X} in {}", static_cast<uint32_t>(character), font));
}

}  // namespace engine

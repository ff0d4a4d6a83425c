/*
 * Draws small scenes and compares single pixels, sizes and the number of draw calls with values
 * worked out by hand. Most tests use the four-part picture from quarters(), whose colours show at
 * once which corner ended up where. Points count from the bottom left, and in the usual frame the
 * screen is 640 by 1136 of them.
 */
#include "Tools/MokliHelper.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "games/common/Effects.h"
#include "shell/Spares.h"
#include "support/EngineTest.h"

namespace pelmora {
namespace {

using namespace testing;
using Drawing = EngineTest;

constexpr Color kRedInk{255, 0, 0};
constexpr Color kGreenInk{0, 255, 0};

/// 100 square: red in its top-left quarter, green in the top-right one, and clear below.
Picture quarters() {
    Image image(100, 100);
    // Rows run from the top, so the first 5000 pixels are the upper 50 rows; the rest is left
    // untouched.
    for (size_t i = 0; i < 5000; ++i) image.pixels()[i] = Tint::of(i % 100 < 50 ? kRedInk : kGreenInk);
    return Picture(make<Texture>(image));
}

TEST_F(Drawing, BothKindsOfTurnedLayerGiveBluesView) {
    const auto setUp = scene().add(make<Layer>(screenSize()), {.rotation = 180});
    const auto bare = scene().add(make<Layer>(), {.at = screenAt(1, 1), .rotation = 180});
    // Half a turn takes (10, 20) to (640 - 10, 1136 - 20). A layer with a size turns about its
    // centre, one without about its position, here the top-right corner.
    EXPECT_EQ(setUp->toScreen({10, 20}), (Vec2{630, 1116}));
    EXPECT_EQ(bare->toScreen({10, 20}), (Vec2{630, 1116}));
}

TEST_F(Drawing, PicturesStandUprightTurnClockwiseAndCarryChildrenFromTheirCorner) {
    const auto picture = scene().add(sprite(quarters()), {.at = Vec2{200, 200}});
    EXPECT_EQ(pixel({175, 225}), kRedInk);
    picture->setRotation(90);
    // The picture covers 150 to 250 both ways. A clockwise quarter turn carries the red corner
    // from top left to top right and the green one to the bottom right.
    EXPECT_EQ(pixel({225, 225}), kRedInk);
    EXPECT_EQ(pixel({225, 175}), kGreenInk);
    // A child starts at the picture's bottom-left corner, (150, 150), which the turn has moved to
    // the top left.
    EXPECT_EQ(picture->add(make<Node>())->toScreen({}), (Vec2{150, 250}));
}

TEST_F(Drawing, ChildrenBelowZeroGoBehindAndOpacityCascadesOnlyWhenAsked) {
    const auto parent = scene().add(make<ColorLayer>(kRedInk, 255, Size{50, 50}));
    parent->add(make<ColorLayer>(kGreenInk), {.z = -1});
    EXPECT_EQ(pixel({10, 10}), kRedInk);
    parent->setOpacity(0);
    // The parent has vanished, but its child still shows until opacity is made to cascade.
    EXPECT_EQ(pixel({10, 10}), kGreenInk);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(pixel({10, 10}), kBlack);
}

TEST_F(Drawing, ClippingNodesNestInvertAndHeedAlpha) {
    const auto stencil = sprite(quarters());
    stencil->setPosition({100, 100});
    // The box keeps x from 0 to 100. The stencil inside it covers 50 to 150 both ways and, being
    // inverted, cuts where it is opaque, in its upper half.
    const auto outer = scene().add(make<ClippingNode>(make<BoxShape>(Rect{{}, {100, 400}})));
    outer->add(make<ClippingNode>(stencil, ClippingNode::Options{.alphaThreshold = 0.5f, .inverted = true}))
        ->add(make<ColorLayer>(kWhite));
    scene().add(make<ColorLayer>(kRedInk, 255, Size{20, 20}), {.at = Vec2{500, 500}});
    EXPECT_EQ(pixel({75, 75}), kWhite) << "under the clear part of the inverted stencil";
    EXPECT_EQ(pixel({75, 125}), kBlack) << "under its opaque part";
    EXPECT_EQ(pixel({125, 75}), kBlack) << "outside the outer stencil";
    EXPECT_EQ(pixel({510, 510}), kRedInk) << "what follows is not clipped";
}

TEST_F(Drawing, APictureStoredWithoutItsMarginIsDrawnInPlaceAlsoMirrored) {
    Picture trimmed = quarters();
    // Limits the drawn part to the top-left quarter, while the sprite keeps its full size.
    // Mirroring therefore has to move that part from x 150-200 to 200-250.
    trimmed.setInk({{}, {0.5f, 0.5f}});
    const auto picture = scene().add(sprite(trimmed), {.at = Vec2{200, 200}});
    EXPECT_EQ(pixel({175, 225}), kRedInk);
    EXPECT_EQ(pixel({225, 225}), kBlack);
    picture->setFlipped(true);
    EXPECT_EQ(pixel({225, 225}), kRedInk);
    EXPECT_EQ(pixel({175, 225}), kBlack);
}

TEST_F(Drawing, ABarShowsItsLeftPartUnsqueezed) {
    scene().add(make<ProgressBar>(quarters(), 40), {.anchor = kBottomLeft});
    // At 40 percent the cut lies at x = 40. Had the whole picture been squeezed into that width, x
    // = 38 would show its column 95, which is green.
    EXPECT_EQ(pixel({38, 75}), kRedInk);
    EXPECT_EQ(pixel({42, 75}), kBlack);
}

TEST_F(Drawing, NeighboursThatShareATextureAreOneCall) {
    const SpriteSheets sheets{"MokliImages.plist"};
    // Two frames of one sheet take turns and each sprite has its own opacity; neither may split
    // the batch.
    for (int i = 0; i < 500; ++i) scene().add(sprite(i % 2 ? "Mokli_Red_0.png" : "Mokli_Blue_3.png"), {.opacity = i});
    engine.draw();
    EXPECT_EQ(device().drawCalls(), 1);
}

TEST_F(Drawing, AShaderTakesItsUniforms) {
    addGlowEffect(*scene().add(sprite(quarters()), {.at = Vec2{200, 200}, .scale = 2}));
    // The sprite's right edge is at 200 + 100 = 300, so the colour at 303 comes from the glow. The
    // range for green allows for rounding.
    EXPECT_THAT(pixel({303, 250}), FieldsAre(255, AllOf(Ge(229), Le(230)), 0));
}

TEST_F(Drawing, AMaskCutsItsShapeOutOfItsObject) {
    const auto hole = sprite(quarters());
    hole->setPosition({100, 100});
    scene().add(make<ColorLayer>(kGreenInk));
    scene().add(Mask::createMaskForObject(make<ColorLayer>(kRedInk, 255, Size{200, 200}), hole))->mask();
    // The sprite covers 50 to 150 both ways and is opaque from y = 100 up. So red stays at 75, and
    // the green behind shows through at 125.
    EXPECT_EQ(pixel({100, 75}), kRedInk);
    EXPECT_EQ(pixel({100, 125}), kGreenInk);
    // Red would appear here if the canvas were drawn upside down, since 1136 - 1060 = 76 lies
    // within the object.
    EXPECT_EQ(pixel({100, 1060}), kGreenInk);
}

TEST_F(Drawing, LabelsMeasureTheirTextAndReportGlyphsThatTheyLack) {
    // Three digits of 98 each make 294.
    EXPECT_EQ(make<Label>(characterMap("UI_TotalScore_1.png", {98, 127}, '0'), "090")->size(), (Size{294, 127}));
    for (const char* text : {"Music", "游戏音乐", "効果音とミュージック"}) {
        // More than two ems of 36 means that the text has real width in each script; the check for
        // events shows that no glyph was missing.
        EXPECT_GT(make<Label>(systemFont("Arial", 36), text)->width(), 72) << text;
    }
    EXPECT_THAT(engine.events, IsEmpty());
    EXPECT_EQ(make<Label>(bitmapFont("bmfont_round_number.fnt"), "3é")->size(), (Size{115, 180}));
    EXPECT_THAT(engine.events, ElementsAre("missing U+00E9 in bmfont_round_number.fnt"));
}

class WideFrame : public EngineTest {
protected:
    WideFrame() : EngineTest({.frame = {1000, 568}}) {}
};

// The frame is 568 high for 1136 points, so the scale is 0.5. The design takes 320 of the 1000
// pixels, with bars of 340 on either side. The scissor's x from 100 to 300 becomes 390 to 490, and
// its upper edge at y = 400 becomes 200. Each pair of points sits one pixel to either side of such
// an edge.
TEST_F(WideFrame, ShowsTheWholeDesignBetweenBarsAndScissorsInDesignPoints) {
    struct Scissored : ColorLayer {
        using ColorLayer::ColorLayer;
        void visit(Renderer& renderer, const Pose& parent) const override {
            const Renderer::Scope scope(renderer);
            renderer.scissor({{100, 200}, {200, 200}});
            ColorLayer::visit(renderer, parent);
        }
    };
    // Reaches far beyond the design, so the bars stay black only if drawing is cut off there.
    scene().add(make<ColorLayer>(kWhite, 255, Size{4000, 4000}), {.at = Vec2{-2000, -2000}});
    scene().add(make<Scissored>(kRedInk));
    const std::vector<std::pair<Vec2, Color>> expected{
        {{339, 150}, kBlack},  {{341, 150}, kWhite}, {{389, 150}, kWhite}, {{391, 150}, kRedInk},
        {{489, 199}, kRedInk}, {{489, 201}, kWhite}, {{661, 150}, kBlack}};
    for (const auto& [point, color] : expected) EXPECT_EQ(pixel(point), color) << PrintToString(point);
}

}  // namespace
}  // namespace pelmora

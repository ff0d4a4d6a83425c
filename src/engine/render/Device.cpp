/*
 * Draws a Renderer's batches with OpenGL ES 2, into the window's frame or into a texture. Both
 * ways go through submit(), which sets each batch's scissor, colour mask and stencil, then its
 * program, uniforms, texture and blending, and draws its triangles. The first submit() makes the
 * built-in programs and the white texture, so a context must be current by then; close() returns
 * the device to that unprepared state. Viewport converts between design units and pixels, and its
 * area is what submit() draws into.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// link() binds these locations in every program, so submit() can set the vertex pointers without
// asking which program is in use.
enum Attribute : GLuint { kPosition, kCoordinates, kColor };

// u_view holds a scale in xy and an offset in zw, which take a position from design units to clip
// space without a matrix. submit() works them out.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Compiled twice, with and without THRESHOLD. ES 2 has no alpha test of its own, so the shader
// discards the fragments at or below the threshold.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
#ifdef THRESHOLD
    if (gl_FragColor.a <= u_threshold) discard;
#endif
})";

GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        std::array<char, 512> complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        // A driver may also put mere warnings here. A failed compilation is not handled on its
        // own, as it makes the linking below fail.
        if (complaint[0] != 0) logLine("shader: {}", complaint.data());
        glAttachShader(program, shader);
        // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
        // program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertexSource.c_str());
    attach(GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Bindings take effect at the next link, so they have to come before glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kCoordinates, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

GLenum toGl(Blend::Factor factor) {
    // Indexed by the enum's value, so the order must follow that of Blend::Factor.
    constexpr std::array<GLenum, 4> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<size_t>(factor)];
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

template <class Setter>
void setBox(Setter setter, const Rect& box) {
    // Rounds the edges and not the size, so that neighbours meet without a gap. From 10.4 to 20.6
    // gives 10 to 21, a width of 11; rounding the width of 10.2 would give 10 and end a pixel
    // short of a neighbour that starts at 20.6.
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    setter(pixel(box.left()), pixel(box.bottom()), pixel(box.right()) - pixel(box.left()),
           pixel(box.top()) - pixel(box.bottom()));
}

void useStencil(const Renderer::Batch& batch) {
    const Renderer::State& state = batch.state;
    enable(GL_STENCIL_TEST, state.stencils > 0);
    if (state.stencils == 0) return;
    // Each nesting level has one bit of the stencil buffer. At level 3, own is 4 and all is 7: the
    // stencil's shapes write bit 4 alone, and the content shows only where all three bits are set.
    const int own = 1 << (state.stencils - 1);
    const int all = 2 * own - 1;
    if (state.writingStencil) {
        // The mask holds for glClear as well, so opening a level leaves the bits of the outer
        // levels alone.
        glStencilMask(static_cast<GLuint>(own));
        if (batch.opensStencil) {
            // An inverted stencil starts with its bit set everywhere and its shapes take it away,
            // so the content shows outside them.
            glClearStencil(state.stencilInverted ? own : 0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        // Every fragment that is drawn writes its bit. Those discarded by the alpha threshold
        // write nothing, so they leave no mark in the stencil.
        glStencilFunc(GL_ALWAYS, state.stencilInverted ? 0 : own, static_cast<GLuint>(own));
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, all, static_cast<GLuint>(all));
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void useState(const Renderer::Batch& batch, const Viewport& viewport, bool upsideDown) {
    const Renderer::State& state = batch.state;
    enable(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        Rect box = viewport.toFrame(*state.scissor);
        // Drawing upside down mirrors the box too: in a frame 100 high, 10 to 30 becomes 70 to 90.
        if (upsideDown) box.origin.y = viewport.frame.height - box.top();
        setBox(glScissor, box);
    }
    // Shapes that write the stencil leave no colour or alpha behind; alphaOnly blocks just the
    // colours.
    const GLboolean alpha = state.writingStencil ? GL_FALSE : GL_TRUE;
    const GLboolean color = state.alphaOnly ? GL_FALSE : alpha;
    glColorMask(color, color, color, alpha);
    useStencil(batch);
}

void clearTo(Tint tint) {
    const auto unit = [](uint8_t value) { return static_cast<float>(value) / 255; };
    // glClear obeys the scissor and the colour mask, and the last batch drawn may have left either
    // one limited.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(unit(tint.r), unit(tint.g), unit(tint.b), unit(tint.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Viewport::Viewport(Size frameSize, Size designSize) : frame(frameSize), design(designSize) {
    // The smaller ratio fits both sides. A design of 320 x 480 in a frame of 1080 x 1920 has
    // ratios 3.375 and 4, so the area is 1080 x 1620 with bars of 150 below and above.
    area = Rect::around(frame.centre(), design * std::min(frame.width / design.width, frame.height / design.height));
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
    // Turns y to point up, then takes off the bars and the scale. With that same frame, pixel
    // (540, 960) gives (160, 240). A point in the bars lands outside the design size.
    return (Vec2{pixel.x, frame.height - pixel.y} - area.origin) * (design.width / area.size.width);
}

Rect Viewport::toFrame(const Rect& box) const {
    const float scale = area.size.width / design.width;
    return {area.origin + box.origin * scale, box.size * scale};
}

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile)
    : program_(device().program(vertexFile, fragmentFile)) {}

void Shader::setUniform(const std::string& name, std::array<float, 3> value) {
    if (program_ == 0) return;
    const int location = glGetUniformLocation(program_, name.c_str());
    // Keeps one value a location, the latest. The values wait here until usePaint() sends them,
    // because shaders made from the same two files share one program and its uniforms.
    std::erase_if(uniforms_, [location](const auto& uniform) { return uniform.first == location; });
    uniforms_.emplace_back(location, value);
}

Device& device() {
    return service<Device>();
}

void Device::drawToFrame(const Renderer& renderer, const Viewport& viewport) {
    // Clears the whole frame, bars included, since glClear is not limited by the viewport.
    clearTo(Tint::of(kBlack));
    drawCalls_ = submit(renderer, viewport, false);
}

void Device::drawToTexture(const Renderer& renderer, const Texture& texture, std::optional<Tint> clear) {
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle(), 0);
    // Without a clear colour, the shapes go on top of what the texture already holds.
    if (clear) clearTo(*clear);
    submit(renderer, {texture.size(), texture.size()}, true);  // a texture's first row is its top
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
}

Image Device::readFrame(Size frame) {
    Image image(static_cast<int>(frame.width), static_cast<int>(frame.height));
    const int width = image.width();
    glReadPixels(0, 0, width, image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    auto top = image.pixels().begin();
    // GL gives the bottom row first, so the rows are swapped from the outside in. With three rows,
    // the first and last change places and the middle one stays.
    for (auto bottom = image.pixels().end() - width; top < bottom; top += width, bottom -= width) {
        std::swap_ranges(top, top + width, bottom);
    }
    return image;
}

unsigned Device::program(std::string_view vertexFile, std::string_view fragmentFile) {
    const auto [entry, isNew] = programs_.try_emplace(fmt::format("{} {}", vertexFile, fragmentFile));
    // A failure is stored as 0, so it is not compiled again at each request.
    if (isNew) entry->second = link(files().read(vertexFile).value_or(""), files().read(fragmentFile).value_or(""));
    return entry->second;
}

// Drops the program numbers without deleting the programs, which GL frees with their context. The
// next submit() prepares everything anew.
void Device::close() {
    *this = {};
}

void Device::prepare() {
    if (white_) return;
    Image pixel(1, 1);
    pixel.pixels()[0] = Tint::of(kWhite);
    // Stands in for the texture of batches that have none: multiplying by white leaves the vertex
    // colour as it is. It also marks the device as prepared.
    white_ = make<Texture>(pixel);
    plainProgram_ = link(kVertexSource, kFragmentSource);
    // The fragment source begins with a line break, which ends the #define line.
    thresholdProgram_ = link(kVertexSource, std::string("#define THRESHOLD") + kFragmentSource);
    for (const GLuint attribute : {kPosition, kCoordinates, kColor}) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
}

int Device::submit(const Renderer& renderer, const Viewport& viewport, bool upsideDown) {
    prepare();
    setBox(glViewport, viewport.area);
    const float up = upsideDown ? -1 : 1;
    // Maps 0 to the design size onto -1 to 1: at a width of 320, x = 160 gives 160 * 2 / 320 - 1 =
    // 0. Upside down, y runs from 1 to -1 instead.
    const std::array<float, 4> view{2 / viewport.design.width, 2 * up / viewport.design.height, -1, -up};

    int calls = 0;
    for (const Renderer::Batch& batch : renderer.batches()) {
        // Comes before the check for an empty batch, because even a batch without triangles may
        // have a stencil to clear.
        useState(batch, viewport, upsideDown);
        if (batch.indexCount == 0) continue;
        usePaint(batch, view);
        // Indices have 16 bits and count from the batch's own first vertex, so the pointers move
        // for each batch. They point straight into the renderer's memory.
        const Renderer::Vertex& first = renderer.vertices()[batch.firstVertex];
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
        glVertexAttribPointer(kCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.coordinates);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT, renderer.indices() + batch.firstIndex);
        ++calls;
    }
    return calls;
}

void Device::usePaint(const Renderer::Batch& batch, const std::array<float, 4>& view) const {
    const auto& [texture, shader, blend] = batch.paint;
    const auto& threshold = batch.state.alphaThreshold;
    const bool custom = shader && shader->program_ != 0;
    // A custom program wins over the threshold, which it is not given. A shader that failed to
    // link falls back on the built-in ones.
    const GLuint program = custom ? shader->program_ : threshold ? thresholdProgram_ : plainProgram_;
    glUseProgram(program);
    glUniform4fv(glGetUniformLocation(program, "u_view"), 1, view.data());
    if (custom) {
        for (const auto& [location, value] : shader->uniforms_) glUniform3fv(location, 1, value.data());
    } else if (threshold) {
        glUniform1f(glGetUniformLocation(program, "u_threshold"), *threshold);
    }
    glBindTexture(GL_TEXTURE_2D, (texture ? texture : white_.get())->handle());
    glBlendFunc(toGl(blend.source), toGl(blend.destination));
}

}  // namespace engine

/*
 * Uploads images to OpenGL ES and keeps a running total of the textures alive and their bytes. The
 * constructor and destructor make GL calls, so both need the context to be current.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

namespace engine {
namespace {

Texture::Usage total;

/// Returns the bytes that it took. The smaller levels are made here because a software driver is ten times as slow.
size_t upload(const Image& image, int level, bool mipmaps) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    // Recurses until one pixel is left: 8 x 2, 4 x 1, 2 x 1, 1 x 1. A 4 x 4 image takes 64 + 16 +
    // 4 = 84 bytes.
    const bool last = !mipmaps || image.pixels().size() == 1;
    return image.pixels().size_bytes() + (last ? 0 : upload(image.halved(), level + 1, true));
}

}  // namespace

Texture::Texture(const Image& image, bool mipmaps)
    : size_{static_cast<float>(image.width()), static_cast<float>(image.height())} {
    // Plain OpenGL ES 2 allows no mipmaps for sizes that are not powers of two.
    mipmaps = mipmaps && SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // A mipmap filter needs the full chain of levels, so it must follow the same flag as upload().
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    bytes_ = upload(image, 0, mipmaps);
    ++total.count;
    total.bytes += bytes_;
}

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
    --total.count;
    total.bytes -= bytes_;
}

Texture::Usage Texture::usage() {
    return total;
}

}  // namespace engine

/*
 * Keeps the card's versions of textures and meshes in maps keyed by owner and address. Bind
 * compares revisions and sends whole textures or just the changed area, with colours multiplied by
 * alpha; a texture with a surface shows that instead. Draw picks between a stored mesh and the
 * loose triangles, which SetLoose must have filled beforehand. FreeOrphans drops the entries whose
 * owners have died.
 */
#include "engine/render/gl/CardCopies.h"

namespace Engine::Gl {
namespace {

// Filtering and mipmaps then don't bleed the colours of clear pixels into their neighbours. Adding
// 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Upload(GLuint name, const Texture& texture) {
    Image image = texture.Pixels().IsEmpty() ? Image(1, 1) : texture.Pixels();
    for (Pixel& pixel : image.Pixels()) pixel = Premultiplied(pixel);

    // SetSampling also leaves the texture bound, which the upload below relies on.
    switch (texture.SamplingMode()) {
        case Texture::Sampling::Flat: SetSampling(name, GL_LINEAR, GL_CLAMP_TO_EDGE); break;
        case Texture::Sampling::Scaled: SetSampling(name, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE); break;
        // These cover most of the screen, and blending two of their sizes would double the cost.
        case Texture::Sampling::Tiling: SetSampling(name, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT); break;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    if (texture.SamplingMode() != Texture::Sampling::Flat) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Sends an area of pixels that changed since the texture was sent, instead of all of them.
void UploadArea(GLuint name, const Texture& texture, const Rect& area) {
    const Image& image = texture.Pixels();
    const glm::ivec2 size(image.Size());
    // Rounded outwards, so that partly touched pixels are sent too: 2.3 to 5.1 covers pixels 2 to
    // 5. Clamping the far corner to no less than the near one leaves an area outside the image
    // empty.
    const glm::ivec2 min = glm::clamp(glm::ivec2(glm::floor(area.min)), glm::ivec2(0), size);
    const glm::ivec2 max = glm::clamp(glm::ivec2(glm::ceil(area.Max())), min, size);
    if (min.x == max.x || min.y == max.y) return;

    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>((max.x - min.x) * (max.y - min.y)));
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) pixels.push_back(Premultiplied(image.At(x, y)));
    }
    // Nothing here has bound the texture yet, unlike in Upload.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, max.x - min.x, max.y - min.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    // The smaller sizes are not touched by the partial upload and would go on showing the old
    // pixels.
    if (texture.SamplingMode() != Texture::Sampling::Flat) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void CardCopies::Bind(const Texture& texture) {
    StoredTexture& stored = _textures[{texture.Identity(), &texture}];
    // Once a camera's surface exists, the texture's own pixels are no longer sent.
    if (stored.surface) return glBindTexture(GL_TEXTURE_2D, stored.surface->Pixels());

    // A new entry holds -1, which differs from a revision of 0 or more and forces the first
    // upload.
    const int sent = std::exchange(stored.revision, texture.Revision());
    if (sent != texture.Revision()) {
        // Glyphs are added to their page one at a time, and sending the whole page each time cost frames.
        const std::optional<Rect> changed = sent < 0 ? std::nullopt : texture.ChangedSince(sent);
        // A partial upload needs storage that a full one has made, so the first sending is always
        // whole.
        if (changed) {
            UploadArea(stored.name, texture, *changed);
        } else {
            Upload(stored.name, texture);
        }
    }
    glBindTexture(GL_TEXTURE_2D, stored.name);
}

Surface& CardCopies::SurfaceOf(const Texture& target, bool antiAliased) {
    return Provide(_textures[{target.Identity(), &target}].surface, Size(target.Size()), antiAliased);
}

void CardCopies::SetLoose(const Mesh& loose) {
    if (!loose.IsEmpty()) _loose.Fill(loose, GL_STREAM_DRAW);
}

void CardCopies::Draw(const DrawQueue::Item& item) {
    if (!item.mesh) return _loose.Draw(item.firstIndex, item.indexCount);

    const auto [stored, isNew] = _meshes.try_emplace({item.owner->Identity(), item.mesh});
    // Sent at the first draw alone; later changes to the same mesh don't reach the card.
    if (isNew) stored->second.Fill(*item.mesh, GL_STATIC_DRAW);
    stored->second.Draw(item.firstIndex, item.indexCount);
}

void CardCopies::FreeOrphans() {
    const auto isOrphan = [](const auto& entry) { return !entry.first.owner.IsAlive(); };
    std::erase_if(_textures, isOrphan);
    std::erase_if(_meshes, isOrphan);
}

// The order sets the shader locations: position 0, normal 1, uv 2, color 3.
CardCopies::StoredMesh::StoredMesh()
    : Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {3, GL_FLOAT, offsetof(Vertex, normal)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void CardCopies::StoredMesh::Fill(const Mesh& mesh, GLenum usage) {
    Geometry::Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
}

bool CardCopies::Key::operator<(const Key& other) const {
    return std::tie(owner.slot, owner.generation, address) <
           std::tie(other.owner.slot, other.owner.generation, other.address);
}

void SetFacing(const DrawQueue::Item& item, bool topRowFirst) {
    const bool isMirrored = glm::determinant(glm::mat3(item.transform)) < 0;
    SetEnabled(GL_CULL_FACE, !item.material->doubleSided);
    // A mirroring transform and a flipped picture each reverse the winding, so both together
    // cancel out: neither or both gives clockwise, just one gives counter-clockwise.
    glFrontFace(isMirrored == topRowFirst ? GL_CW : GL_CCW);
}

}  // namespace Engine::Gl

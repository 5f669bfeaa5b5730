#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Image.h"

namespace Engine {

/// An image to draw with: from an SVG file or a recipe below textures/, from code, or drawn by a camera. It reaches the
/// graphics card only when a picture uses it. Texture coordinates run from (0, 0) top left to (1, 1) bottom right.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    enum class Sampling {
        Flat,    ///< Clamped at the edges, for what is shown at about its own size.
        Scaled,  ///< Clamped, and smooth however small it is shown.
        Tiling,  ///< Repeating, and smooth however small it is shown.
    };

    /// Tiling noise that darkens a recipe.
    struct Grain {
        static void Describe(Type<Grain>& type);

        Vec2 cells{8};  ///< Blotches across and down.
        float strength = 0.1f;
    };

    Texture() = default;
    explicit Texture(Image image, Sampling sampling = Sampling::Flat);

    /// Makes it a target for a camera to draw into, with no pixels in memory.
    void MakeTarget(int width, int height);
    bool IsTarget() const { return _isTarget; }

    Vec2 Size() const { return _isTarget ? _size : Pixels().Size(); }
    Sampling SamplingMode() const { return _sampling; }

    const Image& Pixels() const;
    /// The pixels, to change or replace before the next picture is drawn.
    Image& Edit();
    /// The pixels, to change within an area, in pixels from the top left, before the next picture is drawn. Only
    /// that area reaches the graphics card again.
    Image& EditArea(const Rect& area);
    /// Rises with each change.
    int Revision() const { return _revision; }
    /// What the changes after a revision cover, or none when they may cover more than areas that were named.
    std::optional<Rect> ChangedSince(int revision) const;

private:
    void ReadSvg(const Reader& in);
    Image Paint() const;

    std::string _svg;
    Ref<Texture> _over;  ///< What a recipe starts from, in place of its plain colour.
    Color _color;
    std::vector<Grain> _grain;
    Vec2 _size{128};  ///< Pixels of a recipe or a target.
    Sampling _sampling = Sampling::Tiling;
    bool _isTarget = false;

    /// An area edited, and the revision that the edit made.
    struct AreaEdit {
        int revision;
        Rect area;
    };

    mutable std::optional<Image> _image;
    int _revision = 0;
    int _wholeRevision = 0;            ///< The latest revision that may have changed any pixel.
    std::vector<AreaEdit> _areaEdits;  ///< Those since then.
};

}  // namespace Engine

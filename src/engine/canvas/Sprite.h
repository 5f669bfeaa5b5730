#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A picture for the interface: an SVG file below sprites/, or an image that arrives at run time. It is painted at the
/// size it is shown, when it is first shown. A new source of pictures derives from it and overrides `Paint`.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// The margins that keep their size when a sliced sprite is stretched, in the units of `Size`.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    Sprite() = default;
    explicit Sprite(Image image);

    /// Its own size, in canvas units.
    Vec2 Size() const { return _size; }
    const Borders& Border() const { return _border; }

    /// What to draw it with when the whole of it covers this many pixels. It stays valid for the rest of the frame.
    const Texture& TextureAt(Vec2 pixels);

    /// Lets go of the paintings of every sprite that this frame has not shown, as the screen that showed them has gone.
    static void ForgetUnshown();

protected:
    explicit Sprite(Vec2 size) : _size(size) {}

    /// The picture, for showing at this size.
    virtual Image Paint(int width, int height);
    /// It has no paintings left. What helps to paint it anew may go too.
    virtual void OnForgotten() {}

private:
    struct Painting {
        glm::ivec2 size;
        std::int64_t lastShown = 0;  ///< A frame number.
        std::unique_ptr<Texture> texture;
    };

    void ReadSvg(const Reader& in);
    Painting* FindPainting(glm::ivec2 size);
    Painting& AddPainting(glm::ivec2 size);

    Vec2 _size{64};
    Borders _border;
    std::string _svg;
    std::unique_ptr<Texture> _fixed;  ///< Of a sprite made from an image.
    std::vector<Painting> _paintings;
    std::int64_t _lastPainted = 0;  ///< A frame number.
};

}  // namespace Engine

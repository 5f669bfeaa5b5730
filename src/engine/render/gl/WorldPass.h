#pragma once

#include "engine/render/gl/ShadowMap.h"

namespace Engine::Gl {

/// Draws one view's queue: opaque things, the sky where they left it open, then blended things.
class WorldPass {
public:
    /// No map means no shadows.
    struct Shadows {
        const ShadowMap* map = nullptr;
        int taps = 0;
    };

    explicit WorldPass(CardCopies& copies);

    void Draw(const DrawQueue& queue, const Lighting& lighting, const Shadows& shadows, const Destination& destination);

private:
    /// What a surface shader is compiled for.
    struct Features {
        bool lit, shiny, textured, blended;
        int shadowTaps;

        auto operator<=>(const Features&) const = default;
    };

    /// The shaders' values for one item.
    struct Instance {
        Mat4 objectToWorld{0};
        Color tint, blinkAndShine;
        Vec2 uvScale;
        float fogged = 0, covers = 0;

        bool operator==(const Instance&) const = default;
    };

    /// A program and the values that it holds.
    struct Shader {
        explicit Shader(const Features& features);

        Program program;
        GLint location;
        Instance instance;
    };

    void Share(const View& view, const Lighting& lighting, const Shadows& shadows, const Destination& destination);
    void DrawItem(const DrawQueue::Item& item, int shadowTaps, const Destination& destination);
    void DrawSky();

    CardCopies& _copies;
    BufferName _shared;
    std::map<Features, Shader> _shaders;
    Program _sky;
    VertexArrayName _noVertices;
};

}  // namespace Engine::Gl

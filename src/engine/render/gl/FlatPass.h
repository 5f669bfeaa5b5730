#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/CardCopies.h"

namespace Engine::Gl {

/// Draws in screen pixels, over whatever is there.
class FlatPass {
public:
    explicit FlatPass(CardCopies& copies);

    void Draw(const DrawList& list, const Destination& destination);
    /// Replaces all of the destination by a texture.
    void Cover(GLuint texture, const Destination& destination);

private:
    void Begin(const DrawList& list, const Destination& destination);

    CardCopies& _copies;
    Program _plain, _textured, _cover;
    Geometry _geometry;
    VertexArrayName _noVertices;
};

}  // namespace Engine::Gl

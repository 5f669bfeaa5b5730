/*
 * Script commands that save the rendered picture as a PNG, set the quality level and place the
 * main camera.
 */
#include <fstream>

#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Drive {
namespace {

void Shot(Driver&, const Arguments& arguments) {
    const std::string png = Renderer::Capture().EncodePng();
    std::ofstream file(arguments[0], std::ios::binary);
    // The flush sends the buffered bytes out before the stream is tested, so a write that fails
    // late is reported as well as a path that did not open.
    if (!(file << png << std::flush)) throw Failure("cannot write " + arguments[0]);
}

void SetQuality(Driver&, const Arguments& arguments) {
    Quality::SetLevel(static_cast<int>(arguments.Choice(0, {"0", "1", "2", "3"})));
}

/// Puts the main camera at a point, looking at another.
void Look(Driver&, const Arguments& arguments) {
    Camera* camera = Camera::Main();
    if (!camera) throw Failure("there is no camera");

    // Reads three numbers in a row: from 0 the position, from 3 the point to look at.
    const auto point = [&](std::size_t first) {
        return Vec3(arguments.Number(first), arguments.Number(first + 1), arguments.Number(first + 2));
    };
    // The move comes first, since the direction to the second point depends on where the camera
    // stands.
    camera->Owner().SetPosition(point(0));
    camera->Owner().LookAt(point(3));
}

}  // namespace

DRIVE_COMMAND(Shot, "shot FILE");
DRIVE_COMMAND(SetQuality, "quality LEVEL");
DRIVE_COMMAND(Look, "look X Y Z AT_X AT_Y AT_Z");

}  // namespace Drive

#include "scenes/pitch/Stadium.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/shooting/scenery/stageManager.h"
#include "scenes/pitch/Unlit.h"

namespace tc {

stageManager& buildStadium(Object& parent) {
    Object& stadium = parent.addChild("Stadium");
    MeshBuilder mesh;
    mesh.color = Color::hex(0x3DAA45);
    mesh.quad({-45, 0, -115}, {-45, 0, 10}, {45, 0, 10}, {45, 0, -115});
    addMesh(stadium, "Grass", mesh.finish(), unlit());
    return stadium.add<stageManager>();
}

void lightForStadium(Camera& camera) { camera.background = Color::hex(0x1B2559); }

} // namespace tc

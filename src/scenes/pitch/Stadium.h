// Everything round the players that is only looked at: grass, markings, boards, stands, crowd, roof, lights and sky.
// The goal line is z = 0, and the pitch runs from there towards -z. Nothing here has a collider.
#pragma once

namespace tc {

class Camera;
class Object;
class stageManager;
struct Outfit;

/// Metres from each goal line to the front of the stand.
inline constexpr float kStandBehindGoal = 16;

/// Answers the component that dresses it for the player's stage.
stageManager& buildStadium(Object& parent);
/// Has the keeper's kit change with the stage too.
void dressKeeperByStage(stageManager& stage, const Outfit& keeper);

/// Gives a camera the floodlights and the evening to see by.
void lightForStadium(Camera& camera);

} // namespace tc

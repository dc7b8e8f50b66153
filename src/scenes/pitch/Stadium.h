// Everything round the players that is only looked at: grass, markings, boards, stands, crowd, roof, lights and sky.
// The goal line is z = 0, and the pitch runs from there towards -z. Nothing here has a collider.
#pragma once

namespace tc {

class Camera;
class Object;
class stageManager;

/// Where the advertising boards stand, in metres: behind each goal line, and either side of x = 0.
inline constexpr float kBoardsBehindGoal = 5.5F;
inline constexpr float kBoardsAside = 38;
inline constexpr float kBoardHeight = 1;

/// Answers the component that dresses it for the player's stage, which can be given the keeper's kits too.
stageManager& buildStadium(Object& parent);

/// Gives a camera the floodlights and the evening to see by.
void lightForStadium(Camera& camera);

} // namespace tc

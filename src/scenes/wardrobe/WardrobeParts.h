// The parts of the wardrobe window that live in files of their own: the model on his stage, and the pages of extras.
#pragma once

#include "engine/render/Material.h"

#include <array>
#include <string>
#include <vector>

namespace tc {

class Animator;
class Camera;
class CustomizationManager;
class Object;
class World;
struct Economy;

namespace dressingRoom {

/// Everything on the window that the extras' buttons dress or move.
struct Model {
    std::array<MaterialPtr, 3> kit;
    Animator& dancer;
    Camera& camera;
};

/// The framed view of the footballer, who stands on his own stage far below the home screen.
Model addView(Object& body, CustomizationManager& wardrobe);
/// Brings the camera in to the head for as long as `page` shows.
void addCloseUp(Object& page, Camera& camera);
/// After `delay` seconds, draws the model's stage once into a small picture made as the view's is, out of sight,
/// and takes it away again. The driver compiles shaders for each kind of picture that it is first given to draw,
/// which would otherwise hold up the frame that opens the wardrobe: for a screen that waits anyway.
void rehearseView(World& world, float delay);

/// A page under the tabs, hidden until its tab is chosen.
Object& addPage(Object& body, std::string name);

/// The premium kits, which dress the model and `elsewhere`.
Object& addKitsPage(Object& body, const Model& model, const std::vector<std::array<MaterialPtr, 3>>& elsewhere,
                    const Economy& economy);
Object& addDancesPage(Object& body, const Model& model, const Economy& economy);
/// The hair styles and the season rewards, and the colours of hair.
Object& addHairPage(Object& body, Camera& camera);

} // namespace dressingRoom

} // namespace tc

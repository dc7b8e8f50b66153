// Everything that the game loads by name.
#pragma once

namespace tc {

class Scenes;
class World;

/// Reads every table, so that a bad row stops the game at once and not in the middle of play.
void checkContent();
void defineScenes(Scenes& scenes);
void storeTemplates(World& world);

} // namespace tc

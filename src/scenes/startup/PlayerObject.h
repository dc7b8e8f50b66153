#pragma once

namespace tc {

class DataSaver;
class World;

/// The object that carries the player's state. It comes to life before everything else in its scene.
DataSaver& addDataSaver(World& world);

} // namespace tc

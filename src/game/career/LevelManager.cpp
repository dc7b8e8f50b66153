#include "game/career/LevelManager.h"

#include "game/shooting/ball/Shoot.h"

namespace tc {

bool LevelManager::EsOnline() { return Shoot::share && Shoot::share->mundialLMOnline; }

void LevelManager::awake() { Instance = this; }

void LevelManager::UpdateBar() {}

} // namespace tc

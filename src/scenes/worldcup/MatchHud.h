// What an offline World Cup match shows over its pitch.
#pragma once

namespace tc {

class MundialLevelManager;
class Object;

void addScoreBoard(Object& canvas, MundialLevelManager& match);
void addTurnBanners(Object& canvas, MundialLevelManager& match);
void addResultWindows(Object& canvas, MundialLevelManager& match);

} // namespace tc

// The career's two pages of the home screen's bottom window. Each fills the rectangle that it is given.
#pragma once

#include <functional>

namespace tc {

class Object;

/// It sets itself up whenever it is shown. A mission's coins fly to `topBarCoin`.
void addMissionList(Object& content, Object& topBarCoin);

/// `close` is called when the player picks the stage that is already in play.
void addStageList(Object& content, const std::function<void()>& close);

} // namespace tc

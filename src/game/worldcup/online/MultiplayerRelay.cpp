/*
 * Sends this player's swipe to the rival's game and takes in the calls that come back from it.
 * Each incoming call enters through onCall, which checks it against the state of the match before
 * it changes anything. Touches travel as shares of the screen's height, so two screens of
 * different size can agree on them, and readTouch turns them back into this screen's pixels. While
 * the computer plays the rival, nothing is sent and incoming calls are dropped.
 */
#include "game/worldcup/online/MultiplayerGameplayManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/shooting/ball/Shoot.h"
#include "game/worldcup/online/PhotonConnection.h"

namespace tc {

// The touch relay: each point as a share of the screen's height, from its centre.

Vec2 MultiplayerGameplayManager::toRelayed(Vec2 point) const {
    const Vec2 screen = Screen::size();
    // Keeps the division below from dividing by zero. On a 1920 by 1080 screen the point (1500,
    // 810) becomes (540 / 1080, 270 / 1080), or (0.5, 0.25).
    const float height = std::max(screen.y, 1.0F);
    return {(point.x - std::floor(screen.x / 2)) / height, (point.y - std::floor(screen.y / 2)) / height};
}

void MultiplayerGameplayManager::SendMouseBegin(Vec2 point) {
    if (bot) return;
    // Stays set for the length of the swipe, until SendMouseEnd clears it.
    EmulationPending = true;
    const Vec2 relayed = toRelayed(point);
    send({"SendMouseBeginRPC", {double{relayed.x}, double{relayed.y}}});
}

void MultiplayerGameplayManager::SendMouseMove(Vec2 point) {
    if (bot) return;
    const Vec2 relayed = toRelayed(point);
    send({"SendMouseMoveRPC", {double{relayed.x}, double{relayed.y}}});
}

void MultiplayerGameplayManager::SendMouseEnd() {
    if (bot) return;
    EmulationPending = false;
    send({"SendMouseEndRPC"});
}

void MultiplayerGameplayManager::send(RemoteCall call) const {
    if (!bot) PhotonConnection::Send(std::move(call));
}

void MultiplayerGameplayManager::dropCall(const RemoteCall& call, const char* why) const {
    log::warning("Dropped the rival's call {}: {}", call.name, why);
}

void MultiplayerGameplayManager::onCall(const RemoteCall& call) {
    if (bot) return dropCall(call, "the computer is playing");
    const std::string& name = call.name;
    if (name == "LoadedScene") {
        if (!call.arguments.empty()) return dropCall(call, "malformed");
        // The answer to ours, or a second one.
        if (!_waitingForPlayer) return;
        return LoadedScene();
    }
    if (name == "SendRematch") {
        if (!call.arguments.empty()) return dropCall(call, "malformed");
        if (!gameHasEnded) return dropCall(call, "the match goes on");
        WinRivalQuiereRematch->setActive(true);
        DefeatRivalQuiereRematch->setActive(true);
        RivalDynamicParameters().QuiereRematch = true;
        // The rematch needs both sides: if the player asked first, this call settles it; otherwise
        // only the flag set above remains.
        if (MyDynamicParameters().QuiereRematch) ConfirmRematch();
        return;
    }
    // LoadedScene and SendRematch are handled above because they belong before and after play.
    // What follows counts only while the match runs.
    if (_waitingForPlayer) return dropCall(call, "the match has not started");
    if (IsGameEnded()) return dropCall(call, "the match is over");

    if (name == "SendPuntosMarcados") {
        const auto arguments = call.as<std::int32_t>();
        if (!arguments) return dropCall(call, "malformed");
        const int points = std::get<0>(*arguments);
        // Accepts 1 to 7200, which is 150 * 4 * 4 * 3.
        if (points <= 0 || points > kMostPointsPerGoal) return dropCall(call, "no kick brings that");
        return RivalPuntosMarcados(points);
    }
    if (name == "SendShoot") return call.arguments.empty() ? RivalOneMoreShoot() : dropCall(call, "malformed");
    if (name == "SendMouseBeginRPC") return readTouch(call, true);
    if (name == "SendMouseMoveRPC") return readTouch(call, false);
    if (name == "SendMouseEndRPC") {
        // Both players kick at once, so the rival's swipe is never replayed here.
        return call.arguments.empty() ? void() : dropCall(call, "malformed");
    }
    dropCall(call, "unknown");
}

void MultiplayerGameplayManager::readTouch(const RemoteCall& call, bool begins) {
    const auto point = call.as<double, double>();
    if (!point) return dropCall(call, "malformed");
    const auto [x, y] = *point;
    // Half a screen's height up and down, and a wide screen's half across.
    if (std::abs(x) > 2 || std::abs(y) > 1) return dropCall(call, "off the screen");
    // A move needs a begin before it, and a swipe stops growing at 64 points. A begin skips this
    // test, as it empties the list first.
    if (!begins && (mousePositions.empty() || std::ssize(mousePositions) >= kMostTouchPoints))
        return dropCall(call, "not in a swipe");
    if (begins) mousePositions.clear();
    const Vec2 screen = Screen::size();
    // The reverse of toRelayed: on a 1280 by 720 screen, (0.5, 0.25) lands on (360 + 640, 180 +
    // 360), or (1000, 540).
    mousePositions.push_back({static_cast<float>(x) * screen.y + std::floor(screen.x / 2),
                              static_cast<float>(y) * screen.y + std::floor(screen.y / 2)});
}

} // namespace tc

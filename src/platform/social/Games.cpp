#include "platform/social/Games.h"

#include "engine/Engine.h"
#include "platform/device/Device.h"
#include "protocol/Names.h"

#include <array>
#include <numeric>

#include <pwd.h>
#include <unistd.h>

namespace tc {

namespace {

constexpr int kAvatarPixels = 128;
constexpr std::array kBadgeColors{Color::hex(0x2F9BFF), Color::hex(0x34C759), Color::hex(0xFF8A1F),
                                  Color::hex(0xF0464B), Color::hex(0x9B5CF6), Color::hex(0x14B8B0)};

std::string localUserName() {
    const passwd* user = device().simulated() ? nullptr : getpwuid(getuid());
    if (!user) return "Player";
    const std::string details = user->pw_gecos ? user->pw_gecos : "";
    for (const std::string& name : {details.substr(0, details.find(',')), std::string{user->pw_name}}) {
        if (isValidName(name)) return name;
    }
    return "Player";
}

/// How much of the pixel at `point` a disc covers.
float disc(Vec2 point, Vec2 centre, float radius) {
    return std::clamp((radius - glm::distance(point, centre)) * kAvatarPixels + 0.5F, 0.0F, 1.0F);
}

} // namespace

void Games::authenticate(std::function<void(bool)> onResult) {
    name_ = localUserName();
    engine().post([onResult = std::move(onResult)] { onResult(true); });
}

Bitmap Games::avatar() const {
    const Color badge = kBadgeColors[std::accumulate(name_.begin(), name_.end(), 0U) % kBadgeColors.size()];
    return Bitmap::paint({kAvatarPixels, kAvatarPixels}, [badge](Vec2 at) {
        const float figure = std::max(disc(at, {0.5F, 0.6F}, 0.17F), disc(at, {0.5F, 0.06F}, 0.33F));
        const float rim = 1 - disc(at, {0.5F, 0.5F}, 0.45F);
        const Color ground = badge.shaded(0.75F + 0.25F * at.y);
        return lerp(ground, kWhite, std::max(figure, rim)).withAlpha(disc(at, {0.5F, 0.5F}, 0.49F));
    });
}

} // namespace tc

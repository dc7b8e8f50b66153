// Any bytes as the rival's word: the profile that he sends before the match, alone or inside a call as it comes off
// the wire, and the shapes that the match's calls are read by. What is read stays within what this game can show,
// and reads back the same once it is written again.
#include "engine/core/Utf8.h"
#include "game/worldcup/TeamInfo.h"
#include "game/worldcup/online/PlayerParameters.h"
#include "protocol/RoomMessages.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace tc;

constexpr ProfileLimits kLimits{.premiumKits = 7, .balls = 20, .boots = 20, .skins = 15};

bool within(int index, int count) { return index >= 0 && index < count; }

bool unit(float channel) { return channel >= 0 && channel <= 1; }

void check(const std::optional<PlayerParameters>& profile) {
    if (!profile) return;
    const Color& tint = profile->Reward.Color;
    const bool bounded = isTeamKey(profile->TeamKey) && within(profile->PremiumCloth, kLimits.premiumKits) &&
                         within(profile->BallUsing, kLimits.balls) && within(profile->BotasUsing, kLimits.boots) &&
                         within(profile->PielUsing, kLimits.skins) && profile->VictoryAnim >= 0 &&
                         std::ssize(decodeUtf8(profile->PlayerNick)) <= PlayerParameters::kNickLetters &&
                         std::ssize(decodeUtf8(profile->Reward.PeloName)) <= PlayerParameters::kCosmeticLetters &&
                         unit(tint.r) && unit(tint.g) && unit(tint.b) && unit(tint.a);
    if (!bounded || readProfile(toJson(*profile), kLimits) != profile) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    check(readProfile(bytes, kLimits));

    const std::optional<room::Notice> notice = room::decodeNotice(bytes);
    const auto* call = notice ? std::get_if<RemoteCall>(&*notice) : nullptr;
    if (!call) return 0;
    // The shapes of the handshake's and the match's calls.
    if (const auto profile = call->as<std::string>()) check(readProfile(std::get<0>(*profile), kLimits));
    if (const auto touch = call->as<double, double>()) {
        const auto [x, y] = *touch;
        if (!std::isfinite(x) || !std::isfinite(y)) std::abort();
    }
    for (const RemoteCall::Argument& argument : call->arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) check(readProfile(*text, kLimits));
    }
    return 0;
}

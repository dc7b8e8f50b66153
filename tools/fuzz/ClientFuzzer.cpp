// Any bytes as what a server says to the game: they are refused, or they mean exactly one thing.
#include "platform/backend/ServerCall.h"
#include "protocol/RoomMessages.h"

#include <cstdlib>

namespace {

using namespace tc;

template <class Answer> void tryAnswer(const std::string& body) {
    const OnAnswer<Answer> check = [](const Answer& answer) {
        if (!fromJson<Answer>(toJson(answer))) std::abort();
    };
    for (const int status : {200, 400}) expect(check, [](const BackendError&) {})({status, body});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    if (const auto notice = room::decodeNotice(bytes); notice && room::encodeNotice(*notice) != bytes) std::abort();
    if (!bytes.starts_with('{')) return 0;
    tryAnswer<LoginResult>(bytes);
    tryAnswer<Leaderboard>(bytes);
    tryAnswer<SocialSession>(bytes);
    tryAnswer<SocialProfile>(bytes);
    return 0;
}

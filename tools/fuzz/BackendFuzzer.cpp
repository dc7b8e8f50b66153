// Any body for any call of a logged-in player: it is served or refused, and never makes the server itself fail.
#include "client/ScratchFolder.h"
#include "server/backend/PlayerBackend.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tc;
    static const ScratchFolder folder;
    static PlayerBackend backend{
        {.database = folder.file("db"), .durable = false, .log = [](std::string_view) { std::abort(); }}};
    static const std::string token =
        fromJson<LoginResult>(
            backend.answer(call::LoginWithDevice::kPath, "", toJson(call::LoginWithDevice{std::string(64, 'f')})).json)
            ->sessionToken;

    for (const std::string& path : backend.paths()) {
        // Hashing a password would take all the time.
        if (path == call::SocialSignUp::kPath) continue;
        const BackendReply reply = backend.answer(path, token, {reinterpret_cast<const char*>(data), size});
        if (reply.status != 200 && !fromJson<BackendError>(reply.json)) std::abort();
    }
    return 0;
}

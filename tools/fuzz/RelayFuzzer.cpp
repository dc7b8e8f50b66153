// Any packets from four peers, in any order: the lobby says only sound things, and only to those who are connected.
#include "server/rooms/Lobby.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

using namespace tc;

struct CheckedWire : Lobby::Wire {
    std::set<PeerId> connected;

    void send(PeerId peer, std::string_view bytes) override {
        if (!connected.contains(peer) || !room::decodeNotice(bytes)) std::abort();
    }
    // A dropped peer leaves the record at once, so a later send to him aborts, and the next step
    // that names him connects him anew.
    void drop(PeerId peer, std::uint32_t, const char*) override { connected.erase(peer); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input{data, size};
    CheckedWire wire;
    Lobby lobby{wire};
    for (double now = 0; input.remaining_bytes() > 0; now += 0.25) {
        const auto step = input.ConsumeIntegral<std::uint8_t>();
        const PeerId peer = step % 4;
        // insert succeeds for an absent peer alone. His step also picks the greeting: below 150
        // says "1", 150 to 199 says "2", and the rest connect in silence.
        if (wire.connected.insert(peer).second) {
            lobby.connected(peer, now);
            if (step < 200) lobby.received(peer, room::encodeRequest(room::Hello{step < 150 ? "1" : "2"}), now);
        } else if (step >= 240) {
            // Erased before the lobby is told, so a notice sent to the leaver in response aborts.
            wire.connected.erase(peer);
            lobby.disconnected(peer);
        } else {
            lobby.received(peer, input.ConsumeRandomLengthString(), now);
        }
        lobby.tidy(now);
    }
    return 0;
}

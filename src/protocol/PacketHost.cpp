#include "protocol/PacketHost.h"

#include "protocol/RoomMessages.h"

#include <enet/enet.h>

#include <algorithm>
#include <span>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>

namespace tc {

namespace {

constexpr std::size_t kChannels = 1;
constexpr int kMaxBadDatagrams = 64;
constexpr enet_uint32 kLeastSilenceMs = 3000;
constexpr enet_uint32 kMostSilenceMs = 4000;
/// Room for a burst from every connection at once; the system may grant less.
constexpr int kListenerBufferBytes = 4 << 20;

void limitSilence(ENetPeer* peer) { enet_peer_timeout(peer, 0, kLeastSilenceMs, kMostSilenceMs); }

std::span<ENetPeer> peersOf(const ENetHost& host) { return {host.peers, host.peerCount}; }

PacketEvent take(const ENetEvent& event) {
    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        limitSilence(event.peer);
        return {PacketEvent::Kind::Connected, peer, {}, ntohl(event.peer->address.host)};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return {PacketEvent::Kind::Disconnected, peer};

    const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet{event.packet, enet_packet_destroy};
    return {PacketEvent::Kind::Received, peer, std::string(packet->data, packet->data + packet->dataLength)};
}

} // namespace

PacketHost::PacketHost(ENetHost* host) : host_(host, enet_host_destroy) {
    // Somewhat oversized packets arrive, so that their sender can be dropped; larger ones get no memory.
    host->maximumPacketSize = 8 * room::kMaxMessageBytes;
    // What may wait behind a lost packet. Once this is full the lost one finds no room either.
    host->maximumWaitingData = 128 * room::kMaxMessageBytes;
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
}

std::optional<PacketHost> PacketHost::listen(const std::string& address, int port, int peers, int peersPerAddress) {
    ENetAddress local{.port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&local, address.c_str()) != 0) return std::nullopt;
    ENetHost* host = enet_host_create(&local, peers, kChannels, 0, 0);
    if (!host) return std::nullopt;
    host->duplicatePeers = peersPerAddress;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
    return PacketHost{host};
}

std::optional<PacketHost> PacketHost::dial(const std::string& hostName, int port) {
    ENetAddress remote{.port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&remote, hostName.c_str()) != 0) return std::nullopt;
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!host) return std::nullopt;
    PacketHost dialled{host};
    ENetPeer* peer = enet_host_connect(host, &remote, kChannels, 0);
    if (!peer) return std::nullopt;
    limitSilence(peer);
    return dialled;
}

int PacketHost::socket() const { return host_->socket; }
int PacketHost::port() const { return host_->address.port; }

bool PacketHost::idle() const {
    return std::ranges::all_of(peersOf(*host_),
                               [](const ENetPeer& each) { return each.state == ENET_PEER_STATE_DISCONNECTED; });
}

void PacketHost::exchange() {
    // Asking for an event stops the reading at a new connection; read on, ENet would throw its first packet away.
    ENetEvent event;
    int outcome = -1;
    // An oversized datagram stops the reading too, as an error.
    for (int tries = 0; outcome < 0 && tries < kMaxBadDatagrams; ++tries) {
        outcome = enet_host_service(host_.get(), &event, 0);
    }
    if (outcome > 0) found_ = take(event);
}

std::optional<PacketEvent> PacketHost::next() {
    if (found_) return std::exchange(found_, std::nullopt);
    ENetEvent event;
    if (enet_host_check_events(host_.get(), &event) <= 0) return std::nullopt;
    return take(event);
}

void PacketHost::send(PeerId peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(&peersOf(*host_)[peer], 0, packet) != 0) enet_packet_destroy(packet);
}

void PacketHost::flush() { enet_host_flush(host_.get()); }
void PacketHost::hangUp(PeerId peer) { enet_peer_disconnect_later(&peersOf(*host_)[peer], 0); }
void PacketHost::drop(PeerId peer) { enet_peer_disconnect_now(&peersOf(*host_)[peer], 0); }

void PacketHost::dropAll() {
    for (ENetPeer& each : peersOf(*host_)) enet_peer_disconnect_now(&each, 0);
}

} // namespace tc

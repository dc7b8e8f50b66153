/*
 * Sleeps in one poll on both the caller's socket and an eventfd counter, so that another thread
 * can end the sleep by adding to the counter.
 */
#include "protocol/Doorbell.h"

#include <array>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tc {

Doorbell::Doorbell() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descriptor_ < 0) throw std::system_error{errno, std::generic_category(), "eventfd"};
}

Doorbell::~Doorbell() { close(descriptor_); }

void Doorbell::ring() const { eventfd_write(descriptor_, 1); }

void Doorbell::wait(int socket, std::optional<std::chrono::milliseconds> limit) const {
    // poll passes over a negative descriptor, which is how -1 comes to mean no socket.
    std::array<pollfd, 2> watched{{{descriptor_, POLLIN}, {socket, POLLIN}}};
    poll(watched.data(), watched.size(), limit ? static_cast<int>(limit->count()) : -1);
    eventfd_t rings = 0;
    // Reading sets the counter back to zero, so several rings end one wait; left unread, it would
    // end the next one too.
    if (watched[0].revents != 0) eventfd_read(descriptor_, &rings);
}

} // namespace tc

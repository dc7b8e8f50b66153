/*
 * Passes datagrams between the game, which sends to front_, and the server, to which back_ is
 * connected, on one thread that drops each with the chance loss_. That setting and the dropped_
 * count are atomic, because the owner uses them while the thread runs.
 */
#include "client/LossyRelay.h"

#include <array>
#include <random>

#include <netinet/in.h>
#include <poll.h>

namespace tc {

LossyRelay::LossyRelay(int serverPort, double loss)
    : front_(LoopbackSocket::listen(LoopbackSocket::Kind::Udp)),
      back_(LoopbackSocket::connect(LoopbackSocket::Kind::Udp, serverPort)), loss_(loss),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void LossyRelay::run(const std::stop_token& stop) {
    // The fixed seed makes every run draw the same sequence of numbers.
    std::mt19937 generator{1};
    const auto survives = [&] {
        // Reads loss_ for each datagram, so setLoss() takes effect from the next one.
        const bool lost = std::bernoulli_distribution{loss_}(generator);
        dropped_ += lost;
        return !lost;
    };

    sockaddr game{};
    std::array<char, 4096> block{};
    while (!stop.stop_requested()) {
        std::array<pollfd, 2> watched{{{front_.descriptor(), POLLIN}, {back_.descriptor(), POLLIN}}};
        // The 20 ms limit lets the loop notice a stop request on a silent line.
        poll(watched.data(), watched.size(), 20);
        if (watched[0].revents != 0) {
            socklen_t size = sizeof game;
            // Notes the sender even if the datagram is then lost; replies go to whoever sent last.
            const ssize_t count = recvfrom(front_.descriptor(), block.data(), block.size(), 0, &game, &size);
            if (count > 0 && survives()) back_.send({block.data(), static_cast<std::size_t>(count)});
        }
        if (watched[1].revents != 0) {
            const std::string datagram = back_.receive();
            if (datagram.empty() || !survives()) continue;
            sendto(front_.descriptor(), datagram.data(), datagram.size(), 0, &game, sizeof game);
        }
    }
}

} // namespace tc

// A bare socket on loopback, for tests that must say things no well-behaved program would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tc {

class LoopbackSocket {
public:
    enum class Kind { Tcp, Udp };

    /// On a free port.
    static LoopbackSocket listen(Kind kind);
    static LoopbackSocket connect(Kind kind, int port);
    /// From another loopback address, 127.0.0.1 to 127.255.255.254, to stand for another machine.
    static LoopbackSocket connectFrom(std::uint32_t from, int port);

    LoopbackSocket(LoopbackSocket&& other) noexcept;
    ~LoopbackSocket();

    int descriptor() const { return descriptor_; }
    int port() const;

    /// Whether something came to read, or to accept, within that time.
    bool await(int milliseconds) const;
    LoopbackSocket accept() const;

    /// False once the other end has closed.
    bool send(std::string_view bytes) const;
    /// What has arrived, after waiting for anything at all. Empty once the other end has closed.
    std::string receive() const;
    /// Until the other end closes.
    std::string receiveAll() const;

private:
    explicit LoopbackSocket(int descriptor);

    int descriptor_;
};

} // namespace tc

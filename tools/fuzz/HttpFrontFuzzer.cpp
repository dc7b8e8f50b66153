// Any bytes on a connection to the backend: each answer is whole HTTP, the connection ends, and the server goes on
// serving everybody else.
#include "client/BareCaller.h"
#include "client/ScratchFolder.h"
#include "server/Server.h"

#include <cstdlib>

#include <sys/socket.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tc;
    static const ScratchFolder folder;
    static const Server server{{.database = folder.file("db"), .durable = false, .requestMilliseconds = 200}};
    static int runs = 0;

    {
        const LoopbackSocket client = LoopbackSocket::connect(LoopbackSocket::Kind::Tcp, server.port());
        client.send({reinterpret_cast<const char*>(data), size});
        shutdown(client.descriptor(), SHUT_WR);
        const std::string answer = client.receiveAll();
        if (!answer.empty() && !answer.starts_with("HTTP/1.1 ")) std::abort();
        if (answer.find("HTTP/1.1 5") != std::string::npos) std::abort();
    }
    if (++runs % 500 == 0 && !BareCaller{server.port()}.ask(call::LoginWithDevice{std::string(64, 'a')})) std::abort();
    return 0;
}

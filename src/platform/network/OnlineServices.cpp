/*
 * Builds the online services as one bundle and lets free functions reach it through a single
 * pointer. The pointer is set once all parts are built and cleared before they are destroyed, so a
 * call outside that span throws.
 */
#include "platform/network/OnlineServices.h"

#include "platform/backend/Backend.h"
#include "platform/device/Device.h"
#include "platform/network/HttpClient.h"
#include "platform/rooms/Rooms.h"
#include "platform/social/Games.h"
#include "platform/social/Social.h"

namespace tc {

struct OnlineServices::Parts {
    explicit Parts(const OnlineOptions& options)
        : server(options.network), web(options.network),
          backend(server, SecretFile{device().dataFile(options.host + ".device-id")}, options.firstDeviceId),
          social(server, SecretFile{device().dataFile(options.host + ".sign-in")}), rooms(options.network) {}

    // Members are built in this order and destroyed in reverse: `server` is there before `backend`
    // and `social` receive it, and goes after them. `web` is a client of its own, so its requests
    // do not queue behind the server's.
    HttpClient server;
    HttpClient web;
    Backend backend;
    Social social;
    Games games;
    Rooms rooms;
};

namespace {

OnlineServices::Parts* current = nullptr;

OnlineServices::Parts& parts() {
    if (!current) throw std::logic_error{"There are no OnlineServices"};
    return *current;
}

} // namespace

OnlineServices::OnlineServices(const OnlineOptions& options) : parts_(std::make_unique<Parts>(options)) {
    current = parts_.get();
}

OnlineServices::~OnlineServices() { current = nullptr; }

HttpClient& web() { return parts().web; }
Backend& backend() { return parts().backend; }
Social& social() { return parts().social; }
Games& games() { return parts().games; }
Rooms& rooms() { return parts().rooms; }

} // namespace tc

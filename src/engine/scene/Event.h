// A list of handlers, called in the order they subscribed.
// A subscription ends with its owner, and may begin or end during a raise.
#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace tc {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `owner` is a component or object, or a component's `whileEnabled()`.
    void subscribe(Lifetime::Watch owner, Handler handler) {
        std::erase_if(subscriptions_, [](const auto& each) { return !each->owner.alive(); });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{std::move(owner), std::move(handler)}));
    }

    template <class Owner, class Base> void subscribe(Owner& owner, void (Base::*method)(Args...)) {
        subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void unsubscribe(const Lifetime::Watch& owner) {
        for (const auto& each : subscriptions_) {
            if (each->owner == owner) each->owner = {};
        }
    }

    void clear() {
        for (const auto& each : subscriptions_) each->owner = {};
    }

    void raise(Args... args) const {
        // A copy, as a handler may subscribe or even destroy the event.
        const auto called = subscriptions_;
        for (const auto& each : called) {
            if (each->owner.alive()) each->handler(args...);
        }
    }

private:
    struct Subscription {
        Lifetime::Watch owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace tc

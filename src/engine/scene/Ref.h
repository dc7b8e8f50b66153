// Weak handles. The world owns every object and component; everything else holds a `Ref`,
// which reads as empty once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace tc {

/// A span of life that others can watch: an object's, a component's, a subscription's.
class Lifetime {
public:
    /// Tells whether the life it was taken from still goes on.
    class Watch {
    public:
        Watch() = default;
        Watch(const Lifetime& life) : alive_(life.alive_) {}
        Watch(const Lifetime* life) : alive_(life ? life->alive_ : nullptr) {}

        bool alive() const { return alive_ && *alive_; }
        bool operator==(const Watch&) const = default;

    private:
        std::shared_ptr<const bool> alive_;
    };

    Lifetime() = default;
    ~Lifetime() { endLife(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return *alive_; }

protected:
    void endLife() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// `callback`, made to do nothing once `owner` is gone. Wrap what you hand to a service in it.
template <class Callback> auto guarded(Lifetime::Watch owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... args) {
        if (owner.alive()) callback(std::forward<decltype(args)>(args)...);
    };
}

[[noreturn]] void throwEmptyRef(const char* function);

/// Following an empty `Ref` is a fault: it is logged and ends the hook that did it.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }

    T& operator*() const {
        if (!life_.alive()) throwEmptyRef(__PRETTY_FUNCTION__);
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime::Watch life_;
};

} // namespace tc

// The base of a component of which the game wants exactly one. `T` names the stored template that makes it:
//
//     static constexpr PrefabAttribute prefab{"Game Manager", true};
#pragma once

#include "engine/scene/Object.h"

#include <typeinfo>

namespace tc {

struct PrefabAttribute {
    std::string_view Name;
    /// Whether the made object outlives scene loads.
    bool Persistent = false;
};

/// The work of `Singleton<T>` that does not depend on `T`.
struct SingletonSlot {
    const std::type_info& type;
    const PrefabAttribute* prefab;
    bool (*matches)(const Component&);
    Component& (*addTo)(Object&);

    Ref<Component> instance = {};
    /// Alive for the rest of the run in which the instance was destroyed.
    Ref<Object> goneFrom = {};

    Component* resolve();
    void release(const Component& destroyed);
};

template <class T> class Singleton : public Component {
public:
    /// The live one, or else a copy of the template. Empty once it has been destroyed.
    static Ref<T> Instance() { return static_cast<T*>(slot().resolve()); }

protected:
    void onDestroy() override { slot().release(*this); }

private:
    static const PrefabAttribute* declaredPrefab() {
        if constexpr (requires { T::prefab; }) return &T::prefab;
        return nullptr;
    }

    static SingletonSlot& slot() {
        static SingletonSlot only{typeid(T), declaredPrefab(),
                                  [](const Component& each) { return dynamic_cast<const T*>(&each) != nullptr; },
                                  [](Object& object) -> Component& { return object.add<T>(); }};
        return only;
    }
};

} // namespace tc

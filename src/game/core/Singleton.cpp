/*
 * Finds or makes the one instance behind a singleton slot. resolve answers from the remembered
 * instance, then from a live component in the world, then from a copy of the stored template.
 * release marks the slot as gone when the remembered instance is destroyed, and resolve returns
 * null for as long as that mark holds.
 */
#include "game/core/Singleton.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>

namespace tc {

namespace {

/// Without its namespaces.
std::string nameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    const std::string name = readable ? readable.get() : type.name();
    // "tc::DataSaver" gives "DataSaver". With no colon, rfind returns npos, and npos + 1 wraps to
    // 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

Component* findLive(const SingletonSlot& slot) {
    // Held as Ref, because destroying one object may take other entries of this list with it.
    std::vector<Ref<Component>> live;
    for (Component* each : world().findAll<Component>()) {
        if (slot.matches(*each)) live.emplace_back(each);
    }
    if (live.empty()) return nullptr;
    if (live.size() > 1) {
        log::warning("Se ha encontrado más de una instancia del Singleton de tipo {} a la vez. "
                     "Manteniendo la primera y destruyendo las demás.",
                     nameOf(slot.type));
    }
    const Object& first = live.front()->object();
    for (const Ref<Component>& each : live) {
        // A second match on the first one's object is left alone, as destroying that object would
        // destroy the one to keep. The slot's instance is still empty here, so these destructions
        // do not mark the slot as gone.
        if (each && &each->object() != &first) world().destroyNow(each->object());
    }
    return live.front().get();
}

Component* makeFromTemplate(const SingletonSlot& slot) {
    const std::string type = nameOf(slot.type);
    if (!slot.prefab) {
        log::error("No se ha definido el atributo de Prefab para el Singleton de tipo {}.", type);
        return nullptr;
    }
    const std::string name{slot.prefab->Name};
    if (name.empty()) {
        log::error("El nombre del Prefab está vacío para el Singleton de tipo {}.", type);
        return nullptr;
    }
    const Template* stored = world().findTemplate(name);
    if (!stored) {
        log::error("No se ha podido encontrar el Prefab {} en la carpeta de recursos, para el singleton de tipo {}",
                   name, type);
        return nullptr;
    }

    Object& copy = world().instantiate(name, *stored);
    if (slot.prefab->Persistent) world().keep(copy);
    for (int i = 0; i < copy.componentCount(); ++i) {
        if (slot.matches(copy.component(i))) return &copy.component(i);
    }
    log::warning("No había un componente de tipo {} en el Prefab {}. Creando uno.", type, name);
    return &slot.addTo(copy);
}

} // namespace

Component* SingletonSlot::resolve() {
    if (goneFrom) {
        log::warning("El cierre de la aplicación ha eliminado el Singleton de tipo {}."
                     "No se creará de nuevo, devolviendo null.",
                     nameOf(type));
        return nullptr;
    }
    // Recursive, as a creation hook may ask for this or another single instance.
    static std::recursive_mutex lockObject;
    // One lock serves the slots of every type, since the static belongs to the function and not to
    // the slot.
    const std::scoped_lock lock{lockObject};
    if (!instance) instance = findLive(*this);
    if (!instance) instance = makeFromTemplate(*this);
    return instance.get();
}

void SingletonSlot::release(const Component& destroyed) {
    // The destruction of another component of the type, such as a duplicate, does not close the
    // slot.
    if (instance == &destroyed) goneFrom = world().root();
}

} // namespace tc

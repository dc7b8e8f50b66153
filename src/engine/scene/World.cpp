/*
 * Runs the life of objects and components from creation to freed memory. A component made inside a
 * builder waits in `unwoken_`, then in `unstarted_` until its start hook, and takes its turns from
 * one roll per phase. Destruction is queued, carried out by destroyNow() and finished by
 * freeDestroyed(). Hooks can create or destroy things midway, so the queues hold references that
 * can go empty, and are swapped out before they are walked.
 */
#include "engine/scene/World.h"

#include "engine/core/Fault.h"

#include <typeinfo>

namespace tc {

namespace {

World* current = nullptr;

template <class Test> Object* firstActive(const Object& under, const Test& test) {
    for (int i = 0; i < under.childCount(); ++i) {
        Object& each = under.child(i);
        if (!each.activeSelf()) continue;
        if (Object* found = test(each)) return found;
        if (Object* found = firstActive(each, test)) return found;
    }
    return nullptr;
}

// A snapshot as references: a hook that destroys a later component leaves an empty entry here,
// where a plain pointer would dangle.
std::vector<Ref<Component>> componentsUnder(const Object& object) {
    const auto components = object.getAllInChildren<Component>();
    return {components.begin(), components.end()};
}

} // namespace

World& world() { return *current; }

World::World() { current = this; }

World::~World() {
    while (root_.childCount() > 0) destroyNow(root_.child(0));
    freeDestroyed();
}

Object& World::instantiate(std::string name, const Template& fill, Object* parent) {
    Object& copy = (parent ? *parent : root_).addChild(std::move(name));
    build([&] { fill(copy); });
    return copy;
}

void World::storeTemplate(std::string path, Template fill) { templates_[std::move(path)] = std::move(fill); }

const Template* World::findTemplate(std::string_view path) const {
    const auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

void World::destroy(Object& object, float delay) {
    // An immediate request marks the object at once, so startNewcomers() passes over its own
    // components; a delayed one lets them start and run as usual until its time.
    object.doomed_ |= delay <= 0;
    doomedObjects_.emplace_back(object, Time::now() + delay);
}

void World::destroy(Component& component) { doomedComponents_.emplace_back(component); }

void World::destroyNow(Object& object) {
    if (!object.alive()) return;
    // Last hooks still see the whole object, and cannot start anything on it.
    object.setActive(false);
    for (const auto& each : componentsUnder(object)) {
        if (each) each->retire();
    }
    // A hook just run may have destroyed this same object; going on would detach it twice.
    if (!object.alive()) return;
    object.endLives();
    graveyard_.push_back(object.detach());
}

void World::keep(Object& object) {
    object.setParent(nullptr);
    object.kept_ = true;
}

Object* World::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "Menu/Play", active objects named "Menu" are tried in turn and asked for "Play". If that
    // is missing or inactive the answer is null, and the search goes on to later objects.
    return firstActive(root_, [&](Object& each) -> Object* {
        if (each.name != path.substr(0, slash)) return nullptr;
        Object* found = slash == std::string_view::npos ? &each : each.find(path.substr(slash + 1));
        return found && found->activeInHierarchy() ? found : nullptr;
    });
}

void World::build(const std::function<void()>& builder) {
    // A nested build sets the outer list aside. When the inner one ends, the depth is still above
    // zero, so refresh() moves its unwoken components to the restored outer list, and they wake
    // with the outermost build.
    auto earlier = std::exchange(unwoken_, {});
    ++buildDepth_;
    shielded("a scene builder", builder);
    --buildDepth_;
    refresh(std::exchange(unwoken_, std::move(earlier)));
}

void World::refresh(std::vector<Ref<Component>> components) {
    std::erase_if(components, [](const auto& each) { return !each; });
    std::ranges::sort(components, [](const auto& a, const auto& b) { return a->runsBefore(*b); });
    for (const auto& each : components) {
        if (!each) continue;
        if (buildDepth_ > 0 && !each->awoken_) {
            unwoken_.push_back(each);
        } else {
            each->refresh();
        }
    }
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (std::size_t phase = 0; phase < rolls_.size(); ++phase) {
        // The `listed_` bit keeps a component from entering a roll twice; run() clears it when it
        // drops the component.
        if (component.idle_[phase] || component.listed_[phase]) continue;
        component.listed_.set(phase);
        rolls_[phase].components.emplace_back(component);
        rolls_[phase].sorted = false;
    }
}

void World::startNewcomers() {
    std::vector<Ref<Component>> held;
    // Start hooks can create further components, so passes repeat until both lists are empty.
    while (!unwoken_.empty() || !unstarted_.empty()) {
        refresh(std::exchange(unwoken_, {}));
        auto newcomers = std::exchange(unstarted_, {});
        std::erase_if(newcomers, [](const auto& each) { return !each; });
        std::ranges::sort(newcomers, [](const auto& a, const auto& b) { return a->runsBefore(*b); });
        for (const auto& each : newcomers) {
            if (!each || each->started_ || !each->activeAndEnabled() || each->object().doomed_) continue;
            Component& component = *each;
            if (runs(component.object())) {
                component.started_ = true;
                shielded(typeid(component).name(), [&] { component.start(); });
            } else {
                // Set aside rather than put back in `unstarted_`, which would keep this loop from
                // ending while an overlay suspends the game.
                held.push_back(each);
            }
        }
    }
    unstarted_ = std::move(held);
}

void World::run(Component::Phase phase) {
    static constexpr std::array kHooks{&Component::fixedUpdate, &Component::update, &Component::animate,
                                       &Component::lateUpdate};
    startNewcomers();

    Roll& roll = rolls_[phase];
    std::erase_if(roll.components, [phase](const Ref<Component>& each) {
        if (!each) return true;
        each->listed_[phase] = each->activeAndEnabled() && !each->idle_[phase];
        return !each->listed_[phase];
    });
    if (!std::exchange(roll.sorted, true)) {
        std::ranges::sort(roll.components, [](const auto& a, const auto& b) { return a->runsBefore(*b); });
    }

    // Hooks can enlist components as they run. Those land past `count` and wait for the phase's
    // next run, and indexing survives the vector growing.
    const std::size_t count = roll.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* each = roll.components[i].get();
        if (!each || !each->started_ || !each->activeAndEnabled() || !runs(each->object())) continue;
        shielded(typeid(*each).name(), [&] { (each->*kHooks[phase])(); });
    }
}

void World::announceBackground(bool inBackground) {
    for (const auto& each : componentsUnder(root_)) {
        if (each && each->activeAndEnabled()) shielded("onBackground", [&] { each->onBackground(inBackground); });
    }
}

void World::announceQuit() {
    for (const auto& each : componentsUnder(root_)) {
        if (each && each->activeAndEnabled()) shielded("onQuit", [&] { each->onQuit(); });
    }
}

void World::destroyDue() {
    // Taken out first because hooks run by destroyNow() may queue more objects; those wait for the
    // next call.
    for (const auto& [object, time] : std::exchange(doomedObjects_, {})) {
        if (!object) continue;
        if (time <= Time::now()) {
            destroyNow(*object);
        } else {
            doomedObjects_.emplace_back(object, time);
        }
    }
    for (const auto& doomed : std::exchange(doomedComponents_, {})) {
        if (doomed) doomed->retire();
        if (doomed) std::erase_if(doomed->object().components_, [&](const auto& each) { return doomed == each.get(); });
    }
}

void World::destroyScene() {
    for (Object* each : root_.children()) {
        if (!each->kept_) destroyNow(*each);
    }
}

void World::freeDestroyed() {
    // The scheduler is swept while the destroyed objects still have their memory; clearing the
    // graveyard releases it.
    scheduler_.sweep();
    graveyard_.clear();
}

} // namespace tc

// Owns every object, and runs the components' hooks and routines. There is one world at a time.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

#include <array>
#include <map>

namespace tc {

/// Fills a new, empty object with components and children.
using Template = std::function<void(Object&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new object at the top of the scene.
    Object& create(std::string name, Vec3 position = {}) { return root_.addChild(std::move(name), position); }
    /// A copy of a template. Its creation hooks have run on return; its start hooks have not.
    Object& instantiate(std::string name, const Template& fill, Object* parent = nullptr);

    /// Stored templates, which game code loads by path.
    void storeTemplate(std::string path, Template fill);
    const Template* findTemplate(std::string_view path) const;

    /// At the end of the frame, or of the first frame `delay` game seconds on.
    void destroy(Object& object, float delay = 0);
    void destroy(Component& component);
    /// References to it are empty on return. Its memory lasts the frame, so a hook may destroy its own object.
    void destroyNow(Object& object);
    /// Moves the object to the top of the scene and lets it outlive scene loads.
    void keep(Object& object);

    /// An active object whose path ends in `path`.
    Object* find(std::string_view path) const;

    /// The components of a type on active objects.
    template <class T> std::vector<T*> findAll() const {
        auto matches = root_.getAllInChildren<T>();
        std::erase_if(matches, [](const T* each) { return !each->object().activeInHierarchy(); });
        return matches;
    }

    /// The nameless parent of the scene's top objects.
    Object& root() { return root_; }

    /// While `overlay` is active, game time stands still and nothing outside it runs.
    void suspendFor(Object& overlay) { overlay_ = overlay; }
    bool suspended() const { return overlay_ && overlay_->activeInHierarchy(); }
    bool runs(const Object& object) const { return !suspended() || object.isWithin(*overlay_); }

    /// How many times a component has been enabled so far: when it has not changed, nothing new has come into view.
    std::uint64_t enablings() const { return enablings_; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class Scenes;

    struct Roll {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };

    /// Runs `builder` with creation hooks held back until it is done.
    void build(const std::function<void()>& builder);
    void refresh(std::vector<Ref<Component>> components);
    void enlist(Component& component);
    void startNewcomers();
    void run(Component::Phase phase);
    void announceBackground(bool inBackground);
    void announceQuit();
    void destroyDue();
    void destroyScene();
    void freeDestroyed();

    Object root_{""};
    Scheduler scheduler_;
    std::array<Roll, Component::kPhaseCount> rolls_;
    std::vector<Ref<Component>> unwoken_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<std::pair<Ref<Object>, double>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::map<std::string, Template, std::less<>> templates_;
    Ref<Object> overlay_;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t enablings_ = 0;
    int buildDepth_ = 0;
};

World& world();

} // namespace tc

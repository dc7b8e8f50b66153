/*
 * Maintains the scene tree: who owns whom, which objects are active, and where each stands in the
 * world. Activity is pushed down at once into the cached active_ flags, while poses are only
 * marked stale by markMoved and worked out again when matrix() is next asked. Top-level objects
 * hang from the world's root, which parent() hides, so path() leaves it out and their poses ignore
 * it. Children are owned by their parent's list; moving one means detach() followed by an
 * insertion and a new parent_.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

#include <stdexcept>

namespace tc {

void Object::setLayer(int layer) {
    layer_ = layer;
    for (const auto& each : children_) each->setLayer(layer);
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

// The walk only gathers weak references; the world acts on the components once it is finished.
void Object::refreshActive() {
    std::vector<Ref<Component>> affected;
    spreadActive(affected);
    world().refresh(std::move(affected));
}

void Object::spreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && parent_ && parent_->active_;
    // An unchanged object cuts the walk short: active_ depends only on activeSelf_ and the
    // parent's flag, so nothing below can have changed either.
    if (std::exchange(active_, active) == active) return;
    for (const auto& each : components_) affected.emplace_back(*each);
    for (const auto& each : children_) each->spreadActive(affected);
}

Object& Object::addChild(std::string childName, Vec3 localPosition) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    added.parent_ = this;
    added.active_ = active_;
    added.layer_ = layer_;
    added.localPosition_ = localPosition;
    return added;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &world().root();
    if (parent == parent_ || !alive() || !parent->alive()) return;
    if (parent->isWithin(*this)) throw std::logic_error{name + " cannot be put under itself"};

    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    parent->children_.push_back(detach());
    parent_ = parent;
    markMoved();
    if (keepWorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // World scale 2 under a parent of scale 4 becomes local 0.5; the floor prevents a division
        // by zero under a parent scaled to nothing.
        setLocalScale(oldScale / glm::max(parent->worldScale(), Vec3{1e-6F}));
    }
    for (const auto& each : components_) each->onParentChanged(keepWorldPose);
    refreshActive();
}

// The object must have a parent. The result is its sole owner, so dropping it instead of storing
// it in another list destroys the object.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& each : children_) list.push_back(each.get());
    return list;
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    Object* owner = parent_;
    if (!owner) return;
    std::unique_ptr<Object> self = detach();
    parent_ = owner;
    // Counted after the removal: of three children two remain, so index 3 is clamped to 2, the end
    // of the list.
    owner->children_.insert(owner->children_.begin() + std::clamp(index, 0, owner->childCount()), std::move(self));
}

Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& each : children_) {
        if (each->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return each.get();
        // When siblings share a name, a failed search below the first goes on to the next.
        if (Object* found = each->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Object::path() const { return parent() ? parent()->path() + '/' + name : name; }

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    world().unwoken_.emplace_back(added);
    return added;
}

void Object::visit(const std::function<void(Component&)>& visitor) const {
    for (const auto& each : components_) visitor(*each);
    for (const auto& each : children_) each->visit(visitor);
}

// Makes watches on the whole subtree read as dead while the memory stays; no hook is called here.
void Object::endLives() {
    endLife();
    active_ = false;
    for (const auto& each : components_) each->endLife();
    for (const auto& each : children_) each->endLives();
}

void Object::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
}

Quat Object::rotation() const {
    matrix();
    return rotation_;
}

Vec3 Object::worldScale() const {
    const Mat4& axes = matrix();
    return {glm::length(Vec3{axes[0]}), glm::length(Vec3{axes[1]}), glm::length(Vec3{axes[2]})};
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent() ? parent_->pointToLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    setLocalRotation(glm::normalize(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

const Mat4& Object::matrix() const {
    if (std::exchange(moved_, false)) {
        matrix_ = compose(localPosition_, localRotation_, localScale_);
        rotation_ = localRotation_;
        if (parent()) {
            matrix_ = parent_->matrix() * matrix_;
            // The matrix() call above has just brought the parent's cached rotation up to date.
            rotation_ = parent_->rotation_ * rotation_;
        }
    }
    return matrix_;
}

// matrix() refreshes a parent along with its child, the root aside, so a marked object has no
// clean ones below it.
void Object::markMoved() {
    // Everything below an object that has moved is marked already.
    if (std::exchange(moved_, true)) return;
    for (const auto& each : children_) each->markMoved();
}

} // namespace tc

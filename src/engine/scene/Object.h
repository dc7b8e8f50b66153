// A named node of the scene tree: a place in space, its components and its children. The world owns it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tc {

/// One bit for each of the layers 0 to 31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerMask(int layer) { return LayerMask{1} << layer; }

class Object final : public Lifetime {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string tag;

    /// Cameras and rays choose what they see by layer. A new child starts on its parent's.
    int layer() const { return layer_; }
    /// For this object and all below it.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void setActive(bool active);

    // The tree.

    Object& addChild(std::string childName, Vec3 localPosition = {});
    /// Null at the top of the scene.
    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void setParent(Object* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    /// A copy of the list, safe to walk while the children come and go.
    std::vector<Object*> children() const;
    /// Later siblings are drawn over earlier ones in the interface.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(parent_->childCount()); }
    /// A descendant, active or not, by names joined with '/'.
    Object* find(std::string_view path) const;
    std::string path() const;
    bool isWithin(const Object& ancestor) const;

    // Components.

    template <class T, class... Args> T& add(Args&&... args) {
        adding = this;
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T> T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// A component that must be there; its absence is a fault.
    template <class T> T& require() const { return *Ref<T>{get<T>()}; }

    template <class T> T& getOrAdd() {
        T* present = get<T>();
        return present ? *present : add<T>();
    }

    template <class T> T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    /// Those of this object and of all below it, active or not, in tree order.
    template <class T> std::vector<T*> getAllInChildren() const {
        std::vector<T*> matches;
        visit([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    template <class T> T* getInChildren() const {
        const auto matches = getAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& component(int index) const { return *components_.at(index); }

    // The pose: "local" is in the parent's frame, the rest in the world's.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// About its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(glm::normalize(localRotation_ * fromEuler(degrees))); }
    void lookAt(Vec3 point, Vec3 worldUp = kUp) { setRotation(lookRotation(point - position(), worldUp)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// From this object's frame to the world's.
    const Mat4& matrix() const;
    Vec3 pointToWorld(Vec3 local) const { return transformPoint(matrix(), local); }
    Vec3 pointToLocal(Vec3 point) const { return transformPoint(inverted(matrix()), point); }
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

private:
    friend class Component;
    friend class World;

    Component& adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    void visit(const std::function<void(Component&)>& visitor) const;
    void refreshActive();
    void spreadActive(std::vector<Ref<Component>>& affected);
    void endLives();
    void markMoved();

    /// The object whose new component is being constructed.
    inline static Object* adding = nullptr;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    mutable bool moved_ = true;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool doomed_ = false;
};

} // namespace tc

/*
 * Builds trees of objects, either from a blueprint or from a live object. Both ways first make the
 * whole tree apart from the scene, then fill in the component fields, and only then hang the root
 * into the scene and refresh its activity. Fields need that second pass because they may refer to
 * an object that is made later. A spawn finds such objects by node number, a copy through Twins.
 */
#include "engine/content/blueprint.h"

#include <unordered_map>

#include "engine/content/resources.h"
#include "engine/scene/world.h"

namespace redoubt {

// The objects and components of an original, each with its copy.
class Spawner::Twins final : public CloneMap {
 public:
  Object* Map(Object* original) const override { return Twin(objects, original); }
  Component* Map(Component* original) const override { return Twin(components, original); }

  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<Component*, Component*> components;

 private:
  // What was not copied, null included, is not found and comes back as it is, so a clone goes on
  // referring to the same objects outside its tree.
  template <class Pairs, class T>
  static T* Twin(const Pairs& pairs, T* original) {
    const auto found = pairs.find(original);
    return found != pairs.end() ? found->second : original;
  }
};

Object& Spawner::Build(const Blueprint::Node& node, Object* parent) {
  auto& object = *new Object(node.name);
  object.tag_ = node.tag;
  object.active_ = node.active;
  object.opacity_ = node.opacity;
  object.position_ = node.position;
  object.rotation_ = node.rotation;
  object.scale_ = node.scale;
  object.size_ = node.size;
  object.anchor_ = node.anchor;
  object.stretch_ = node.stretch;
  if (parent != nullptr) object.MoveUnder(*parent);
  for (const Blueprint::Part& part : node.parts) {
    object.Attach(part.schema->Make()).enabled_ = part.enabled;
  }
  return object;
}

// Without a parent the root goes under the scene's own root.
Object& Spawner::Admit(Object& root, std::string name, Object* parent) {
  root.name_ = std::move(name);
  root.MoveUnder(parent != nullptr ? *parent : World::Get().sceneRoot());
  root.RefreshActivity();
  return root;
}

Object& Spawner::Spawn(const Blueprint& blueprint, std::string name, Object* parent) {
  std::vector<Object*> objects;
  objects.reserve(blueprint.nodes.size());
  for (const Blueprint::Node& node : blueprint.nodes) {
    // A parent's number is lower than its children's, so its object is already in the list.
    objects.push_back(&Build(node, node.parent >= 0 ? objects[node.parent] : nullptr));
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    const auto& parts = blueprint.nodes[i].parts;
    for (size_t j = 0; j < parts.size(); ++j) {
      for (const auto& [field, set] : parts[j].assignments) {
        set(field->in(*objects[i]->components_[j]), objects);
      }
    }
  }
  return Admit(*objects.front(), std::move(name), parent);
}

Object& Spawner::CopyTree(const Object& original, Object* parent, Twins& twins) {
  // Build doesn't read the -1 for the parent's number; it takes `parent` instead. The parts stay
  // empty because the components are attached below, each with its entry in `twins`.
  Object& copy = Build({original.name_,
                        -1,
                        original.tag_,
                        original.active_,
                        original.opacity_,
                        original.position_,
                        original.rotation_,
                        original.scale_,
                        original.size_,
                        original.anchor_,
                        original.stretch_,
                        {}},
                       parent);
  twins.objects[&original] = &copy;
  for (const auto& owned : original.components_) {
    Component& component = *owned;
    const Schema* schema = Schema::Of(typeid(component));
    if (schema == nullptr) Fatal((original.Path() + " has an undeclared component").c_str());
    Component& twin = copy.Attach(schema->Make());
    twin.enabled_ = component.enabled_;
    twins.components[&component] = &twin;
  }
  for (const Object* child : original.children_) {
    if (!child->destroyed_) CopyTree(*child, &copy, twins);
  }
  return copy;
}

Object& Spawner::Copy(const Object& original, Object* parent) {
  Twins twins;
  Object& copy = CopyTree(original, nullptr, twins);
  for (const auto& [from, to] : twins.components) {
    // A schema lists only its own fields, so those that a component inherits are reached by
    // climbing to its bases.
    for (const Schema* schema = Schema::Of(typeid(*from)); schema; schema = schema->base()) {
      for (const Schema::Field& field : schema->ownFields()) {
        field.copy(field.in(*from), field.in(*to), twins);
      }
    }
  }
  return Admit(copy, original.name_ + "(Clone)", parent);
}

Object& Instantiate(const Blueprint& blueprint, Object* parent) {
  return Spawner::Spawn(blueprint, blueprint.nodes.front().name + "(Clone)", parent);
}

Object& Clone(const Object& original, Object* parent) { return Spawner::Copy(original, parent); }

}  // namespace redoubt

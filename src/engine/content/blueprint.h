#pragma once

#include <string>
#include <vector>

#include "engine/content/schema.h"

namespace redoubt {

// A template or a scene, read and checked: all that is left for a spawn is to copy values.
class Blueprint {
 public:
  struct Assignment {
    const Schema::Field* field;
    Setter set;
  };

  struct Part {
    const Schema* schema;
    bool enabled = true;
    std::vector<Assignment> assignments;
  };

  struct Node {
    std::string name;
    int parent = -1;
    Tag tag{};
    bool active = true;
    float opacity = 1;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = kUnitScale;
    Vec2 size;
    Vec2 anchor;
    Vec2 stretch;
    std::vector<Part> parts;
  };

  std::vector<Node> nodes;  // The root first, and every parent before its children.
};

// Builds trees of objects, and only lets them into the scene when they are complete.
class Spawner {
 public:
  static Object& Spawn(const Blueprint& blueprint, std::string name, Object* parent);
  static Object& Copy(const Object& original, Object* parent);

 private:
  class Twins;

  static Object& Build(const Blueprint::Node& node, Object* parent);
  static Object& CopyTree(const Object& original, Object* parent, Twins& twins);
  static Object& Admit(Object& root, std::string name, Object* parent);
};

}  // namespace redoubt

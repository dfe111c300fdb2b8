/*
 * Turns a template's JSON tree into a flat list of nodes in two passes. The first walks the tree
 * depth first, gives each object its number before its children, reads its properties and makes a
 * sample of each component. The second parses the component fields, when each object that a path
 * may name has its number. The blueprint's nodes and the outlines share these numbers. Whatever
 * doesn't fit ends in a ContentError that names the file and the object.
 */
#include "engine/content/blueprint_reader.h"

#include "engine/engine.h"

namespace redoubt {
namespace {

// A lone number, or [x, y] with `z` for the third, or [x, y, z].
Vec3 ReadTriple(const Value& value, Vec3 lone_axes, float z) {
  // A lone 90 as rotation gives (0, 0, 90), a turn about z; a lone 2 as scale gives (2, 2, 1),
  // which leaves the depth alone.
  if (value.IsNumber()) return lone_axes * static_cast<float>(value.AsNumber()) + Vec3(0, 0, z);
  Vec3 triple;
  Read(value, triple);
  if (value.Items().size() == 2) triple.z = z;
  return triple;
}

Vec2 ReadSwitches(const Value& value) {
  const std::vector<Value> items = value.Items();
  if (items.size() != 2) value.Fail("must be two of true and false");
  return {items[0].AsBool() ? 1.0F : 0.0F, items[1].AsBool() ? 1.0F : 0.0F};
}

}  // namespace

Blueprint BlueprintReader::Read(const Json& json, const std::string& path) {
  BlueprintReader reader(path);
  reader.ReadNode(json, path.substr(path.rfind('/') + 1), -1);
  // Fields come last, because they may name any object of the file.
  for (size_t node = 0; node < reader.outlines_.size(); ++node) {
    const std::vector<Value>& fields = reader.outlines_[node].fields;
    for (size_t i = 0; i < fields.size(); ++i) {
      reader.ReadFields(reader.blueprint_.nodes[node].parts[i], fields[i]);
    }
  }
  // A member is not moved by a plain return; without std::move the whole blueprint would be
  // copied.
  return std::move(reader.blueprint_);
}

void BlueprintReader::ReadNode(const Json& json, std::string name, int parent) {
  // Nodes are kept by number and not by reference, because reading the children makes both vectors
  // grow and may move their contents.
  const int node = static_cast<int>(outlines_.size());
  blueprint_.nodes.push_back({.name = std::move(name), .parent = parent});
  outlines_.emplace_back().extends = json.value("extends", "");
  if (parent >= 0) outlines_[parent].children.push_back(node);

  for (const auto& [key, value] : Value(&json, *this, node, "").Members()) {
    ReadProperty(node, key, value);
  }
  if (const auto children = json.find("children"); children != json.end()) {
    for (const auto& child : children->items()) {
      // A null child is left out and gets no number.
      if (!child.value().is_null()) ReadNode(child.value(), child.key(), node);
    }
  }
  // Set once the children are read, so the descendants are just the numbers from node + 1 to end -
  // 1. A root with two childless children has end 3.
  outlines_[node].end = static_cast<int>(outlines_.size());
}

void BlueprintReader::ReadProperty(int node, const std::string& key, const Value& value) {
  Blueprint::Node& object = blueprint_.nodes[node];
  if (key == "extends" || key == "children") return;
  if (key == "components") return ReadComponents(node, value);

  // Only the root may carry a name property. A child is named by its key, and a name property
  // there falls through to the failure below.
  if (key == "name" && node == 0) {
    object.name = value.AsString();
  } else if (key == "tag") {
    object.tag = static_cast<Tag>(value.AsOneOf(Engine::rules().tagNames));
  } else if (key == "active") {
    object.active = value.AsBool();
  } else if (key == "opacity") {
    redoubt::Read(value, object.opacity);
  } else if (key == "position") {
    redoubt::Read(value, object.position);
  } else if (key == "rotation") {
    object.rotation = ReadTriple(value, {0, 0, 1}, 0);
  } else if (key == "scale") {
    object.scale = ReadTriple(value, {1, 1, 0}, 1);
  } else if (key == "size") {
    redoubt::Read(value, object.size);
  } else if (key == "anchor") {
    redoubt::Read(value, object.anchor);
  } else if (key == "stretch") {
    object.stretch = ReadSwitches(value);
  } else {
    value.Fail("an object has no such property");
  }
}

void BlueprintReader::ReadComponents(int node, const Value& components) {
  for (const auto& [name, fields] : components.Members()) {
    if (fields.IsNull()) continue;
    const Schema* schema = Schema::Named(name);
    std::unique_ptr<Component> sample = schema != nullptr ? schema->Make() : nullptr;
    if (!sample) fields.Fail("there is no such component");
    // Parts, samples and fields grow together, so one index means the same component in all three.
    blueprint_.nodes[node].parts.push_back({schema});
    outlines_[node].samples.push_back(std::move(sample));
    outlines_[node].fields.push_back(fields);
  }
}

void BlueprintReader::ReadFields(Blueprint::Part& part, const Value& fields) const {
  for (const auto& [name, value] : fields.Members()) {
    if (name == "enabled") {
      part.enabled = value.AsBool();
    } else if (const Schema::Field* field = part.schema->FindField(name)) {
      // The value is parsed here, so a bad one fails on reading; a spawn only runs the setter.
      part.assignments.push_back({field, field->parse(value)});
    } else {
      value.Fail("the component has no such field");
    }
  }
}

int BlueprintReader::Child(int node, std::string_view name) const {
  for (const int child : outlines_[node].children) {
    if (blueprint_.nodes[child].name == name) return child;
  }
  return -1;
}

// Climbs from `from` to the root and stops at the first level that knows the name: a direct child
// wins, then a single deeper descendant, then the object itself. Namesakes are an error only among
// the deeper descendants of that level; those further out are never looked at.
int BlueprintReader::Nearest(int from, std::string_view name, const Value& where) const {
  for (int top = from; top >= 0; top = blueprint_.nodes[top].parent) {
    int found = Child(top, name);
    if (found >= 0) return found;
    for (int node = top + 1; node < outlines_[top].end; ++node) {
      if (blueprint_.nodes[node].name != name) continue;
      if (found >= 0) where.Fail(Concat("several objects are called \"", name, '"'));
      found = node;
    }
    if (found >= 0) return found;
    if (blueprint_.nodes[top].name == name) return top;
  }
  return -1;
}

// Only a name at the very start is searched for widely; each later one must be a direct child of
// the object before it. So "Turret/Barrel" finds the nearest Turret and then its own child Barrel,
// while "../Barrel" looks only among the siblings and the object itself.
int BlueprintReader::Resolve(int from, std::string_view path, const Value& where) const {
  int node = from;
  bool first = true;
  for (const std::string_view name : Split(path, '/')) {
    if (name == "..") {
      node = blueprint_.nodes[node].parent;
    } else if (name != ".") {
      node = first ? Nearest(node, name, where) : Child(node, name);
    }
    // Checked after each step, since -1, as from ".." at the root, must not be used as an index by
    // the next.
    if (node < 0) where.Fail(Concat("there is no object \"", path, '"'));
    first = false;
  }
  return node;
}

// The samples are real components, so `accepts` can test their type before anything is spawned.
int BlueprintReader::FindComponent(int node, bool (*accepts)(const Component&)) const {
  const auto& samples = outlines_[node].samples;
  for (int i = 0; i < std::ssize(samples); ++i) {
    if (accepts(*samples[i])) return i;
  }
  return -1;
}

int BlueprintReader::FindComponent(int node, const Schema& kind) const {
  const auto& parts = blueprint_.nodes[node].parts;
  for (int i = 0; i < std::ssize(parts); ++i) {
    // Climbs the bases, so a part of a derived kind also matches.
    for (const Schema* schema = parts[i].schema; schema != nullptr; schema = schema->base()) {
      if (schema == &kind) return i;
    }
  }
  return -1;
}

const Schema& BlueprintReader::SchemaAt(Address address) const {
  return *blueprint_.nodes[address.node].parts[address.component].schema;
}

void BlueprintReader::Fail(int node, std::string_view place, std::string_view problem) const {
  std::string objects;
  std::string base;  // The nearest file that the fault may have been inherited from.
  for (; node >= 0; node = blueprint_.nodes[node].parent) {
    // The root's name is left out, as the file stands for it. The climb goes upwards, so each name
    // is put in front: a fault in Barrel under Turret reads "Turret/Barrel/" and then the place.
    if (node > 0) objects.insert(0, blueprint_.nodes[node].name + "/");
    if (base.empty()) base = outlines_[node].extends;
  }
  throw ContentError(Concat(path_, ".json: ", objects, place, ": ", problem,
                            base.empty() ? "" : " (see also Prefabs/" + base + ".json)"));
}

}  // namespace redoubt

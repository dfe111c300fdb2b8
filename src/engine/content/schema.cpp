/*
 * Keeps the declared component schemas in one registry, under their names and their C++ types.
 * Each schema enters itself from its constructor, and lookups of fields and handlers try the
 * schema's own list before climbing to its base.
 */
#include "engine/content/schema.h"

#include <typeindex>
#include <unordered_map>

namespace redoubt {
namespace {

struct Registry {
  // The views stay valid because COMPONENT passes names as string literals.
  std::unordered_map<std::string_view, const Schema*> byName;
  std::unordered_map<std::type_index, const Schema*> byType;
};

Registry& Schemas() {
  // Made on first use, so it is ready for whichever file's static schemas are constructed first.
  static Registry registry;
  return registry;
}

template <class Map, class Key>
const Schema* Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : nullptr;
}

}  // namespace

const Schema* Schema::Named(std::string_view name) { return Lookup(Schemas().byName, name); }
const Schema* Schema::Of(const std::type_info& type) { return Lookup(Schemas().byType, type); }

void Schema::Register(const std::type_info& type) {
  if (!Schemas().byName.emplace(name_, this).second) {
    Fatal(Concat("the component ", name_, " is declared twice").c_str());
  }
  Schemas().byType.emplace(type, this);
}

std::unique_ptr<Component> Schema::Make() const {
  return std::unique_ptr<Component>(make_ != nullptr ? make_() : nullptr);
}

const Schema* Schema::base() const {
  if (base_ == nullptr) return nullptr;
  // Looked up on demand rather than in Inherit, when the base's own static schema may not be
  // constructed yet.
  const Schema* base = Of(*base_);
  if (base == nullptr) Fatal(Concat("the base of ", name_, " is not declared").c_str());
  return base;
}

const Schema::Field* Schema::FindField(std::string_view name) const {
  // Own fields come first, so one of the same name in a base is hidden.
  const auto found = std::ranges::find(fields_, name, &Field::name);
  if (found != fields_.end()) return &*found;
  return base_ != nullptr ? base()->FindField(name) : nullptr;
}

Schema::Handler Schema::FindHandler(std::string_view name) const {
  for (const auto& [handler_name, handler] : handlers_) {
    if (handler_name == name) return handler;
  }
  return base_ != nullptr ? base()->FindHandler(name) : nullptr;
}

void Schema::AddField(const Field& field) { fields_.push_back(field); }

void Schema::AddHandler(std::string_view name, Handler handler) {
  handlers_.emplace_back(name, handler);
}

}  // namespace redoubt

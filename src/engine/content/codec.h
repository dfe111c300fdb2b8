#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/value.h"

namespace redoubt {

class Blueprint;
struct SoundClip;
struct Sprite;

// A field's value as read from a template, ready to be written for each spawn.
using Setter = std::function<void(void* field, Spawned spawned)>;

// Turns a reference into the original of a clone into the same reference into the clone.
class CloneMap {
 public:
  virtual Object* Map(Object* original) const = 0;
  virtual Component* Map(Component* original) const = 0;

 protected:
  ~CloneMap() = default;
};

// Reads the plain values, the same for every spawn.
void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, double& out);
void Read(const Value& value, std::string& out);
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec3& out);
void Read(const Value& value, Color& out);
void Read(const Value& value, const Sprite*& out);
void Read(const Value& value, const SoundClip*& out);
void Read(const Value& value, const Blueprint*& out);

// An enumeration is given by number, or by name where `NamesOf(Enum)` lists the names.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Value& value, Enum& out) {
  if constexpr (requires { NamesOf(out); }) {
    out = static_cast<Enum>(value.AsOneOf(NamesOf(out)));
  } else {
    out = static_cast<Enum>(value.AsInt());
  }
}

// How a field of type T is read from a template and copied to a clone.
template <class T>
struct Codec {
  static Setter Parse(const Value& value) {
    T parsed{};
    Read(value, parsed);
    return [parsed](void* field, Spawned) { *static_cast<T*>(field) = parsed; };
  }
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T>
struct Codec<Ref<T>> {
  static Setter Parse(const Value& value) {
    if (value.IsNull()) return [](void* field, Spawned) { *static_cast<Ref<T>*>(field) = nullptr; };
    if constexpr (std::is_same_v<T, Object>) {
      return [node = value.AsAddress().node](void* field, Spawned spawned) {
        *static_cast<Ref<T>*>(field) = spawned[node];
      };
    } else {
      const Address at = value.AsAddress(
          [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
      return [at](void* field, Spawned spawned) {
        *static_cast<Ref<T>*>(field) =
            static_cast<T*>(spawned[at.node]->components()[at.component].get());
      };
    }
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
    to = static_cast<T*>(map.Map(from.get()));
  }
};

// A vector takes as many items as are given; an array must be given all of its own.
template <class List>
struct ListCodec {
  using Item = typename List::value_type;
  static constexpr bool kGrows = requires(List list) { list.resize(0); };

  static Setter Parse(const Value& value) {
    std::vector<Setter> items;
    for (const Value& item : value.Items()) items.push_back(Codec<Item>::Parse(item));
    if (!kGrows && items.size() != List().size()) value.Fail("has the wrong number of items");
    return [items](void* field, Spawned spawned) {
      auto& list = *static_cast<List*>(field);
      if constexpr (kGrows) list.resize(items.size());
      for (size_t i = 0; i < items.size(); ++i) items[i](&list[i], spawned);
    };
  }
  static void Copy(const List& from, List& to, const CloneMap& map) {
    to = from;
    for (size_t i = 0; i < from.size(); ++i) Codec<Item>::Copy(from[i], to[i], map);
  }
};

template <class Item>
struct Codec<std::vector<Item>> : ListCodec<std::vector<Item>> {};
template <class Item, size_t kSize>
struct Codec<std::array<Item, kSize>> : ListCodec<std::array<Item, kSize>> {};

template <>
struct Codec<Event> {
  static Setter Parse(const Value& value);
  static void Copy(const Event& from, Event& to, const CloneMap& map);
};

}  // namespace redoubt

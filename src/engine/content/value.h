#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/event.h"

namespace redoubt {

class BlueprintReader;

// A component of a template: the number of its object, and its place there (-1: the object).
struct Address {
  int node = 0;
  int component = -1;
};

// The objects that one spawn of a template has made, by their numbers.
using Spawned = std::span<Object* const>;

// A JSON value of a template that is being read. Whatever is wrong with it ends the reading with
// an error that names the file and the place.
class Value {
 public:
  Value(const void* json, const BlueprintReader& reader, int node, std::string place)
      : json_(json), reader_(&reader), node_(node), place_(std::move(place)) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;

  bool AsBool() const;
  int AsInt() const;
  double AsNumber() const;
  std::string AsString() const;
  // The place of this text among `names`.
  int AsOneOf(std::span<const std::string_view> names) const;
  std::vector<Value> Items() const;
  std::vector<std::pair<std::string, Value>> Members() const;

  // The object that this path names, and on it the first component that `accepts` (if given).
  Address AsAddress(bool (*accepts)(const Component&) = nullptr) const;
  // What "path:Component.Handler" names.
  std::pair<Address, Event::Handler> AsHandler() const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const void* json_;  // The JSON library stays out of the headers.
  const BlueprintReader* reader_;
  int node_;
  std::string place_;
};

}  // namespace redoubt

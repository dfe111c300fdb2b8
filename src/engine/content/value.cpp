/*
 * Turns JSON values into checked C++ values while a template is read. Each typed read tests the
 * kind first and ends in Fail, which passes the object and place to the reader. Items and Members
 * hand out nested values with a longer place, while AsAddress and AsHandler let the reader resolve
 * paths from the value's own object.
 */
#include "engine/content/value.h"

#include <limits>

#include "engine/content/blueprint_reader.h"

namespace redoubt {
namespace {

const Json& AsJson(const void* json) { return *static_cast<const Json*>(json); }

}  // namespace

bool Value::IsNull() const { return AsJson(json_).is_null(); }
bool Value::IsNumber() const { return AsJson(json_).is_number(); }
bool Value::IsString() const { return AsJson(json_).is_string(); }
bool Value::IsArray() const { return AsJson(json_).is_array(); }

bool Value::AsBool() const {
  if (!AsJson(json_).is_boolean()) Fail("must be true or false");
  return AsJson(json_).get<bool>();
}

double Value::AsNumber() const {
  if (!IsNumber()) Fail("must be a number");
  const auto number = AsJson(json_).get<double>();
  // The bound keeps the cast in AsInt within range. It is the same on both sides, so -2147483647
  // passes and -2147483648 does not.
  if (std::abs(number) > std::numeric_limits<int>::max()) Fail("is too large");
  return number;
}

int Value::AsInt() const {
  const double number = AsNumber();
  // What counts is the value, not the spelling: 3.0 is read as 3, while 2.5 fails.
  if (number != std::floor(number)) Fail("must be a whole number");
  return static_cast<int>(number);
}

std::string Value::AsString() const {
  if (!IsString()) Fail("must be a text");
  return AsJson(json_).get<std::string>();
}

int Value::AsOneOf(std::span<const std::string_view> names) const {
  const std::string name = AsString();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail(Concat('"', name, "\" is not one of the known names"));
  return static_cast<int>(found - names.begin());
}

std::vector<Value> Value::Items() const {
  if (!IsArray()) Fail("must be a list");
  std::vector<Value> items;
  for (const Json& item : AsJson(json_)) {
    // The list's size before the insertion is the item's index, so the first item of "mList" is
    // placed at "mList[0]". The new value points into the JSON, which must outlive it.
    items.emplace_back(&item, *reader_, node_, Concat(place_, '[', items.size(), ']'));
  }
  return items;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
  if (!AsJson(json_).is_object()) Fail("must be an object");
  std::vector<std::pair<std::string, Value>> members;
  for (const auto& member : AsJson(json_).items()) {
    // The top level has no place yet, so its members get no leading dot: "size", then "size.x".
    std::string place = place_.empty() ? member.key() : place_ + "." + member.key();
    members.emplace_back(member.key(), Value(&member.value(), *reader_, node_, std::move(place)));
  }
  return members;
}

Address Value::AsAddress(bool (*accepts)(const Component&)) const {
  Address address{reader_->Resolve(node_, AsString(), *this)};
  // Without a filter the component stays -1, which means the object itself.
  if (accepts == nullptr) return address;
  address.component = reader_->FindComponent(address.node, accepts);
  if (address.component < 0) Fail(Concat('"', AsString(), "\" lacks the component that is needed"));
  return address;
}

std::pair<Address, Event::Handler> Value::AsHandler() const {
  const std::string text = AsString();
  const std::vector<std::string_view> halves = Split(text, ':');
  // In "Button:CoinMove.Click" the last half gives "CoinMove" and "Click". With no colon the last
  // half is the whole text, and the value's own object is used. The pieces are views into `text`,
  // which must stay alive.
  const std::vector<std::string_view> names = Split(halves.back(), '.');
  if (halves.size() > 2 || names.size() != 2) Fail("must be \"path:Component.Handler\"");

  Address address{halves.size() == 2 ? reader_->Resolve(node_, halves[0], *this) : node_};
  // An undeclared component name leaves -1 and so ends in the same error as a component the object
  // lacks.
  if (const Schema* kind = Schema::Named(names[0])) {
    address.component = reader_->FindComponent(address.node, *kind);
  }
  if (address.component < 0) Fail(Concat("the object of \"", text, "\" has no ", names[0]));
  const Schema::Handler handler = reader_->SchemaAt(address).FindHandler(names[1]);
  if (handler == nullptr) Fail(Concat(names[0], " has no handler ", names[1]));
  return {address, handler};
}

void Value::Fail(std::string_view problem) const { reader_->Fail(node_, place_, problem); }

}  // namespace redoubt

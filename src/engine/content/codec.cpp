/*
 * Reads JSON values into the engine's types, and blames the value when it doesn't fit. Resources
 * are looked up by name at once. Event handlers instead become a setter that finds its targets
 * anew in each spawn, and copying an event aims its listeners through the CloneMap.
 */
#include "engine/content/codec.h"

#include <charconv>

#include "engine/content/resources.h"

namespace redoubt {
namespace {

template <class Resource, class Load>
void ReadResource(const Value& value, const Resource*& out, const char* kind, Load load) {
  out = value.IsNull() ? nullptr : load(value.AsString());
  // Null is a valid way to say none; only a name that loads nothing is an error.
  if (out == nullptr && !value.IsNull()) {
    value.Fail(Concat("there is no ", kind, " \"", value.AsString(), '"'));
  }
}

}  // namespace

void Read(const Value& value, bool& out) { out = value.AsBool(); }
void Read(const Value& value, int& out) { out = value.AsInt(); }
void Read(const Value& value, float& out) { out = static_cast<float>(value.AsNumber()); }
void Read(const Value& value, double& out) { out = value.AsNumber(); }
void Read(const Value& value, std::string& out) { out = value.AsString(); }

void Read(const Value& value, Vec2& out) {
  const std::vector<Value> items = value.Items();
  if (items.size() != 2) value.Fail("must be two numbers");
  Read(items[0], out.x);
  Read(items[1], out.y);
}

void Read(const Value& value, Vec3& out) {
  const std::vector<Value> items = value.Items();
  if (items.size() != 2 && items.size() != 3) value.Fail("must be two or three numbers");
  Read(items[0], out.x);
  Read(items[1], out.y);
  // With two numbers z keeps what `out` held before, so the caller's default stands.
  if (items.size() == 3) Read(items[2], out.z);
}

void Read(const Value& value, Color& out) {
  std::string text = value.AsString();
  // Without an alpha the color is opaque: "#336699" is read as "#336699ff".
  if (text.size() == 7) text += "ff";
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text, or a stray letter would cut the number short. Eight
  // hex digits just fill the 32 bits.
  if (text.size() != 9 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Fail("must be \"#rrggbb\" or \"#rrggbbaa\"");
  }
  // For "#336699ff" a shift of 24 leaves 0x33, which is 51, so red is 51 / 255 = 0.2.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  out = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(const Value& value, const Sprite*& out) {
  ReadResource(value, out, "sprite", Resources::LoadSprite);
}

void Read(const Value& value, const SoundClip*& out) {
  ReadResource(value, out, "clip", Resources::LoadClip);
}

void Read(const Value& value, const Blueprint*& out) {
  ReadResource(value, out, "usable template",
               [](const std::string& path) { return Resources::LoadTemplate("Prefabs/" + path); });
}

Setter Codec<Event>::Parse(const Value& value) {
  std::vector<std::pair<Address, Event::Handler>> handlers;
  // A lone handler counts as a list of one, and nulls are passed over.
  for (const Value& item : value.IsArray() ? value.Items() : std::vector{value}) {
    if (!item.IsNull()) handlers.push_back(item.AsHandler());
  }
  return [handlers](void* field, Spawned spawned) {
    for (const auto& [at, handler] : handlers) {
      // Appends, so listeners that the event already has stay in place.
      static_cast<Event*>(field)->listeners.push_back(
          {spawned[at.node]->components()[at.component].get(), handler});
    }
  };
}

void Codec<Event>::Copy(const Event& from, Event& to, const CloneMap& map) {
  to = from;
  // The plain copy still aims at the original's targets; without this step the clone's event would
  // call the original's components.
  for (Event::Listener& listener : to.listeners) listener.target = map.Map(listener.target.get());
}

}  // namespace redoubt

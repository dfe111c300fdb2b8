#include "engine/system/preference_table.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/host/save_store.h"
#include "engine/system/preferences.h"

namespace redoubt {
namespace {

// The game saves one object of numbers and strings. A few levels more are values of the wrong
// type; many more are no saved game, and would cost more to parse than the game is worth.
constexpr int kMostDepth = 8;

// Judged on the bare text, so that it costs nothing to parse.
bool NestsDeeperThan(std::string_view text, int most) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > most) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// The text that is saved for these entries.
std::string Render(const std::map<std::string, PreferenceTable::Entry>& entries) {
  auto json = nlohmann::json::object();
  for (const auto& entry : entries) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

std::optional<PreferenceTable::Contents> PreferenceTable::Parse(std::string_view text) {
  if (text.size() > SaveStore::kMostBytes || NestsDeeperThan(text, kMostDepth)) {
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;

  Contents contents;
  for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>()) {
    if (value.is_string()) {
      contents.entries[key] = value.get<std::string>();
    } else if (value.is_number()) {
      using Limits = std::numeric_limits<int>;
      const auto number = value.get<double>();
      const auto nearest =
          static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
      contents.entries[key] = nearest;
      if (nearest != number) contents.complete = false;
    } else {
      contents.complete = false;
    }
  }
  // What can't be saved again once read is no more the game's than a longer text.
  if (Render(contents.entries).size() > SaveStore::kMostBytes) return std::nullopt;
  return contents;
}

PreferenceTable& PreferenceTable::Get() { return Engine::Local<PreferenceTable>(); }

PreferenceTable::PreferenceTable() {
  const std::optional<std::string> text = Engine::platform().saves().Load(
      [](std::string_view saved) { return Parse(saved).has_value(); });
  if (std::optional<Contents> contents = text ? Parse(*text) : std::nullopt) {
    entries_ = std::move(contents->entries);
    if (!contents->complete) NoteDamage();
  }
}

void PreferenceTable::NoteDamage() {
  if (std::exchange(damaged_, true)) return;
  Log::Error("Some saved preferences are of the wrong type; a copy of them is set aside");
  Engine::platform().saves().KeepCopy();
}

void PreferenceTable::Write(const std::string& key, Entry value) {
  const auto [entry, added] = entries_.try_emplace(key, value);
  if (!added && entry->second == value) return;
  if (entry->second.index() != value.index()) NoteDamage();
  entry->second = std::move(value);
  changed_ = true;
}

void PreferenceTable::Commit() {
  if (!std::exchange(changed_, false)) return;
  std::string text = Render(entries_);
  // Only values that came from outside make it so long, and it would not be read again.
  if (text.size() > SaveStore::kMostBytes) {
    if (!std::exchange(too_long_, true)) Log::Error("The preferences are too long to be saved");
    return;
  }
  Engine::platform().saves().Save(std::move(text));
}

int Preferences::GetInt(const std::string& key, int fallback) {
  return PreferenceTable::Get().Read(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return PreferenceTable::Get().Read(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
  PreferenceTable::Get().Write(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  PreferenceTable::Get().Write(key, value);
}

}  // namespace redoubt

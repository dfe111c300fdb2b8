#include "engine/system/preference_table.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/system/preferences.h"

namespace redoubt {

std::optional<PreferenceTable::Contents> PreferenceTable::Parse(std::string_view text) {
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
  auto json = nlohmann::json::object();
  for (const auto& entry : entries_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  Engine::platform().saves().Save(
      json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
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

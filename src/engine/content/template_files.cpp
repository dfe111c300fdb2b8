/*
 * Loads template JSON and flattens inheritance. Load parses a file and passes it to Expand, which
 * calls Load again for each base it extends, so bases arrive already merged. The cache serves both
 * as the store of results and as the guard against circles.
 */
#include "engine/content/template_files.h"

#include <set>
#include <vector>

#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

Json Parse(const std::string& text, const std::string& file) {
  // The parser would let the second of two equal keys quietly replace the first.
  std::vector<std::set<std::string>> keys;
  // There is one set per open object, so a key may recur in nested or neighbouring objects but not
  // within one.
  const auto watch = [&](int, Json::parse_event_t event, const Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(parsed).second) {
      throw ContentError(file + ": " + parsed.dump() + " is given twice");
    }
    return true;
  };
  try {
    return Json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw ContentError(file + ": " + error.what());
  }
}

}  // namespace

const Json* TemplateFiles::Load(const std::string& path) {
  const std::string file = path + ".json";
  if (const auto known = merged_.find(path); known != merged_.end()) {
    // If A extends B and B extends A, the second request for A finds the null left by the first.
    if (known->second.is_null()) throw ContentError(file + ": it extends itself");
    return &known->second;
  }
  const std::optional<std::string> text = Engine::platform().data().Read(file);
  if (!text) return nullptr;

  Json json = Parse(*text, file);
  merged_[path] = nullptr;
  try {
    Expand(json, file + ": ");
  } catch (const ContentError&) {
    // Left in place, the null would make a later Load report a circle instead of the real error.
    merged_.erase(path);
    throw;
  }
  return &(merged_[path] = std::move(json));
}

void TemplateFiles::Expand(Json& object, const std::string& place) {
  if (!object.is_object()) throw ContentError(place + " must be an object");
  if (const auto children = object.find("children"); children != object.end()) {
    if (!children->is_object()) throw ContentError(place + "children must be an object");
    for (const auto& child : children->items()) {
      // A null child is left for merge_patch, where it removes the inherited child of that name.
      if (!child.value().is_null()) Expand(child.value(), place + child.key() + "/");
    }
  }
  const auto extends = object.find("extends");
  if (extends == object.end()) return;

  const Json* base =
      extends->is_string() ? Load("Prefabs/" + extends->get<std::string>()) : nullptr;
  if (base == nullptr) throw ContentError(place + "extends: no template " + extends->dump());
  // Works on a copy, as the base in the cache is shared by all that extend it.
  Json merged = *base;
  // The object's members win, nested objects merge, lists are replaced whole and null deletes:
  // {"a": 1, "b": 2} patched with {"b": null, "c": 3} gives {"a": 1, "c": 3}.
  merged.merge_patch(object);
  object = std::move(merged);
}

}  // namespace redoubt

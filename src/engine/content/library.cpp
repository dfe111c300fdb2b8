/*
 * Reads the sprite and clip indexes into tables sorted by name when the library is made, hands
 * both to the platform, and answers lookups by binary search. Templates come in on first demand
 * and stay cached, failures included. Warming up only queues paths, which ReadQueued later feeds
 * through the same lookup, a few per call. Resources is a static front that forwards here, except
 * for plain texts.
 */
#include "engine/content/library.h"

#include "engine/content/blueprint_reader.h"
#include "engine/content/resources.h"
#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

// The box is x, y, width and height of the whole strip, whose frames lie side by side. The centre
// is that of the first frame, with y turned upwards: box {10, 20, 120, 40} with 3 frames gives
// size {40, 40} and centre {30, -40}.
Sprite SpriteFrom(const std::string& name, const nlohmann::json& entry) {
  const auto box = entry.at("box").get<std::array<float, 4>>();  // As in the SVG: y down.
  const auto border = entry.at("border").get<std::array<float, 4>>();
  // A count of zero or less becomes one, since the width is divided by it.
  const int frames = std::max(entry.at("frames").get<int>(), 1);
  const Vec2 size{box[2] / static_cast<float>(frames), box[3]};
  return {.name = name,
          .file = "Sprites/" + name + ".png",
          .frames = frames,
          .size = size,
          .centre = {box[0] + size.x / 2, -box[1] - size.y / 2},
          .border = {{border[0], border[3]}, {border[2], border[1]}}};
}

// Only the last extension goes: "coin.ogg" is named "Audio/coin", the form that FindClip is asked
// for.
SoundClip ClipFrom(const std::string& file, const nlohmann::json& length) {
  return {.name = "Audio/" + file.substr(0, file.rfind('.')),
          .file = "Audio/" + file,
          .length = length.get<float>()};
}

template <class Asset>
std::vector<Asset> ReadIndex(const std::string& file,
                             Asset (*read)(const std::string&, const nlohmann::json&)) {
  std::vector<Asset> assets;
  try {
    const auto index = nlohmann::json::parse(Engine::platform().data().Read(file).value_or(""));
    for (const auto& entry : index.items()) assets.push_back(read(entry.key(), entry.value()));
  } catch (const nlohmann::json::exception& error) {
    // An entry with a missing or mistyped member ends the loop; the entries before it are kept.
    Log::Error(file, ": ", error.what());
  }
  // FindNamed searches by halves and needs this order. The ids are given afterwards, so that each
  // equals the asset's index in the table.
  std::ranges::sort(assets, {}, &Asset::name);
  for (size_t i = 0; i < assets.size(); ++i) assets[i].id = static_cast<int>(i);
  return assets;
}

template <class Asset>
const Asset* FindNamed(const std::vector<Asset>& assets, std::string_view name) {
  // This is the first name not less than the wanted one, which may be a different name, hence the
  // second test.
  const auto found = std::ranges::lower_bound(assets, name, std::less<>(), &Asset::name);
  return found != assets.end() && found->name == name ? &*found : nullptr;
}

}  // namespace

Library& Library::Get() { return Engine::Local<Library>(); }

Library::Library()
    : sprites_(ReadIndex("Sprites/index.json", SpriteFrom)),
      clips_(ReadIndex("Audio/index.json", ClipFrom)),
      files_(std::make_unique<TemplateFiles>()) {
  Engine::platform().canvas().Expect(sprites_);
  Engine::platform().speaker().Expect(clips_);
}

// Defined here because the header only declares Blueprint and TemplateFiles, and unique_ptr needs
// the whole type to delete it.
Library::~Library() = default;

const Blueprint* Library::FindTemplate(std::string_view path) {
  // A null entry counts as known, so a template that failed or had no file is not tried again.
  if (const auto known = templates_.find(path); known != templates_.end()) {
    return known->second.get();
  }
  // Entered before it is read, so that a bad file is reported once and a circle ends.
  auto& [name, blueprint] = *templates_.emplace(path, nullptr).first;
  try {
    // If reading leads back into this method, more entries may be added; map entries do not move,
    // so `name` and `blueprint` stay valid.
    if (const Json* json = files_->Load(name)) {
      blueprint = std::make_unique<Blueprint>(BlueprintReader::Read(*json, name));
    }
  } catch (const ContentError& error) {
    Log::Error(error.what());
  }
  return blueprint.get();
}

const Sprite* Library::FindSprite(std::string_view name) const { return FindNamed(sprites_, name); }
const SoundClip* Library::FindClip(std::string_view path) const { return FindNamed(clips_, path); }

void Library::QueueTemplates(const std::string& folder) {
  constexpr std::string_view kEnding = ".json";
  for (const std::string& file : Engine::platform().data().List(folder)) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, the first character.
    const bool stands_alone = file[file.rfind('/') + 1] != '_';
    if (stands_alone && file.ends_with(kEnding)) {
      queued_.push_back(file.substr(0, file.size() - kEnding.size()));
    }
  }
}

void Library::ReadQueued() {
  constexpr int kPerFrame = 3;
  for (int i = 0; i < kPerFrame && !queued_.empty(); ++i) {
    // The path is passed as a view into the queue, so it must be popped only after the call.
    FindTemplate(queued_.back());
    queued_.pop_back();
  }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  return Engine::platform().data().Read(Concat(path, ".txt"));
}

const Blueprint* Resources::LoadTemplate(std::string_view path) {
  return Library::Get().FindTemplate(path);
}

const Sprite* Resources::LoadSprite(std::string_view name) {
  return Library::Get().FindSprite(name);
}
const SoundClip* Resources::LoadClip(std::string_view path) {
  return Library::Get().FindClip(path);
}
void Resources::WarmUp(const std::string& folder) { Library::Get().QueueTemplates(folder); }

}  // namespace redoubt

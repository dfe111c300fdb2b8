#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/canvas.h"
#include "engine/host/speaker.h"

namespace redoubt {

class Blueprint;
class TemplateFiles;

// What stands behind Resources: the indexes of the asset build, and the templates read so far.
class Library {
 public:
  static Library& Get();

  Library();
  ~Library();

  const Blueprint* FindTemplate(std::string_view path);
  const Sprite* FindSprite(std::string_view name) const;
  const SoundClip* FindClip(std::string_view path) const;

  void QueueTemplates(const std::string& folder);
  // A frame's share of the queued templates.
  void ReadQueued();

 private:
  std::vector<Sprite> sprites_;   // By name.
  std::vector<SoundClip> clips_;  // By name.
  std::unique_ptr<TemplateFiles> files_;
  std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> templates_;
  std::vector<std::string> queued_;
};

}  // namespace redoubt

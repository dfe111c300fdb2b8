#include "game/flow/scene_loader.h"

#include "engine/content/schema.h"
#include "engine/scene/scenes.h"
#include "game/framework/screen_shape.h"

namespace redoubt {
namespace {

std::string_view SceneOf(StartLayout layout) {
  return layout == StartLayout::Tall ? kTallStartScene : kWideStartScene;
}

}  // namespace

COMPONENT(MyLoadScene) {}

StartLayout FittingStartLayout() { return IsTallScreen() ? StartLayout::Tall : StartLayout::Wide; }

Routine MyLoadScene::PreLoadStartScene(StartLayout num) {
  return Preload(StartScene, SceneOf(num));
}

Routine MyLoadScene::PreLoadGameScene() { return Preload(GameScene, kBattleScene); }

Routine MyLoadScene::PreLoadGuildScene() { return Preload(GuildScene, kGuideScene); }

Routine MyLoadScene::LoadStartScene(double waitSeconds) {
  if (waitSeconds > 0) co_await Seconds(waitSeconds);
  co_await Activate(StartScene, SceneOf(FittingStartLayout()));
}

Routine MyLoadScene::LoadGameScene() { return Activate(GameScene, kBattleScene); }

Routine MyLoadScene::LoadGuildScene() { return Activate(GuildScene, kGuideScene); }

Routine MyLoadScene::Preload(Load& load, std::string_view scene) {
  load = Scenes::Preload(std::string(scene));
  while (load->progress() < SceneLoad::kReady) co_await NextFrame();
}

Routine MyLoadScene::Activate(Load& load, std::string_view scene) {
  // A load that is done belongs to an earlier visit.
  if (load == nullptr || load->done()) load = Scenes::Preload(std::string(scene));
  while (!load->done()) {
    // Allowed at once, the switch comes even if the caller is hidden before the scene is ready.
    load->AllowActivation();
    co_await NextFrame();
  }
}

}  // namespace redoubt

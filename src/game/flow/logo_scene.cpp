/*
 * Chooses the guide or the start screen on the first frame, preloads it, and asks for the switch
 * two seconds later. The jingle runs beside this in a routine of its own.
 */
#include "game/flow/logo_scene.h"

#include "engine/content/resources.h"
#include "engine/content/schema.h"
#include "game/data/data_tool.h"
#include "game/data/player_data.h"
#include "game/flow/scene_loader.h"
#include "game/framework/audio_manager.h"

namespace redoubt {
namespace {

constexpr double kJingleDelay = 0.8;
constexpr double kLogoSeconds = 2;

}  // namespace

COMPONENT(LogoScene) { FIELDS(bGMMode); }

void LogoScene::OnFirstFrame() {
  PlayerData::Instance().isTest = false;
  PlayerData::Instance().isGm = bGMMode;

  // Decided once and handed on to Leave, so the scene that is activated is the one that was
  // preloaded.
  const bool to_guide = DataTool::getInstance().GetGuildState() <= 0;
  MyLoadScene& loader = MyLoadScene::Instance();
  Start(to_guide ? loader.PreLoadGuildScene() : loader.PreLoadStartScene());
  Resources::WarmUp("Prefabs");
  Resources::WarmUp("Scenes");
  Start(PlayJingle());
  Start(Leave(to_guide));
}

Routine LogoScene::PlayJingle() {
  co_await Seconds(kJingleDelay);
  PlaySound("logo");
}

Routine LogoScene::Leave(bool to_guide) {
  co_await Seconds(kLogoSeconds);
  MyLoadScene& loader = MyLoadScene::Instance();
  // If the preload is not ready by now, this routine waits for it, and the logo stays up longer.
  Start(to_guide ? loader.LoadGuildScene() : loader.LoadStartScene());
}

}  // namespace redoubt

#pragma once

#include <memory>
#include <string_view>

#include "game/framework/mono_singleton.h"

namespace redoubt {

class SceneLoad;

inline constexpr std::string_view kTallStartScene = "StartScene1";
inline constexpr std::string_view kWideStartScene = "StartScene3";
inline constexpr std::string_view kBattleScene = "GameSceneNew";
inline constexpr std::string_view kGuideScene = "GuildScene";

enum class StartLayout { Tall = 1, Wide };

// The layout of the start screen that suits the screen as it is now.
StartLayout FittingStartLayout();

// Changes scenes in two steps: preload early, activate on request. Callers run the routines on
// their own component: Start(MyLoadScene::Instance().LoadGameScene()).
class MyLoadScene final : public QV_MonoSingleton<MyLoadScene> {
 public:
  Routine PreLoadStartScene(StartLayout num = FittingStartLayout());
  Routine PreLoadGameScene();
  Routine PreLoadGuildScene();

  // A scene that has not been preloaded is loaded then.
  Routine LoadStartScene(double waitSeconds = 0);
  Routine LoadGameScene();
  Routine LoadGuildScene();

 private:
  using Load = std::shared_ptr<SceneLoad>;

  void OnCreate() override { TakeOverForTheRun(); }

  static Routine Preload(Load& load, std::string_view scene);
  static Routine Activate(Load& load, std::string_view scene);

  Load StartScene;
  Load GameScene;
  Load GuildScene;
};

}  // namespace redoubt

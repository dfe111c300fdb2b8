#include "game/flow/start_scene.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "game/framework/audio_manager.h"

namespace redoubt {

COMPONENT(StartScene) {}

void StartScene::OnFirstFrame() {
  Time::SetScale(1);  // A panel may have stopped it in the battle's very last frame.
  PlayMusic("主界面背景音乐");
}

}  // namespace redoubt

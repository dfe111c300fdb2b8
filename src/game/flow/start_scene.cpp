#include "game/flow/start_scene.h"

#include "engine/content/schema.h"
#include "game/framework/audio_manager.h"

namespace redoubt {

COMPONENT(StartScene) {}

void StartScene::OnFirstFrame() { PlayMusic("主界面背景音乐"); }

}  // namespace redoubt

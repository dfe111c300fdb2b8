/*
 * Gathers the steps by which battle panels abandon a run: working out the map id from the
 * director's current position, recording the failure, and loading the start scene.
 */
#include "game/ui/battle/leaving.h"

#include "game/battle/director.h"
#include "game/data/player_data.h"
#include "game/data/stages.h"
#include "game/flow/scene_loader.h"
#include "game/services/analytics.h"

namespace redoubt {

int StageId() { return MapIdOf(CreateMap::instance->mNowBarrier, CreateMap::instance->mNowLayer); }

void GiveUpRun() {
  PlayerData::Instance().ClearResumePoint();
  AnalyticsManager::FailLevel(StageId());
}

void LeaveBattle(Component& caller, double wait_seconds) {
  caller.Start(MyLoadScene::Instance().LoadStartScene(wait_seconds));
}

}  // namespace redoubt

/*
 * Forwards stage results and named events to the platform's analytics sink. The reporting calls
 * are static and fetch the sink from the engine each time, so they never read the stored instance.
 * The component itself only sets the SDK up, on the first frame of the first copy.
 */
#include "game/services/analytics.h"

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"

namespace redoubt {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct ActiveAnalytics {
  Ref<AnalyticsManager> service;
};

AnalyticsSink& Sdk() { return Engine::platform().analytics(); }

// Sends one result twice, through the sink method that `report` points to and as a counted event
// with the same label. Stage 12 gives "level12" in both.
void ReportLevel(void (AnalyticsSink::*report)(const std::string&), const char* event,
                 int stageid) {
  const std::string level = Concat("level", stageid);
  (Sdk().*report)(level);
  Sdk().CountWithLabel(event, level);
}

}  // namespace

COMPONENT(AnalyticsManager) { HANDLERS(SettingHaoPin, SettingMore); }

AnalyticsManager* AnalyticsManager::instance() { return Engine::Local<ActiveAnalytics>().service; }

void AnalyticsManager::OnFirstFrame() {
  // Only the first copy finds the slot empty. A later one returns here, before it could start the
  // SDK again or be kept across scenes.
  if (instance() != nullptr) return;
  Engine::Local<ActiveAnalytics>().service = this;
  Sdk().Start(REDOUBT_ANALYTICS_KEY, "App Store");
  Sdk().SetLogEnabled(kDebugBuild);
  object().KeepAcrossScenes();
}

void AnalyticsManager::StartLevel(int stageid) {
  ReportLevel(&AnalyticsSink::LevelStarted, "enterstage", stageid);
}

void AnalyticsManager::FinishLevel(int stageid) {
  ReportLevel(&AnalyticsSink::LevelFinished, "stagesuccess", stageid);
}

void AnalyticsManager::FailLevel(int stageid) {
  ReportLevel(&AnalyticsSink::LevelFailed, "stagefail", stageid);
}

void AnalyticsManager::SetMaxLevel(int stageid, GameMode mode) {
  Sdk().CountWithAttributes(
      "maxstage", {{"mode", Concat(static_cast<int>(mode))}, {"stageid", Concat(stageid)}});
}

void AnalyticsManager::Count(const char* event) { Sdk().Count(event); }

}  // namespace redoubt

#pragma once

#include <functional>
#include <vector>

#include "playtest/bench/timings.h"
#include "playtest/driver.h"

namespace redoubt {

// What the parts of the benchmark share.
struct Bench {
  BenchClock clock = BenchClock::Wall;
  Driver::Options options;
  std::vector<int> stages;  // Map ids: the busiest stage, then the busiest boss stage.
  double seconds = 0;       // To be played on each of them.

  // Starts a game with full gear and plays each stage, again if it ends early. `frame` is given
  // the frames of the battles to run.
  void PlayStages(Driver& game, const Driver::FrameRunner& frame) const;
  void Play(Driver& game, int map_id, const Driver::FrameRunner& frame) const;
};

// Finds the stages that have the most objects in play.
std::vector<int> BusiestStages(int first_map, int last_map);

// The parts. Each reports its figures.
void MeasureStartup();
void MeasureFrames(const Bench& bench);
void MeasureIdleFrames(const Bench& bench);
void MeasureLogic(const Bench& bench);
void MeasureStageBuilds(const Bench& bench);
void MeasureDrawRatio(const Bench& bench);
void MeasureContactScaling(const Bench& bench);
void MeasureGrowth(const Bench& bench);
void MeasureJudder(const Bench& bench);

// The program's option that makes it run DrawFirstFrame, for MeasureStartup.
inline constexpr const char* kFirstFrameFlag = "--first-frame";
void DrawFirstFrame();

// Throws if the game has logged an error.
void ExpectNoErrors(const Driver& game);

}  // namespace redoubt

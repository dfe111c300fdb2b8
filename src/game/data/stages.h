#pragma once

// Chapters and the stages within them count from 0; map ids count from 1, across chapters.

namespace redoubt {

inline constexpr int kChapterCount = 2;
inline constexpr int kStagesPerChapter = 50;
inline constexpr int kLastStageMapId = kChapterCount * kStagesPerChapter;
// The maps after the last stage are only the cell layouts of the boss stages.
inline constexpr int kLastMapId = kLastStageMapId + 3;

constexpr int MapIdOf(int chapter, int stage) { return chapter * kStagesPerChapter + stage + 1; }
constexpr int ChapterOf(int map_id) { return (map_id - 1) / kStagesPerChapter; }
constexpr int StageOf(int map_id) { return (map_id - 1) % kStagesPerChapter; }
constexpr bool IsStage(int map_id) { return map_id >= 1 && map_id <= kLastStageMapId; }

}  // namespace redoubt

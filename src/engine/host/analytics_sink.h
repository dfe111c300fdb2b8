/*
 * Interface for reporting level progress and named events to an analytics SDK; Platform hands out
 * the implementation by reference, and no call returns a result to its caller.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace redoubt {

// The analytics SDK.
class AnalyticsSink {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  virtual ~AnalyticsSink() = default;

  virtual void Start(const std::string& app_key, const std::string& channel) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void LevelStarted(const std::string& level) = 0;
  virtual void LevelFinished(const std::string& level) = 0;
  virtual void LevelFailed(const std::string& level) = 0;
  virtual void Count(const std::string& event) = 0;
  virtual void CountWithLabel(const std::string& event, const std::string& label) = 0;
  // The attributes are a list of pairs, not a map, so order and repeated names are kept.
  virtual void CountWithAttributes(const std::string& event, const Attributes& attributes) = 0;
};

}  // namespace redoubt

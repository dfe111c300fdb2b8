#pragma once

#include <string>
#include <vector>

#include "engine/host/analytics_sink.h"

namespace redoubt {

// Stands in for the analytics SDK: it writes a line to the log for each call, and sends nothing
// anywhere. The lines read "start App Store", "log off", "started level7", "finished level7",
// "failed level7", "event shopbuy", "event enterstage level7", "event maxstage mode=1 stageid=7".
class AnalyticsStandIn : public AnalyticsSink {
 public:
  // The lines are also added to `record`, if there is one.
  explicit AnalyticsStandIn(std::vector<std::string>* record = nullptr) : record_(record) {}

  void Start(const std::string& app_key, const std::string& channel) override;
  void SetLogEnabled(bool enabled) override;
  void LevelStarted(const std::string& level) override { Write("started " + level); }
  void LevelFinished(const std::string& level) override { Write("finished " + level); }
  void LevelFailed(const std::string& level) override { Write("failed " + level); }
  void Count(const std::string& event) override { Write("event " + event); }
  void CountWithLabel(const std::string& event, const std::string& label) override;
  void CountWithAttributes(const std::string& event, const Attributes& attributes) override;

 private:
  void Write(const std::string& line);

  std::vector<std::string>* record_;
  bool log_enabled_ = true;
};

}  // namespace redoubt

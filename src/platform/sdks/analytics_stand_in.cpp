/*
 * Shapes each call into one line of text and passes it to Write, directly or through Count.
 */
#include "platform/sdks/analytics_stand_in.h"

#include "engine/core/log.h"

namespace redoubt {

// The key is left out: it doesn't belong in a log.
void AnalyticsStandIn::Start(const std::string& /*app_key*/, const std::string& channel) {
  Write("start " + channel);
}

void AnalyticsStandIn::SetLogEnabled(bool enabled) {
  // Set first, so "log on" reaches the log while "log off" goes to the record alone.
  log_enabled_ = enabled;
  Write(enabled ? "log on" : "log off");
}

void AnalyticsStandIn::CountWithLabel(const std::string& event, const std::string& label) {
  Count(Concat(event, ' ', label));
}

void AnalyticsStandIn::CountWithAttributes(const std::string& event, const Attributes& attributes) {
  std::string line = event;
  for (const auto& [name, value] : attributes) line += Concat(' ', name, '=', value);
  Count(line);
}

void AnalyticsStandIn::Write(const std::string& line) {
  // The switch rules the log only; the record gets its line either way.
  if (log_enabled_) Log::Info("analytics: ", line);
  if (record_) record_->push_back(line);
}

}  // namespace redoubt

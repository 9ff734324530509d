// The link's log for support: every byte sent to and received from the unit,
// with a timestamp, to the logging category "velm.link" (debug level, off
// unless QT_LOGGING_RULES turns it on) and to a file given with --log-link.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <cstdio>

#include "link/traffic_tap.h"

Q_DECLARE_LOGGING_CATEGORY(lcVelmLink)

namespace velm {

class LinkLog : public TrafficTap {
 public:
  LinkLog() = default;
  ~LinkLog() override;
  LinkLog(const LinkLog&) = delete;
  LinkLog& operator=(const LinkLog&) = delete;

  // Appends to `path`; false with the system's reason in `error`.
  bool OpenFile(const QString& path, QString* error);
  // Whether anyone reads the log: a file, or the category turned on.
  bool Wanted() const;

  void OnTraffic(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) override;

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace velm

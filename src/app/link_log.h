// The link's log for support: every byte sent to and received from the unit,
// with a timestamp, to the logging category "velm.link" (debug level, off
// unless QT_LOGGING_RULES turns it on) and to a file given with --log-link.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>

#include "link/traffic_tap.h"

Q_DECLARE_LOGGING_CATEGORY(lcVelmLink)

namespace velm {

class LinkLog : public TrafficTap {
 public:
  LinkLog() = default;
  ~LinkLog() override;
  LinkLog(const LinkLog&) = delete;
  LinkLog& operator=(const LinkLog&) = delete;

  // Appends to `path`, which must be a regular file or not yet there; false
  // with the reason in `error`. Never blocks.
  bool OpenFile(const QString& path, QString* error);
  // Called once, with the reason, when writing the file fails; the log then
  // goes on without it.
  void OnFailure(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
  // Whether anyone reads the log: a file, or the category turned on.
  bool Wanted() const;

  void OnTraffic(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) override;

 private:
  void Write(const std::string& line);

  std::FILE* file_ = nullptr;
  QString path_;
  std::function<void(const QString&)> onFailure_;
};

}  // namespace velm

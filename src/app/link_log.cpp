#include "app/link_log.h"

#include <QFile>
#include <cerrno>
#include <cstring>

#include "velm_version.h"

Q_LOGGING_CATEGORY(lcVelmLink, "velm.link", QtInfoMsg)

namespace velm {

LinkLog::~LinkLog() {
  if (file_) std::fclose(file_);
}

bool LinkLog::OpenFile(const QString& path, QString* error) {
  // Appended, so a second run does not wipe the log of the first; "e": not
  // handed on to the programs the tool starts.
  std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "ae");
  if (!f) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  if (file_) std::fclose(file_);
  file_ = f;
  std::fprintf(file_, "# velm %s link log\n", kVelmVersion);
  std::fflush(file_);
  return true;
}

bool LinkLog::Wanted() const { return file_ != nullptr || lcVelmLink().isDebugEnabled(); }

void LinkLog::OnTraffic(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) {
  const std::string line = FormatTraffic(UnixMsNow(), direction, bytes, n);
  qCDebug(lcVelmLink, "%s", line.c_str());
  if (file_) {
    // Flushed line by line: the log is most wanted when the tool dies.
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
  }
}

}  // namespace velm

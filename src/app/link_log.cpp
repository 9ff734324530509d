#include "app/link_log.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "velm_version.h"

Q_LOGGING_CATEGORY(lcVelmLink, "velm.link", QtInfoMsg)

namespace velm {

LinkLog::~LinkLog() {
  if (file_) std::fclose(file_);
}

bool LinkLog::OpenFile(const QString& path, QString* error) {
  // Never blocks: a FIFO without a reader fails at once instead of holding
  // start-up, and whatever opens is used only when it is a regular file.
  // Appended, so a second run does not wipe the log of the first; not
  // handed on to the programs the tool starts.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = QStringLiteral("not a regular file");
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) {
    ::close(fd);
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  if (file_) std::fclose(file_);
  file_ = f;
  path_ = path;
  Write(QStringLiteral("# velm %1 link log").arg(QLatin1String(kVelmVersion)).toStdString());
  return file_ != nullptr;
}

void LinkLog::Write(const std::string& line) {
  if (!file_) return;
  // Flushed line by line: the log is most wanted when the tool dies.
  if (std::fprintf(file_, "%s\n", line.c_str()) >= 0 && std::fflush(file_) == 0) return;
  // A full disk or a failing device: said once, and the tool goes on
  // without the log.
  const QString why = QString::fromLocal8Bit(std::strerror(errno));
  std::fclose(file_);
  file_ = nullptr;
  std::fprintf(stderr, "velm: --log-link %s: %s; the link is no longer logged\n",
               QFile::encodeName(path_).constData(), why.toLocal8Bit().constData());
  if (onFailure_) onFailure_(why);
}

bool LinkLog::Wanted() const { return file_ != nullptr || lcVelmLink().isDebugEnabled(); }

void LinkLog::OnTraffic(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) {
  const std::string line = FormatTraffic(UnixMsNow(), direction, bytes, n);
  qCDebug(lcVelmLink, "%s", line.c_str());
  Write(line);
}

}  // namespace velm

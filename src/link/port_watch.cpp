/*
 * Reads the VELM_PORTS list and turns each fresh port list into the arrivals and departures since
 * the previous one; the platform files decide when Relist runs and what wakes it.
 */
#include "link/port_watch.h"

#include <algorithm>
#include <cstdlib>

#include "link/port_list.h"

namespace velm {

std::vector<std::string> VelmPortsFromEnvironment() {
  std::vector<std::string> paths;
  const char* list = std::getenv("VELM_PORTS");
  if (!list) return paths;
  const std::string all = list;
  // Runs one step past the last colon, so "a::b:a:" yields "a" and "b": empty pieces and repeats
  // are dropped.
  for (std::size_t start = 0; start <= all.size();) {
    const std::size_t end = std::min(all.find(':', start), all.size());
    std::string path = all.substr(start, end - start);
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) {
      paths.push_back(std::move(path));
    }
    start = end + 1;
  }
  return paths;
}

std::vector<PortChange> PortWatch::Relist() {
  std::vector<std::string> now = lister_ ? lister_() : ListSerialPorts();
  std::vector<PortChange> changes;
  // Departures come first, in the old list's order, then arrivals in the new one's; ports_ then
  // becomes the new list.
  for (const std::string& p : ports_) {
    if (std::find(now.begin(), now.end(), p) == now.end()) changes.push_back({false, p});
  }
  for (const std::string& p : now) {
    if (std::find(ports_.begin(), ports_.end(), p) == ports_.end()) changes.push_back({true, p});
  }
  ports_ = std::move(now);
  return changes;
}

}  // namespace velm

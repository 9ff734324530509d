#include "link/port_watch.h"

#include <utility>

namespace velm {

// Windows has no descriptor to wait on with the others: the list is taken
// again whenever the owner asks.
struct PortWatch::System {};

PortWatch::PortWatch(Lister lister) : lister_(std::move(lister)) {}
PortWatch::~PortWatch() = default;

bool PortWatch::Start(const std::vector<std::string>&) {
  Relist();
  return false;
}

int PortWatch::Fd() const { return -1; }

std::vector<PortChange> PortWatch::Update() { return Relist(); }

bool PortWatch::FollowsUdev() const { return false; }

}  // namespace velm

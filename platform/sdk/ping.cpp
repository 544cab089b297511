/*
 * Answers both kinds of ping from one simulated round-trip figure, where a negative value means no
 * reply. A system ping turns the figure into a status at once; a timed ping samples it at
 * construction, so later changes of mode or reachability do not touch it, and then waits for the
 * clock.
 */
#include "platform/sdk/ping.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/sdk/network_reachability.h"

namespace engine {
namespace {

const char* status_name(IPStatus status) {
  switch (status) {
    case IPStatus::Success: return "Success";
    case IPStatus::TimedOut: return "TimedOut";
    case IPStatus::DestinationHostUnreachable: return "DestinationHostUnreachable";
  }
  return "Unknown";
}

}  // namespace

int PingNetwork::current_round_trip_ms() const {
  if (!engine().system<Network>().online()) return -1;
  switch (mode_) {
    case PingMode::Online: return online_ms_;
    case PingMode::Slow: return slow_ms_;
    case PingMode::Offline: return -1;
  }
  return -1;
}

void PingNetwork::note_system_ping(SystemPingRecord ping, const PingReply& reply) {
  // Reads ping.host, so it has to come before the move below.
  record("ping", {{"kind", "system"}, {"host", ping.host}, {"status", status_name(reply.status)},
                  {"roundtrip_ms", reply.roundtrip_ms}});
  system_pings_.push_back(std::move(ping));
}

void PingNetwork::note_timed_ping(const std::string& address) {
  record("ping", {{"kind", "timed"}, {"address", address}});
}

PingReply SystemPing::Send(const std::string& host, int timeout_ms, const std::vector<unsigned char>& buffer,
                           const PingOptions& options) {
  PingNetwork& network = engine_.system<PingNetwork>();
  const int round_trip = network.current_round_trip_ms();
  PingReply reply;
  // A round trip equal to the limit still succeeds: 900 ms against a time-out of 900 gives
  // Success, against 899 TimedOut.
  if (round_trip < 0) reply.status = engine_.system<Network>().online() ? IPStatus::TimedOut : IPStatus::DestinationHostUnreachable;
  else if (round_trip > timeout_ms) reply.status = IPStatus::TimedOut;
  else reply = {IPStatus::Success, round_trip};
  // An empty buffer counts as all zero.
  const bool zero = std::all_of(buffer.begin(), buffer.end(), [](unsigned char b) { return b == 0; });
  network.note_system_ping({host, timeout_ms, buffer.size(), zero, options}, reply);
  return reply;
}

TimedPing::TimedPing(Engine& engine, std::string address)
    : engine_(engine),
      address_(std::move(address)),
      started_(engine.clock().realtime_since_startup()),
      round_trip_ms_(engine.system<PingNetwork>().current_round_trip_ms()) {
  engine.system<PingNetwork>().note_timed_ping(address_);
}

bool TimedPing::is_done() const {
  // Without this test, -1 would put the due time before the start and the ping would be done at
  // once.
  if (round_trip_ms_ < 0) return false;
  // With 40 ms and a start at 10.0 s, the ping is done from 10.04 s, less the epsilon.
  return engine_.clock().realtime_since_startup() + FrameClock::kEpsilon >= started_ + round_trip_ms_ / 1000.0;
}

}  // namespace engine

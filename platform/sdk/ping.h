#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/simulated_service.h"

namespace engine {

// How the simulated network answers pings. Reachability (Network) comes first: while it reports not
// reachable, no ping is answered whatever the mode.
enum class PingMode { Online, Offline, Slow };

struct PingOptions {
  int ttl = 128;
  bool dont_fragment = false;
};

enum class IPStatus { Success, TimedOut, DestinationHostUnreachable };

struct PingReply {
  IPStatus status = IPStatus::TimedOut;
  long roundtrip_ms = 0;  // 0 unless Success
};

// What answers both kinds of ping: the system's synchronous ping and the engine's timed one.
// Journal lines "ping" carry the host or address, the kind and the outcome. Main thread only.
class PingNetwork : public SimulatedService {
 public:
  explicit PingNetwork(Engine& engine) : SimulatedService(engine, "Ping") {}

  void set_mode(PingMode mode) { mode_ = mode; }
  [[nodiscard]] PingMode mode() const { return mode_; }
  void set_round_trip_ms(int ms) { online_ms_ = ms; }  // Online
  void set_slow_round_trip_ms(int ms) { slow_ms_ = ms; }  // Slow
  // The round trip the next ping gets, or -1 when none answers.
  [[nodiscard]] int current_round_trip_ms() const;

  // What the last system ping was sent with.
  struct SystemPingRecord {
    std::string host;
    int timeout_ms;
    std::size_t buffer_size;
    bool buffer_all_zero;
    PingOptions options;
  };
  [[nodiscard]] const std::vector<SystemPingRecord>& system_pings() const { return system_pings_; }
  void note_system_ping(SystemPingRecord record, const PingReply& reply);
  void note_timed_ping(const std::string& address);

 private:
  PingMode mode_ = PingMode::Online;
  int online_ms_ = 40;
  int slow_ms_ = 900;
  std::vector<SystemPingRecord> system_pings_;
};

// The system's ping: Send waits for the reply up to the time-out. The simulation answers at once
// (no real waiting): a reply slower than the time-out is reported as TimedOut.
class SystemPing {
 public:
  explicit SystemPing(Engine& engine) : engine_(engine) {}
  PingReply Send(const std::string& host, int timeout_ms, const std::vector<unsigned char>& buffer,
                 const PingOptions& options);

 private:
  Engine& engine_;
};

// The engine's timed ping: started on an address, done once the reply came (in unscaled time);
// time() is the round trip in ms, -1 until done. A ping that gets no answer is never done.
class TimedPing {
 public:
  TimedPing(Engine& engine, std::string address);
  [[nodiscard]] bool is_done() const;
  [[nodiscard]] int time() const { return is_done() ? round_trip_ms_ : -1; }
  [[nodiscard]] const std::string& address() const { return address_; }

 private:
  Engine& engine_;
  std::string address_;
  double started_;
  int round_trip_ms_;  // -1: no answer
};

}  // namespace engine

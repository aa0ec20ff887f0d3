#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/paced_run.h"
#include "bench_session.h"
#include "game/services/sharing/sharing_box_spawner.h"
#include "support/loopback_socket.h"

namespace {

size_t ThreadCount() {
  std::error_code ec;
  size_t n = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

// A loopback port whose connections the kernel completes but nobody ever reads or answers.
class SilentHost {
 public:
  SilentHost() : socket_(ListenOnLoopback(128)) {}
  ~SilentHost() { close(socket_.fd); }
  std::string url() const { return socket_.Url(); }

 private:
  LoopbackSocket socket_;
};

// Sixty seconds of play at the real pace while the sharing box is due, so its connectivity probe asks
// `address` every 5 s: the longest frame and the most threads the process had at once.
void PlayWhileTheProbeGoesUnanswered(benchmark::State& state, const std::string& address) {
  setenv("IDLE_ARMORY_CONNECTIVITY_PROBE_URL", address.c_str(), 1);
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  double longest = 0;
  size_t threads = 0;
  int slow = 0;
  for (auto _ : state) {
    GameSession session(BenchConfig(store));
    auto* spawner = session.scene().FindObjectOfType<SharingBoxSpawner>();
    if (!spawner) {
      state.SkipWithError("no sharing box spawner");
      break;
    }
    spawner->AllowToSpawn();
    RunPaced(session, 60, [&](double ms) {
      longest = std::max(longest, ms);
      slow += ms > 25;
      threads = std::max(threads, ThreadCount());
    });
    session.Close();
  }
  unsetenv("IDLE_ARMORY_CONNECTIVITY_PROBE_URL");
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames_over_25ms"] = slow;
  state.counters["most_threads"] = static_cast<double>(threads);
}

}  // namespace

// A name no server resolves; on a machine whose name server never answers, each lookup takes seconds
// (scripts/without_network.sh runs a command so).
static void BM_SixtySecondsWithAnUnresolvableProbe(benchmark::State& state) {
  PlayWhileTheProbeGoesUnanswered(state, "http://probe.unresolvable.invalid/");
}
BENCHMARK(BM_SixtySecondsWithAnUnresolvableProbe)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

static void BM_SixtySecondsWithAProbeThatNeverAnswers(benchmark::State& state) {
  SilentHost host;
  PlayWhileTheProbeGoesUnanswered(state, host.url());
}
BENCHMARK(BM_SixtySecondsWithAProbeThatNeverAnswers)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

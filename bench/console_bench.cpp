// Writing the text screen: a full-screen window of text that wraps and scrolls.
#include <benchmark/benchmark.h>

#include "bench_host.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace {

void BM_ScrollingText(benchmark::State& state) {
    BenchHost host;
    platform::setHost(&host);
    platform::resetPlatform();
    platform::window(1, 1, 80, 25);
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i)
            platform::cputs("Fingerspelling practice: the quick brown fox jumps over the lazy dog.\n\r");
    }
}
BENCHMARK(BM_ScrollingText);

}  // namespace

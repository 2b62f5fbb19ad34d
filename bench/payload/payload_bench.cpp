// Payload lookups: every entry name looked up once (the linear search the
// table does), a name that is absent (the full walk), and the releases text
// over all names.
#include "payload/payload.h"

#include <benchmark/benchmark.h>

namespace {

void find_every_name(benchmark::State &state)
{
    for (auto _ : state) {
        long sum = 0;
        for (int i = 0; i < payload_count; ++i) sum += find_payload_entry(payload_names[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * payload_count);
}
BENCHMARK(find_every_name);

void find_absent_name(benchmark::State &state)
{
    for (auto _ : state) benchmark::DoNotOptimize(find_payload_entry("libraries/Metro.png"));
}
BENCHMARK(find_absent_name);

void releases_text_over_all_names(benchmark::State &state)
{
    char out[256];
    for (auto _ : state) {
        benchmark::DoNotOptimize(releases_text_from_names(payload_names, payload_count, out));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(releases_text_over_all_names);

} // namespace

BENCHMARK_MAIN();

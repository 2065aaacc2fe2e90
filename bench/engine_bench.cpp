#include "engine/NamingRules.h"
#include "engine/ScanExtensions.h"

#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int NameCount = 1'000'000;

void NewNameOverCounters(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::int32_t counter = 0; counter < NameCount; ++counter) {
            bytes += NewName("holiday-", 7, counter, "jpg").size();
        }
        // Without a use of the sum, the compiler could drop the calls being timed.
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * NameCount);
}
BENCHMARK(NewNameOverCounters)->Unit(benchmark::kMillisecond);

// A listing whose extensions come in random letter case, as names from many cameras do.
std::vector<std::string> MixedCaseListing(int distinctExtensions)
{
    // A fixed seed repeats the same listing on every run of a build, so timings stay comparable.
    std::mt19937 random(12345);
    // Both bounds are inclusive, hence the minus one; distinctExtensions must be at least 1.
    std::uniform_int_distribution<int> pick(0, distinctExtensions - 1);
    std::bernoulli_distribution upper(0.3);
    std::vector<std::string> names;
    names.reserve(NameCount);
    for (int i = 0; i < NameCount; ++i) {
        std::string extension = "ext" + std::to_string(pick(random));
        for (char& c : extension) {
            if (upper(random)) {
                // Digits pass through unchanged, so "ext7" has at most eight spellings, such as
                // "Ext7" and "eXT7".
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
        names.push_back("IMG_" + std::to_string(i) + "." + extension);
    }
    return names;
}

void ScanExtensionsMixedCase(benchmark::State& state)
{
    const NameList names(MixedCaseListing(static_cast<int>(state.range(0))));
    std::size_t found = 0;
    for (auto _ : state) {
        found = ScanExtensions(names).size();
        benchmark::DoNotOptimize(found);
    }
    // The count from the last scan, shown beside the timing.
    state.counters["extensions"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * NameCount);
}
BENCHMARK(ScanExtensionsMixedCase)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Every name brings an extension of its own: the scan's worst case, a table of a million keys.
void ScanExtensionsAllDistinct(benchmark::State& state)
{
    std::vector<std::string> listing;
    listing.reserve(NameCount);
    for (int i = 0; i < NameCount; ++i) {
        // Odd numbers get a capital: "file7.E7", then "file8.e8". The number keeps extensions
        // distinct even with case ignored.
        listing.push_back("file" + std::to_string(i) + (i % 2 ? ".E" : ".e") + std::to_string(i));
    }
    const NameList names(listing);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanExtensions(names).size());
    }
    state.SetItemsProcessed(state.iterations() * NameCount);
}
BENCHMARK(ScanExtensionsAllDistinct)->Unit(benchmark::kMillisecond);

// The filter of the dialog's choice: every spelling of the chosen items among a million names, as
// the main window makes it when the dialog closes with OK.
void AnyCaseFilterOfAChoice(benchmark::State& state)
{
    const NameList names(MixedCaseListing(10'000));
    std::vector<std::string> chosen;
    for (int i = 0; i < state.range(0); ++i) {
        chosen.push_back("ext" + std::to_string(i));
    }
    std::size_t taken = 0;
    for (auto _ : state) {
        const ExtensionFilter filter = AnyCaseFilter(names, chosen);
        taken = static_cast<std::size_t>(IsEligible(filter, "EXT0") ? 1 : 0);
        benchmark::DoNotOptimize(taken);
    }
    state.SetItemsProcessed(state.iterations() * NameCount);
}
BENCHMARK(AnyCaseFilterOfAChoice)->Arg(1)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

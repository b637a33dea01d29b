// Value engine throughput: texts read by GetMmValue, lengths written by MakeUnitText.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "ValueEngine.h"

namespace {

// Texts as drawings hold them.
const std::vector<std::u16string> kTexts = {
    u"1,234.5mm", u"5′-6 1/2″", u"3尺2寸", u"L=500", u"１，２００",
    u"1200",      u"900",       u"2,700",  u"φ12",   u"1.5m",
};

void BM_GetMmValue(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::GetMmValue(kTexts[i]));
        if (++i == kTexts.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetMmValue);

// Lengths of 1 mm to 100 m, spread evenly in magnitude.
std::vector<double> Lengths() {
    std::vector<double> lengths;
    for (int i = 0; i < 1000; ++i) lengths.push_back(std::pow(10.0, 5.0 * i / 999) * 1.0137);
    return lengths;
}

void BM_MakeUnitText(benchmark::State& state) {
    static const std::vector<double> lengths = Lengths();
    const engine::UnitOptions options{static_cast<int>(state.range(0)), 2, 2, 0};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::MakeUnitText(lengths[i], options));
        if (++i == lengths.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
// One style of each family: single metric (m), compound metric (m・cm・mm),
// single imperial (ft), imperial compound (ヤード・ポンド法), feet and decimal
// inches, feet and inch fractions (1/16), single Japanese (尺), Japanese
// compound (尺寸分厘毛, 里町間尺寸分厘毛).
BENCHMARK(BM_MakeUnitText)
    ->ArgName("style")
    ->Arg(3)
    ->Arg(13)
    ->Arg(19)
    ->Arg(25)
    ->Arg(26)
    ->Arg(31)
    ->Arg(36)
    ->Arg(48)
    ->Arg(51);

}  // namespace

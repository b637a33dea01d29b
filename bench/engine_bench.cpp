// Value engine throughput: texts read by GetMmValue, lengths written by MakeUnitText.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ValueEngine.h"
#include "support/style_named.h"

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

// The same texts, each also judged whether it is wholly a length: the walk
// that the conversion takes.
void BM_ReadWholeLength(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ReadWholeLength(kTexts[i]));
        if (++i == kTexts.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadWholeLength);

// Lengths of 1 mm to 100 m, spread evenly in magnitude.
std::vector<double> Lengths() {
    std::vector<double> lengths;
    for (int i = 0; i < 1000; ++i) lengths.push_back(std::pow(10.0, 5.0 * i / 999) * 1.0137);
    return lengths;
}

void BM_MakeUnitText(benchmark::State& state) {
    static const std::vector<double> lengths = Lengths();
    engine::UnitOptions options{static_cast<int>(state.range(0)), 2, 2, 0};
    options.module910 = static_cast<int>(state.range(1));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::MakeUnitText(lengths[i], options));
        if (++i == lengths.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
// One style of each family: single metric, compound metric, single imperial,
// imperial compound, feet and decimal inches, feet and inch fractions, single
// Japanese, and two Japanese compounds; the Japanese ones also on the 910
// module, whose 尺 only changes the multiplier.
BENCHMARK(BM_MakeUnitText)
    ->ArgNames({"style", "module910"})
    ->Args({StyleNamed(u"m"), 0})
    ->Args({StyleNamed(u"m・cm・mm"), 0})
    ->Args({StyleNamed(u"ft"), 0})
    ->Args({StyleNamed(u"ヤード・ポンド法"), 0})
    ->Args({StyleNamed(u"′-″(.)"), 0})
    ->Args({StyleNamed(u"′-″1/16"), 0})
    ->Args({StyleNamed(u"尺"), 0})
    ->Args({StyleNamed(u"尺寸分厘毛"), 0})
    ->Args({StyleNamed(u"里町間尺寸分厘毛"), 0})
    ->Args({StyleNamed(u"尺"), 1})
    ->Args({StyleNamed(u"尺寸分厘毛"), 1})
    ->Args({StyleNamed(u"里町間尺寸分厘毛"), 1});

}  // namespace

// The stages after reading, each on a model read once from a generated
// selection (10^6 entities unless KW62_BENCH_ENTITIES says otherwise): the
// string conversion, the re-emission into the command queue (and apart, the
// number writer it spends most of its time in), and the command file written
// from the queue. Throughput counts bytes of the selection file, so
// the stages add up to the end-to-end figure of bench/run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "jwwgaibu/JwwGaibu.h"
#include "myfunc/MyFunc.h"
#include "platform/os.h"
#include "support/golden_file.h"
#include "support/selection_generator.h"
#include "support/style_named.h"

namespace {

// Metres, two decimals, half up.
const ConversionChoices kChoices{2, 1, {StyleNamed(u"m"), 2, 2, 0}};

struct Selection {
    std::string bytes;
    TJGdata model;
};

// The CP932 selection and its model, built once per run.
Selection& Read() {
    static Selection* selection = [] {
        auto* s = new Selection;
        selection::Options options;
        const char* n = std::getenv("KW62_BENCH_ENTITIES");
        options.entities = n != nullptr ? std::atoi(n) : 1000000;
        s->bytes = selection::MakeSelectionFile(options);
        s->model.ReadTempBytes(s->bytes);
        s->model.S_Init();
        return s;
    }();
    return *selection;
}

void CountBytes(benchmark::State& state, const Selection& s) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
    state.counters["entities"] = s.model.EntN;
}

// Converting every text and dimension figure; converting again finds the
// converted texts, which costs the same reading and writing of values.
void BM_ConvertStrings(benchmark::State& state) {
    Selection& s = Read();
    for (auto _ : state) benchmark::DoNotOptimize(ConvertStrings(s.model, kChoices).size());
    CountBytes(state, s);
}
BENCHMARK(BM_ConvertStrings)->Unit(benchmark::kMillisecond);

// The texts of the house plan of tests/data (dimension values, labels such as
// X1, 洋室-1, (7.85㎡), ch=2500, the title with its scale), each converted as
// one string, 5000 plans' worth: a mix shaped like a real selection, where
// most labels are no lengths.
void BM_ConvertPlanTexts(benchmark::State& state) {
    const auto plan = golden::ReadBytes(golden::TestData("selection_plan.txt"));
    if (!plan) {
        state.SkipWithError("tests/data/selection_plan.txt cannot be read");
        return;
    }
    TJGdata model;
    model.ReadTempBytes(*plan);
    std::vector<std::u16string> texts;
    for (int i = 0; i < model.EntTextN; ++i)
        texts.push_back(model.EntText[static_cast<size_t>(i)].st);
    constexpr int kPlans = 5000;
    for (auto _ : state) {
        for (int plan = 0; plan < kPlans; ++plan) {
            for (const std::u16string& text : texts)
                benchmark::DoNotOptimize(ConvertString(text, kChoices.unit).size());
        }
    }
    state.counters["ns_per_text"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kPlans * static_cast<double>(texts.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConvertPlanTexts)->Unit(benchmark::kMillisecond);

// The dialog's count of what OK would change, as it runs on every change of a
// choice: the conversion's walk over the model as read, which it leaves as it
// is, without a command list. Selections of 10^4, 10^5 and 10^6 entities; a
// recount must stay well inside the 100 ms in which a click feels answered.
void BM_Recount(benchmark::State& state) {
    selection::Options options;
    options.entities = static_cast<int>(state.range(0));
    TJGdata model;
    model.ReadTempBytes(selection::MakeSelectionFile(options));
    for (auto _ : state) benchmark::DoNotOptimize(CountChanges(model, kChoices));
    const ChangeCount count = CountChanges(model, kChoices);
    state.counters["entities"] = model.EntN;
    state.counters["changed"] = count.dims + count.texts;
}
BENCHMARK(BM_Recount)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Every entity re-emitted as command lines into an empty queue.
void BM_Reemission(benchmark::State& state) {
    Selection& s = Read();
    for (auto _ : state) {
        s.model.StopJwwGaibu();
        s.model.S_Init();
        s.model.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        benchmark::DoNotOptimize(s.model.t_MemN());
    }
    CountBytes(state, s);
    state.counters["lines"] = s.model.t_MemN();
}
BENCHMARK(BM_Reemission)->Unit(benchmark::kMillisecond);

// FloatStr's writer alone on every coordinate of the model's lines: the
// numbers are most of the re-emission's work.
void BM_WriteFloatStr(benchmark::State& state) {
    Selection& s = Read();
    std::vector<double> values;
    for (int i = 0; i < s.model.EntLineN; ++i) {
        const TJwwEntLine& e = s.model.EntLine[static_cast<size_t>(i)];
        values.insert(values.end(), {e.x1, e.y1, e.x2, e.y2});
    }
    char text[kFloatStrMax];
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(WriteFloatStr(text, v));
    }
    state.counters["ns_per_value"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(values.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteFloatStr)->Unit(benchmark::kMillisecond);

// The queue written as a CP932 command file, replaced atomically.
void BM_SaveTempFile(benchmark::State& state) {
    Selection& s = Read();
    if (s.model.t_MemN() == 0) s.model.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "kw62_bench_commands.txt";
    const std::u16string name = platform::FromUtf8(file.string());
    for (auto _ : state) benchmark::DoNotOptimize(s.model.SaveTempFile(name));
    std::filesystem::remove(file);
    CountBytes(state, s);
}
BENCHMARK(BM_SaveTempFile)->Unit(benchmark::kMillisecond);

// S_EntAllp, which regroups polyline members, on selections of growing size:
// its second pass looks through every entity once per polyline, so its time
// per entity grows with the selection (S_EntAll's stays flat).
void BM_ReemissionRegroupingPolylines(benchmark::State& state) {
    selection::Options options;
    options.entities = static_cast<int>(state.range(0));
    const std::string bytes = selection::MakeSelectionFile(options);
    TJGdata model;
    model.ReadTempBytes(bytes);
    for (auto _ : state) {
        model.StopJwwGaibu();
        model.S_Init();
        model.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        benchmark::DoNotOptimize(model.t_MemN());
    }
    // Entities per second of processor time: falls as the selection grows.
    state.counters["entities_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * model.EntN, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReemissionRegroupingPolylines)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Reading a large selection file: throughput in bytes of file per second, and
// the peak memory of one read as a multiple of the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "jwwgaibu/JwwGaibu.h"
#include "platform/os.h"
#include "support/selection_generator.h"

namespace {

int EntitiesToRead() {
    const char* n = std::getenv("KW62_BENCH_ENTITIES");
    return n != nullptr ? std::atoi(n) : 1000000;
}

// One file per encoding, written once per run into the temporary folder.
const std::string& SelectionFile(bool utf8) {
    static std::string paths[2];
    std::string& path = paths[utf8];
    if (path.empty()) {
        selection::Options options;
        options.entities = EntitiesToRead();
        options.utf8 = utf8;
        path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
               (utf8 ? "/kw62_bench_utf8.txt" : "/kw62_bench_cp932.txt");
        std::ofstream(path, std::ios::binary) << selection::MakeSelectionFile(options);
    }
    return path;
}

// Kilobytes from /proc/self/status ("VmHWM", "VmRSS").
long StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

// "--peak FILE": reads FILE once in this fresh process and prints how much its
// peak resident size grew, in bytes. A fresh process, because memory that an
// earlier read freed may stay with the allocator and hide the peak.
int MeasurePeak(const char* file) {
    const long before = StatusKb("VmRSS");
    TJGdata m;
    m.OpenTempFile(platform::FromUtf8(file));
    benchmark::DoNotOptimize(m.EntN);
    std::cout << (StatusKb("VmHWM") - before) * 1024L << std::endl;
    return 0;
}

double PeakBytes(const std::string& file) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --peak '" + file + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    double bytes = -1;
    if (std::fscanf(pipe, "%lf", &bytes) != 1) bytes = -1;
    pclose(pipe);
    return bytes;
}

void BM_OpenTempFile(benchmark::State& state) {
    const bool utf8 = state.range(0) != 0;
    const std::string& path = SelectionFile(utf8);
    const std::u16string name = platform::FromUtf8(path);
    const auto size = static_cast<double>(std::ifstream(path, std::ios::ate).tellg());

    const double peakRatio = PeakBytes(path) / size;

    int entities = 0;
    for (auto _ : state) {
        TJGdata m;
        m.OpenTempFile(name);
        entities = m.EntN;
        benchmark::DoNotOptimize(m.EntN);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["file_MB"] = size / 1e6;
    state.counters["entities"] = entities;
    state.counters["peak_x_file"] = peakRatio;
    state.SetLabel(utf8 ? "UTF-8" : "CP932");
}
// Throughput by the time of the one core that reads (user and system), so that
// other work on a shared machine does not count against it.
BENCHMARK(BM_OpenTempFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--peak") return MeasurePeak(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

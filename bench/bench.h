#pragma once
// A tiny registry so each area of the game can add its measurements in a
// file of its own (bench/*.cpp); bench.cpp runs them all and prints a table.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Report {
    // One line of the table: what, value, unit, and a note.
    void add(const std::string& what, double value, const std::string& unit, const std::string& note = "");
    struct Row {
        std::string what;
        double value;
        std::string unit, note;
    };
    std::vector<Row> rows;
};

using Benchmark = std::function<void(Report&)>;
int add(const std::string& name, Benchmark fn);
std::vector<std::pair<std::string, Benchmark>>& all();

// Average wall time of fn over n runs, in microseconds.
template <class F>
double time_us(int n, F&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) fn();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / n;
}

// Peak resident memory of the process so far, in MiB.
double peak_memory_mib();

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
#define BENCHMARK_AREA(name, fn) static int BENCH_CONCAT(bench_reg_, __LINE__) = ::bench::add(name, fn)

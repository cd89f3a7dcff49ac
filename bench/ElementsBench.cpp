// Reading a whole MPCORB.DAT: a million lines of the Minor Planet Center's format, made from one
// real line with a new number on each and all but one in a thousand fainter than magnitude 12,
// read with the magnitude limit a user would set for such a file.
#include "map/ElementsFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// MPCORB.DAT of November 2024, (1) Ceres.
const std::string ceres =
    "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651"
    "   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres"
    "              20241101";

std::string millionLines(int count) {
    std::string text;
    text.reserve(static_cast<size_t>(count) * (ceres.size() + 1));
    char number[8];
    for (int i = 0; i < count; ++i) {
        std::string line = ceres;
        // Numbers past 99999 in the packed form, a letter for the ten-thousands (up to 599999,
        // then again from 1: the reader does not mind a number twice).
        const int n = i % 600000 + 1, high = n / 10000, low = n % 10000;
        snprintf(number, sizeof(number), "%c%04d",
                 high < 10 ? '0' + high : (high < 36 ? 'A' + high - 10 : 'a' + high - 36), low);
        line.replace(0, 5, number);
        if (i % 1000 != 0)
            line.replace(8, 5, "15.00");
        text += line;
        text += '\n';
    }
    return text;
}

void readMillionLineFile(benchmark::State& state) {
    const std::string text = millionLines(static_cast<int>(state.range(0)));
    size_t kept = 0;
    for (auto _ : state) {
        std::istringstream in(text);
        kept = readElementsFile(in, 12.0).bodies.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.range(0)) *
                                                       static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(readMillionLineFile)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

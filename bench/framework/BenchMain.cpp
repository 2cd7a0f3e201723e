// Runs the framework benchmarks and prints the ratios against their peers of the same run:
//   message send / direct virtual calls for 1, 10 and 100 receivers (goal <= 1.3),
//   Storage get and set / std::unordered_map over 100 keys.
// With --check-ratios the exit status is 1 when a message ratio misses its goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as mean or deviation and failed runs are left out. With repetitions,
            // a later run overwrites the earlier one of the same name.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Divides the time of a by that of b: 26 ns against 20 ns gives 1.3. A missing entry or a divisor
// that is not positive gives -1, which no real ratio can be, so callers test for a negative
// result.
double Ratio(const std::map<std::string, double>& times, const std::string& a,
             const std::string& b) {
    const auto ia = times.find(a);
    const auto ib = times.find(b);
    if (ia == times.end() || ib == times.end() || ib->second <= 0) {
        return -1;
    }
    return ia->second / ib->second;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    // Collects the arguments without --check-ratios, which is this program's own flag and unknown
    // to the benchmark library.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-ratios") == 0) {
            check = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n");
    for (const char* n : {"1", "10", "100"}) {
        const double r = Ratio(reporter.times, std::string("BM_MessageSend/") + n,
                               std::string("BM_DirectVirtualCalls/") + n);
        // A pair that a filter left out is skipped and does not count as a missed goal.
        if (r < 0) {
            continue;
        }
        // The unrounded ratio is compared, so 1.304 prints as 1.30 and is still marked MISSED.
        const bool met = r <= 1.3;
        ok = ok && met;
        std::printf(
            "ratio message send / direct virtual calls, %3s receivers: %.2f (goal <= 1.3%s)\n", n,
            r, met ? "" : ", MISSED");
    }
    const double get = Ratio(reporter.times, "BM_StorageGetInt", "BM_UnorderedMapGetInt");
    const double set = Ratio(reporter.times, "BM_StorageSetInt", "BM_UnorderedMapSetInt");
    if (get >= 0) {
        std::printf("ratio Storage get / std::unordered_map, 100 keys: %.2f\n", get);
    }
    if (set >= 0) {
        std::printf("ratio Storage set / std::unordered_map, 100 keys: %.2f\n", set);
    }
    // Only the message ratios reach the exit status; the two Storage ratios are printed for
    // information.
    return (check && !ok) ? 1 : 0;
}

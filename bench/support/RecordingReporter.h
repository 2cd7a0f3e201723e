#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What one benchmark measured, per iteration: the median of its repetitions when it was
// repeated, else its single run.
struct Measured {
    double realSeconds = 0;
    double cpuSeconds = 0;
    std::map<std::string, double> counters;
};

// Hands every run to the display reporter that --benchmark_format chose (console, JSON or CSV),
// and keeps what each benchmark measured, so that the program can compare benchmarks of the same
// run afterwards in every output mode, with or without --benchmark_report_aggregates_only.
class RecordingReporter final : public benchmark::BenchmarkReporter {
  public:
    RecordingReporter();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // By the benchmark's name with its arguments ("BM_MessageSend/10"); none when it did not run
    // or failed.
    std::optional<Measured> Find(std::string_view name) const;
    std::optional<double> RealSeconds(std::string_view name) const;
    std::optional<double> Counter(std::string_view name, std::string_view counter) const;

    // The display reporter writes to stdout; true when it is the human-readable table.
    bool console() const { return console_; }

  private:
    struct Recorded {
        Measured measured;
        bool fromMedian = false;
    };

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    bool console_ = true;
    std::map<std::string, Recorded, std::less<>> recorded_;
};

}  // namespace bench

#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "RecordingReporter.h"

namespace bench {

// The main of a benchmark program: it runs the benchmarks the command line selects and then
// compares benchmarks of the same run. The comparisons are printed in every output mode: after
// the table on stdout, or on stderr when stdout carries JSON or CSV.
//
// Besides the benchmark library's flags it takes --check-ratios: a missed goal then makes the
// exit status 1.
class BenchProgram {
  public:
    BenchProgram(int argc, char** argv);
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    // False (after a message) when the command line has a flag nobody knows; a program that
    // sets up something heavy (a window) asks first.
    bool argumentsOk() const { return !badArguments_; }
    // Runs the selected benchmarks; false (with a message) for an unknown flag.
    bool Run();
    const RecordingReporter& results() const { return *reporter_; }

    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Prints "label: r" for the wall time of `measured` over that of `baseline` (with the goal,
    // and whether it was missed, when there is one); none when either did not run.
    std::optional<double> Ratio(std::string_view label, std::string_view measured,
                                std::string_view baseline, std::optional<double> goal = {});
    // Marks a goal that the program checked itself.
    void Missed() { missed_ = true; }

    // 0, or 1 when asked to check the goals and one was missed.
    int ExitStatus() const { return check_ && missed_ ? 1 : 0; }

  private:
    std::vector<char*> args_;
    std::unique_ptr<RecordingReporter> reporter_;
    std::FILE* out_ = stdout;
    bool check_ = false;
    bool missed_ = false;
    bool badArguments_ = false;
};

}  // namespace bench

/*
 * Wraps a benchmark run: the constructor prepares the arguments and the reporter, Run executes the
 * registered benchmarks, and Ratio then compares times the reporter recorded. Ratio finds no times
 * before Run, so the order matters. A missed goal is remembered in missed_ across later calls.
 */
#include "BenchProgram.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace bench {

namespace {

// On a busy machine a benchmark measured in one block drifts with the load of the moment; five
// repetitions in shuffled order keep a pair's ratio steady. Asked-for repetitions win.
char kRepetitions[] = "--benchmark_repetitions=5";
char kInterleaving[] = "--benchmark_enable_random_interleaving=true";
char kAggregatesOnly[] = "--benchmark_report_aggregates_only=true";

}  // namespace

BenchProgram::BenchProgram(int argc, char** argv) {
    bool repetitionsGiven = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-ratios") == 0)
            check_ = true;
        else
            args_.push_back(argv[i]);
        // The 23 characters cover the flag's name without its value, so any requested count
        // matches.
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0)
            repetitionsGiven = true;
    }
    // The defaults go right after the program name in args_[0], which therefore has to exist.
    if (!repetitionsGiven && !args_.empty()) {
        args_.insert(args_.begin() + 1, kRepetitions);
        args_.insert(args_.begin() + 2, kInterleaving);
        args_.insert(args_.begin() + 3, kAggregatesOnly);
    }
    // Initialize removes the flags it knows and lowers count, so whatever remains besides the
    // program name is unrecognized.
    int count = static_cast<int>(args_.size());
    benchmark::Initialize(&count, args_.data());
    badArguments_ = benchmark::ReportUnrecognizedArguments(count, args_.data());
    // Made after Initialize, which reads --benchmark_format.
    reporter_ = std::make_unique<RecordingReporter>();
    out_ = reporter_->console() ? stdout : stderr;
}

BenchProgram::~BenchProgram() {
    benchmark::Shutdown();
}

bool BenchProgram::Run() {
    if (badArguments_)
        return false;
    benchmark::RunSpecifiedBenchmarks(reporter_.get());
    // Flushed first so that the report comes before the summary even when out_ is stderr.
    std::fflush(stdout);
    std::fprintf(out_, "\n");
    return true;
}

void BenchProgram::Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(out_, format, args);
    va_end(args);
}

// Returns nothing, and counts no miss, when either benchmark has no recorded time. With a goal of
// 1.5, a ratio of 1.5 passes and 1.6 is marked MISSED.
std::optional<double> BenchProgram::Ratio(std::string_view label, std::string_view measured,
                                          std::string_view baseline, std::optional<double> goal) {
    const auto a = reporter_->RealSeconds(measured);
    const auto b = reporter_->RealSeconds(baseline);
    if (!a || !b)
        return std::nullopt;
    const double ratio = *a / *b;
    // A string_view need not end in a null character, which %s relies on.
    const std::string text(label);
    if (goal) {
        const bool met = ratio <= *goal;
        missed_ = missed_ || !met;
        Printf("%s: %.2f (goal <= %.2f%s)\n", text.c_str(), ratio, *goal, met ? "" : ", MISSED");
    } else {
        Printf("%s: %.2f\n", text.c_str(), ratio);
    }
    return ratio;
}

}  // namespace bench

/*
 * Sits between the benchmark library and the display reporter: each call is passed on, and
 * ReportRuns first stores per-iteration times and counters by run name. The lookups read that map,
 * so they find a benchmark only once its runs have been reported.
 */
#include "RecordingReporter.h"

namespace bench {

// The cast succeeds only for the table reporter; the JSON and CSV reporters do not derive from
// ConsoleReporter.
RecordingReporter::RecordingReporter()
    : display_(benchmark::CreateDefaultDisplayReporter()),
      console_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

// The library sets the streams on this object only, so they must be handed on before the display
// reporter prints its context.
bool RecordingReporter::ReportContext(const Context& context) {
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
}

void RecordingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;  // mean, deviation and coefficient of variation are not times
        // Repetitions and their median share one run name, hence one slot: a later repetition
        // overwrites an earlier one, and a median, once stored, is kept.
        Recorded& slot = recorded_[run.run_name.str()];
        if (slot.fromMedian && !median)
            continue;
        // The accumulated times are seconds over all iterations, whatever unit the table uses.
        const auto iterations = static_cast<double>(run.iterations);
        // For example, 1.2 s accumulated over 600 iterations is stored as 0.002 s.
        slot.measured.realSeconds = run.real_accumulated_time / iterations;
        slot.measured.cpuSeconds = run.cpu_accumulated_time / iterations;
        // The slot may hold an earlier repetition's counters, which would otherwise linger.
        slot.measured.counters.clear();
        for (const auto& [name, counter] : run.counters)
            slot.measured.counters[name] = counter.value;
        slot.fromMedian = median;
    }
    display_->ReportRuns(runs);
}

void RecordingReporter::Finalize() {
    display_->Finalize();
}

std::optional<Measured> RecordingReporter::Find(std::string_view name) const {
    const auto it = recorded_.find(name);
    if (it == recorded_.end())
        return std::nullopt;
    return it->second.measured;
}

std::optional<double> RecordingReporter::RealSeconds(std::string_view name) const {
    const auto found = Find(name);
    // A zero time counts as no result, so a caller can divide by what is returned.
    if (!found || found->realSeconds <= 0)
        return std::nullopt;
    return found->realSeconds;
}

std::optional<double> RecordingReporter::Counter(std::string_view name,
                                                 std::string_view counter) const {
    const auto found = Find(name);
    if (!found)
        return std::nullopt;
    const auto it = found->counters.find(std::string(counter));
    if (it == found->counters.end())
        return std::nullopt;
    return it->second;
}

}  // namespace bench

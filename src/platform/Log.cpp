/*
 * Passes each log line to all registered sinks in the order they were added, through one
 * process-wide list of pointers it does not own, so a sink must be removed before it dies.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Built on first use, so logging from another file's static initialiser works.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

void StderrSink::Write(const LogLine& line) {
    // Relies on LogLevel being declared from least to most severe.
    if (line.level < minimum_)
        return;
    // Printing data() with %s needs a terminating zero, which the literals from LogLevelName have.
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(line.level).data(), line.text.c_str());
}

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    // A sink may log while being written to; copy so that the walk stays valid.
    auto sinks = Sinks();
    for (LogSink* sink : sinks)
        sink->Write(line);
}

// Null and duplicates are ignored, so a sink added twice gets each line once.
void Log::AddSink(LogSink* sink) {
    if (sink && std::find(Sinks().begin(), Sinks().end(), sink) == Sinks().end())
        Sinks().push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    std::erase(Sinks(), sink);
}

void Log::Reset() {
    Sinks().clear();
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Receives every log line. Sinks are registered with the Log and removed by their handle.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Keeps the lines it receives so that tests can look at them.
class LogCapture : public LogSink {
  public:
    void Write(const LogLine& line) override { lines_.push_back(line); }
    const std::vector<LogLine>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    bool Contains(std::string_view fragment, LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;

  private:
    std::vector<LogLine> lines_;
};

// Writes "[level] text" to standard error.
class StderrSink final : public LogSink {
  public:
    explicit StderrSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(const LogLine& line) override;

  private:
    LogLevel minimum_;
};

// The process-wide log. Sinks are owned by whoever registers them; Reset() removes all of them.
class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    static void Reset();
};

// Registers a sink for the lifetime of this object.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink& sink) : sink_(&sink) { Log::AddSink(sink_); }
    ~ScopedLogSink() { Log::RemoveSink(sink_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  private:
    LogSink* sink_;
};

// A capture that is registered while it lives: the usual way for a test to read log lines.
class ScopedLogCapture : public LogCapture {
  public:
    ScopedLogCapture() : registration_(*this) {}

  private:
    ScopedLogSink registration_;
};

}  // namespace engine

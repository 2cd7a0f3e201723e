#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Log.h"

namespace engine {

struct TraceField {
    std::string_view key;
    std::variant<std::string_view, double, std::int64_t, bool> value;
};

// Receives what happened (saves, minigame switches, sounds, opened addresses, the end).
class TraceSink {
  public:
    virtual ~TraceSink() = default;
    virtual void Event(std::string_view type, std::initializer_list<TraceField> fields) = 0;
};

// The process-wide trace: silent until a sink is set.
class Trace {
  public:
    static void Event(std::string_view type, std::initializer_list<TraceField> fields = {});
    static void SetSink(TraceSink* sink);
    static TraceSink* sink();
};

// Writes the trace and every log line as JSON objects, one per line:
// {"frame":12,"t":0.2,"type":"log","level":"info","text":"..."}.
class TraceFile final : public TraceSink, public LogSink {
  public:
    explicit TraceFile(const std::filesystem::path& path);
    ~TraceFile() override;
    bool ok() const { return out_.good(); }
    void Event(std::string_view type, std::initializer_list<TraceField> fields) override;
    void Write(const LogLine& line) override;

  private:
    void Line(std::string_view type, std::initializer_list<TraceField> fields);
    std::ofstream out_;
};

std::string JsonEscape(std::string_view text);

}  // namespace engine

/*
 * Passes named events with typed fields to one process-wide sink and provides a sink that writes
 * them as JSON lines. Trace::Event does nothing while no sink is set. TraceFile sends both trace
 * events and log lines through Line, which adds the frame number and time, escapes the strings and
 * flushes after each record.
 */
#include "platform/Trace.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"

namespace engine {

namespace {
// Returns a reference so that SetSink can assign through it. The local static is initialised on
// first use and so does not depend on the order of static initialisation across source files.
TraceSink*& CurrentSink() {
    static TraceSink* sink = nullptr;
    return sink;
}
}  // namespace

void Trace::Event(std::string_view type, std::initializer_list<TraceField> fields) {
    if (TraceSink* s = CurrentSink())
        s->Event(type, fields);
}

// The sink is borrowed, not owned: set another one or null before destroying it.
void Trace::SetSink(TraceSink* sink) {
    CurrentSink() = sink;
}

TraceSink* Trace::sink() {
    return CurrentSink();
}

std::string JsonEscape(std::string_view text) {
    std::string out;
    // The conversion to unsigned matters where char is signed: bytes of multi-byte UTF-8
    // characters would be negative, fall below 0x20 and be escaped. As it is, they pass through
    // unchanged.
    out.reserve(text.size() + 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

TraceFile::TraceFile(const std::filesystem::path& path) : out_(path, std::ios::trunc) {}

TraceFile::~TraceFile() {
    out_.flush();
}

void TraceFile::Event(std::string_view type, std::initializer_list<TraceField> fields) {
    Line(type, fields);
}

void TraceFile::Write(const LogLine& line) {
    Line("log", {{"level", LogLevelName(line.level)}, {"text", std::string_view(line.text)}});
}

void TraceFile::Line(std::string_view type, std::initializer_list<TraceField> fields) {
    std::int64_t frame = 0;
    double t = 0;
    // Records made while there is no current engine carry frame 0 and time 0.
    if (Engine* e = Engine::TryCurrent()) {
        frame = e->time().frameCount();
        t = e->time().unscaledTime();
    }
    char head[96];
    std::snprintf(head, sizeof head, "{\"frame\":%lld,\"t\":%.4f,\"type\":\"",
                  static_cast<long long>(frame), t);
    std::string line = head;
    line += JsonEscape(type);
    line += '"';
    for (const TraceField& f : fields) {
        line += ",\"";
        line += JsonEscape(f.key);
        line += "\":";
        if (const auto* s = std::get_if<std::string_view>(&f.value)) {
            line += '"';
            line += JsonEscape(*s);
            line += '"';
        } else if (const auto* d = std::get_if<double>(&f.value)) {
            char buf[32];
            // JSON has no form for NaN or infinity, so these are written as 0. Other values keep
            // six significant digits: 1234567 becomes 1.23457e+06.
            std::snprintf(buf, sizeof buf, "%.6g", std::isfinite(*d) ? *d : 0.0);
            line += buf;
        } else if (const auto* i = std::get_if<std::int64_t>(&f.value)) {
            line += std::to_string(*i);
        } else {
            line += std::get<bool>(f.value) ? "true" : "false";
        }
    }
    line += "}\n";
    out_ << line;
    out_.flush();
}

}  // namespace engine

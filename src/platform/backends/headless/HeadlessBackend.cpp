/*
 * Answers a screenshot request with a log line and false, and an address request by recording it,
 * tracing it and returning true.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/Log.h"
#include "platform/Trace.h"

namespace engine {

bool HeadlessVideo::SaveScreenshot(const std::filesystem::path& file) {
    Log::Info("No window in headless mode: screenshot '" + file.filename().string() + "' skipped");
    return false;
}

bool HeadlessDevice::OpenUrl(std::string_view url) {
    urls_.emplace_back(url);
    Trace::Event("url", {{"url", url}});
    return true;
}

}  // namespace engine

/*
 * Parses the arguments, answers bad ones and --help itself, and leaves everything else to Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseOutcome parsed = app::ParseOptions(args);
    // Comes before the help test, so a bad command line fails even with --help in it.
    if (!parsed.ok()) {
        std::fprintf(stderr, "pupteria: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return app::kExitBadArguments;
    }
    if (parsed.options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return app::kExitOk;
    }
    return app::Run(parsed.options);
}

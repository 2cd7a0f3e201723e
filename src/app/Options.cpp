/*
 * Turns the command line into Options, or into an error text that names the faulty argument.
 * ParseOptions walks the arguments once from left to right and returns at the first fault. Values
 * are stored as they are read, so the options of a failed outcome may be half filled and should be
 * used only after ok(). When an option is repeated, the last value wins. Run relies on the ranges
 * checked here, for example when it divides by fps.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <iterator>

#include "base/Calendar.h"

namespace app {

namespace {
// The whole text must be the number: from_chars stops at the first foreign character, so the end
// check refuses "60fps". Values too large for T come back as an error, and leading blanks or a
// plus sign are not accepted.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty())
        return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size();
}

// The position in the name table is taken as the enum value, so the table must follow the order of
// the enum from 0. The match is exact: "Easter" is not found where the table has "easter".
std::optional<game::Season> SeasonNamed(const std::string& name) {
    constexpr auto& names = engine::EnumNames<game::Season>::names;
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name)
            return static_cast<game::Season>(i);
    return std::nullopt;
}
}  // namespace

std::string UsageText() {
    return "usage: pupteria [--headless] [--frames N] [--fps N] [--size WxH] [--save-dir DIR]\n"
           "                [--data-dir DIR] [--date YYYY-MM-DD] [--language CODE] [--script "
           "FILE]\n"
           "                [--trace FILE] [--screenshot-dir DIR] [--seed N] [--scene NAME]\n"
           "                [--season NAME] [--season-year YYYY]\n";
}

// The defaults and ranges in this text are written by hand. They repeat those in Options and
// ParseOptions, so change them together.
std::string HelpText() {
    return UsageText() +
           "\n"
           "  --headless           no window and no sound device; a fixed step of 1/fps seconds\n"
           "                       per frame, as fast as possible\n"
           "  --frames N           stop after N frames (headless default: to the end of the\n"
           "                       script, else 10 seconds; at most 1000000000)\n"
           "  --fps N              frames per second: the fixed step headless, the most a\n"
           "                       window draws where the display has no vertical sync\n"
           "                       (default 60)\n"
           "  --size WxH           screen size (default 1280x720)\n"
           "  --save-dir DIR       player data (default $XDG_DATA_HOME/pupteria, else\n"
           "                       ~/.local/share/pupteria)\n"
           "  --data-dir DIR       the game data (default: the assets/ folder of the source "
           "tree)\n"
           "  --date YYYY-MM-DD    the day the game believes it is (seasons, Easter)\n"
           "  --season NAME        run this edition instead of the one in the game data:\n"
           "                       easter, christmas, halloween, valentine, carnival or undef\n"
           "                       (no season)\n"
           "  --season-year YYYY   the year the edition starts in, instead of the game data's\n"
           "                       (1583 to 9999)\n"
           "  --language CODE      the device language (\"de\", \"fr\", \"ja\", ...; default "
           "from LANG)\n"
           "  --script FILE        input to play, one command per line (see the README)\n"
           "  --trace FILE         write what happened as JSON lines\n"
           "  --screenshot-dir DIR where \"screenshot NAME\" writes NAME.png (window only)\n"
           "  --seed N             seed of the random source\n"
           "  --scene NAME         start in this scene of assets/scenes/build.json (default: "
           "the first)\n"
           "  --help, -h           this text\n"
           "\n"
           "Quit with Escape in the sleeping scene, by closing the window, or with Ctrl+C.\n"
           "Exit status: 0 after a normal end, 2 for bad arguments or a bad script line,\n"
           "3 for missing or unreadable game data, 4 when the game could not be saved at the "
           "end.\n";
}

std::filesystem::path DefaultSaveDir() {
    // A variable that is set but empty counts as not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pupteria";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pupteria";
    // Last resort when neither variable helps: a folder below the working directory.
    return std::filesystem::path(".pupteria");
}

ParseOutcome ParseOptions(const std::vector<std::string>& args) {
    ParseOutcome r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it as an option. In "--fps 30" i goes
        // from --fps to 30, and the loop then steps past it. The next argument is taken whatever
        // it looks like: "--trace --headless" names a trace file "--headless". The reference a
        // still points at the option for the messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Returns a copy of the outcome with the error set, so a branch can refuse a value in a
        // single return.
        auto bad = [&](const std::string& v, const std::string& what) {
            r.error = "option " + a + ": '" + v + "' is not " + what;
            return r;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a fault in a later argument is still reported in
            // place of the help.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v))
                return r;
            // Read into a local first, so frames stays empty unless the value is accepted. Zero is
            // allowed and means a run without frames.
            long long n = 0;
            if (!ParseNumber(v, n) || n < 0 || n > 1000000000LL)
                return bad(v, "a frame count (0 to 1000000000)");
            o.frames = n;
        } else if (a == "--fps") {
            if (!value(v))
                return r;
            if (!ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000)
                return bad(v, "a rate from 1 to 1000");
        } else if (a == "--size") {
            if (!value(v))
                return r;
            // Split at the first x: "1280x720" has it at position 4, giving "1280" and "720".
            // "1280x" leaves an empty height and "1280x720x2" leaves "720x2"; ParseNumber refuses
            // both.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 16 || o.height < 16 ||
                o.width > 16384 || o.height > 16384)
                return bad(v, "a size WxH (16 to 16384 each)");
        } else if (a == "--save-dir") {
            if (!value(v))
                return r;
            // An empty path means the default folder to Run, so an empty value is refused here and
            // not quietly taken as the default.
            if (v.empty())
                return bad(v, "a folder");
            o.saveDir = v;
        } else if (a == "--data-dir") {
            if (!value(v))
                return r;
            if (v.empty())
                return bad(v, "a folder");
            o.dataDir = v;
        } else if (a == "--date") {
            if (!value(v))
                return r;
            o.date = engine::ParseDate(v);
            if (!o.date)
                return bad(v, "a date YYYY-MM-DD");
        } else if (a == "--season") {
            if (!value(v))
                return r;
            o.season = SeasonNamed(v);
            if (!o.season)
                return bad(v,
                           "a season (easter, christmas, halloween, valentine, carnival, undef)");
        } else if (a == "--season-year") {
            if (!value(v))
                return r;
            int year = 0;
            // The message spells the years out, so it has to change along with the two constants.
            if (!ParseNumber(v, year) || year < game::Calendar::kFirstYear ||
                year > game::Calendar::kLastYear)
                return bad(v, "a year from 1583 to 9999");
            o.seasonYear = year;
        } else if (a == "--language") {
            if (!value(v))
                return r;
            // Only the length is checked. A code the game does not know passes here and leads to a
            // warning in LanguageFrom.
            if (v.empty() || v.size() > 32)
                return bad(v, "a language code");
            o.language = v;
        } else if (a == "--script") {
            if (!value(v))
                return r;
            // Run takes an empty path as no script, so an empty value has the same effect as
            // leaving the option out; --trace and --screenshot-dir work alike.
            o.script = v;
        } else if (a == "--trace") {
            if (!value(v))
                return r;
            o.trace = v;
        } else if (a == "--screenshot-dir") {
            if (!value(v))
                return r;
            o.screenshotDir = v;
        } else if (a == "--scene") {
            if (!value(v))
                return r;
            if (v.empty())
                return bad(v, "a scene name");
            // Whether the scene exists can only be told once Run has loaded the scene list.
            o.scene = v;
        } else if (a == "--seed") {
            if (!value(v))
                return r;
            // The seed is unsigned, so from_chars refuses a minus sign and "-1" ends up as an
            // error.
            if (!ParseNumber(v, o.seed))
                return bad(v, "a seed (a whole number 0 or more)");
        } else {
            // Stray words without dashes end here too, as there are no positional arguments.
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

}  // namespace app

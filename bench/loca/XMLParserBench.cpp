// Parses a generated language file of about 1 MB into a tree with the game's XML reader and with
// two general XML libraries in the same run, then prints the throughput of each and the reader's
// time as a ratio to the others'.

#include <benchmark/benchmark.h>

#include <tinyxml2.h>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "loca/XMLParser.h"

namespace {

// A string table shaped like the shipped language files: an XML declaration, a comment, one
// "root" element and thousands of "element" entries with texts in several scripts, some with
// line-break markers.
std::string MakeLanguageFile(std::size_t targetBytes) {
    static const char* const kTexts[] = {
        "Tap the puppy to wake it up!",
        "Your puppy is hungry. Give it something yummy from the basket.",
        "Wunderbar! Dein Welpe hat ein neues Spielzeug bekommen.%BREAK%Probier es gleich aus!",
        "Ton chiot adore les bulles de savon. Frotte-le doucement avec l'éponge.",
        "¡Qué foto tan bonita! ¿Quieres enseñársela a tu familia?",
        "Il cucciolo è stanco: spegni la luce e dagli la buonanotte.",
        "Щенок хочет поиграть! Брось ему мячик.",
        "子犬がおなかをすかせています。ごはんをあげましょう！",
        "小狗想洗澡了。%BREAK%用海绵轻轻地给它擦一擦吧！",
        "Dance!",
    };
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    doc += "<!-- generated string table for the parser benchmark -->\n<root>\n";
    std::size_t i = 0;
    char key[32];
    // The size is checked before each entry, so the text passes the target by less than one entry,
    // plus the closing root tag.
    while (doc.size() < targetBytes) {
        // Pads the number to six digits, so entry 42 becomes "TEXT_000042". The buffer also has
        // room for the longest 64-bit number.
        std::snprintf(key, sizeof key, "TEXT_%06zu", i);
        doc += "  <element sid=\"";
        doc += key;
        doc += "\">";
        doc += kTexts[i % std::size(kTexts)];
        // Every third entry gets a second text, which varies the lengths. Entry 0 joins texts 0
        // and 3, entry 3 joins texts 3 and 4. With ten texts the two indexes always differ,
        // because i * 7 + 3 and i never end in the same digit.
        if (i % 3 == 0) {
            doc += ' ';
            doc += kTexts[(i * 7 + 3) % std::size(kTexts)];
        }
        doc += "</element>\n";
        ++i;
    }
    doc += "</root>\n";
    return doc;
}

// Built on the first call and shared from then on, so all parsers read the same bytes. The
// benchmarks call it before their loops, which keeps the building out of the timing.
const std::string& Document() {
    static const std::string doc = MakeLanguageFile(1 << 20);
    return doc;
}

void BM_GameXMLParser(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        // The result lives for one iteration, so freeing the tree is timed along with building it.
        // The two library benchmarks declare their trees inside the loop for the same effect.
        game::XMLParseResult result = game::XMLParser::TryParse(doc);
        benchmark::DoNotOptimize(result.root.size());
        // A failed parse marks the run as an error, and the reporter then leaves it out of the
        // summary.
        if (!result.ok())
            state.SkipWithError(result.error.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(doc.size()));
}

void BM_Pugixml(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        pugi::xml_document tree;
        // load_buffer parses a private copy and leaves the shared document unchanged for the next
        // iteration; the cost of that copy is part of the result.
        pugi::xml_parse_result result = tree.load_buffer(doc.data(), doc.size());
        benchmark::DoNotOptimize(tree.first_child());
        if (!result)
            state.SkipWithError(result.description());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(doc.size()));
}

void BM_Tinyxml2(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        tinyxml2::XMLDocument tree;
        tinyxml2::XMLError error = tree.Parse(doc.data(), doc.size());
        benchmark::DoNotOptimize(tree.RootElement());
        if (error != tinyxml2::XML_SUCCESS)
            state.SkipWithError(tree.ErrorStr());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(doc.size()));
}

BENCHMARK(BM_GameXMLParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tinyxml2)->Unit(benchmark::kMillisecond);

// Prints as usual and remembers the time per iteration of every run for the summary.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            // With repetitions the single runs are reported first and the aggregates after them.
            // Only the median is let through, and it replaces the single runs because it is stored
            // under the same function name.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            // The accumulated time is in seconds whatever unit the benchmark displays, so the
            // division gives seconds per parse. The bare function name carries no suffix such as
            // "/repeats:3", which lets main find it by a fixed string.
            seconds[run.run_name.function_name] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Also builds the document if a filter let no benchmark run.
    const double megabytes = static_cast<double>(Document().size()) / (1024.0 * 1024.0);
    std::printf("\nDocument: %.2f MB\n", megabytes);
    // One iteration parses the whole document, so size over time is the throughput: 1.00 MB in
    // 0.02 s is 50 MB/s.
    for (const auto& [name, seconds] : reporter.seconds)
        std::printf("%-18s %8.1f MB/s\n", name.c_str(), megabytes / seconds);
    auto ours = reporter.seconds.find("BM_GameXMLParser");
    // Without the game parser's own time there is nothing to compare, which is not treated as a
    // failure.
    if (ours == reporter.seconds.end())
        return 0;
    // Adding 3 to the pointer skips "BM_", so "BM_Pugixml" is printed as "Pugixml".
    for (const char* peer : {"BM_Pugixml", "BM_Tinyxml2"}) {
        auto it = reporter.seconds.find(peer);
        if (it != reporter.seconds.end())
            std::printf("game parser time / %-12s %5.2fx\n", peer + 3, ours->second / it->second);
    }
    // The goals are only printed for the reader; the exit status does not depend on them.
    std::printf("goals: at most 1.50x pugixml, below 1.00x tinyxml2\n");
    return 0;
}

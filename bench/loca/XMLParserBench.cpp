// Parses three generated documents into a tree with the game's XML reader and with two general
// XML libraries in the same run: a language file (1 MB), an element-dense catalogue (2.4 MB) and
// a large document holding both shapes (10 MB). For each it prints the reader's time and peak
// heap memory as ratios to the libraries'. Goals: at most 1.5x the first library's time and
// memory, faster than the second library.
//
// Each parse is timed under two fixed policies of the C library's allocator, the same for every
// parser. Its default policy adapts to the blocks freed before, so that one parser's time
// depended on which benchmarks had run ahead of it (a parse of the large document took 5 ms
// after one of them and 20 ms after another, with the same code):
//   reused_memory  freed memory stays with the program, as in a program reading document after
//                  document: a parse pays for its own work;
//   fresh_memory   freed memory goes back to the system, as before the first parse of a program:
//                  a parse also pays for every page it touches.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <tinyxml2.h>
#include <cstdio>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchProgram.h"
#include "XMLDocuments.h"
#include "loca/XMLParser.h"

namespace {

struct Document {
    const char* id;     // in the benchmark names
    const char* label;  // in the summary
    std::string text;
};

const std::vector<Document>& Documents() {
    namespace docs = bench::xml_documents;
    static const std::vector<Document> documents = {
        {"language_file", "language file", docs::LanguageFile(1 << 20)},
        {"element_dense", "element-dense catalogue", docs::ElementDense(2400 << 10)},
        {"large", "large mixed document", docs::Large(10 << 20)},
    };
    return documents;
}

constexpr double kMiB = 1024.0 * 1024.0;

struct MemoryPolicy {
    const char* id;  // in the benchmark names
    bool reuse;
};
constexpr MemoryPolicy kPolicies[] = {{"reused_memory", true}, {"fresh_memory", false}};

void UseMemoryPolicy(const MemoryPolicy& policy) {
#if defined(__GLIBC__)
    // Fixed thresholds also switch off the allocator's own adapting of them.
    constexpr int kKeptBelow = 32 << 20;  // the largest threshold the allocator takes
    if (policy.reuse) {
        mallopt(M_MMAP_THRESHOLD, kKeptBelow);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    } else {
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
    }
#else
    (void)policy;
#endif
}

// Hands the memory freed so far back to the system, also the free pages amid blocks still in
// use, which the trimming on free leaves with the program.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Each parser as the benchmark drives it: parse the text into a tree that stays until the next
// parse; false with a message when the document was refused.
struct GameParser {
    game::XMLParseResult tree;
    void Clear() { tree = game::XMLParseResult(); }
    bool Parse(const std::string& text, std::string& error) {
        Clear();
        tree = game::XMLParser::TryParse(text);
        error = tree.error;
        return tree.ok();
    }
};

struct Pugixml {
    pugi::xml_document tree;
    void Clear() { tree.reset(); }
    bool Parse(const std::string& text, std::string& error) {
        Clear();
        pugi::xml_parse_result result = tree.load_buffer(text.data(), text.size());
        error = result.description();
        return static_cast<bool>(result);
    }
};

struct Tinyxml2 {
    tinyxml2::XMLDocument tree;
    void Clear() { tree.Clear(); }
    bool Parse(const std::string& text, std::string& error) {
        Clear();
        const bool ok = tree.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
        if (!ok)
            error = tree.ErrorStr();
        return ok;
    }
};

template <class Parser>
void BM_Parse(benchmark::State& state, const Document* document, const MemoryPolicy* policy) {
    UseMemoryPolicy(*policy);
    const std::string& text = document->text;
    std::string error;
    {
        // The peak of one parse, its tree included, measured apart from the timed runs.
        bench::allocation::PeakScope scope;
        Parser parser;
        if (!parser.Parse(text, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["peak_MiB"] = static_cast<double>(scope.peakBytes()) / kMiB;
    }
    Parser parser;
    ReturnFreedMemory();
    for (auto _ : state) {
        // The previous tree goes inside the loop, as it would for a program reading documents.
        if (!policy->reuse) {
            parser.Clear();
            state.PauseTiming();
            ReturnFreedMemory();
            state.ResumeTiming();
        }
        const bool ok = parser.Parse(text, error);
        benchmark::DoNotOptimize(ok);
        if (!ok) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

std::string Name(const char* parser, const Document& document, const MemoryPolicy& policy) {
    return std::string(parser) + "/" + document.id + "/" + policy.id;
}

// Elements below `node`, to check that the readers see the same documents.
std::size_t CountElements(const game::XMLNode& node) {
    std::size_t count = 0;
    for (const game::XMLNode::Entry& entry : node.entries())
        if (const game::XMLNodeList* list = entry.value.list())
            for (const game::XMLNode& child : *list)
                count += 1 + CountElements(child);
    return count;
}

std::size_t CountElements(const pugi::xml_node& node) {
    std::size_t count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            count += 1 + CountElements(child);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    pugi::set_memory_management_functions(bench::allocation::Allocate, bench::allocation::Free);
    bench::BenchProgram program(argc, argv);
    for (const Document& document : Documents()) {
        for (const MemoryPolicy& policy : kPolicies) {
            benchmark::RegisterBenchmark(Name("GameXMLParser", document, policy).c_str(),
                                         BM_Parse<GameParser>, &document, &policy)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(Name("Pugixml", document, policy).c_str(),
                                         BM_Parse<Pugixml>, &document, &policy)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(Name("Tinyxml2", document, policy).c_str(),
                                         BM_Parse<Tinyxml2>, &document, &policy)
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (!program.Run())
        return 1;

    for (const Document& document : Documents()) {
        for (const MemoryPolicy& policy : kPolicies) {
            const std::string ours = Name("GameXMLParser", document, policy);
            const std::string pugi = Name("Pugixml", document, policy);
            const std::string tiny = Name("Tinyxml2", document, policy);
            const auto seconds = program.results().RealSeconds(ours);
            if (!seconds)
                continue;
            const double megabytes = static_cast<double>(document.text.size()) / kMiB;
            program.Printf("%s, %.1f MiB, %s: game parser %.0f MiB/s\n", document.label, megabytes,
                           policy.id, megabytes / *seconds);
            program.Ratio("  time / pugixml", ours, pugi, 1.5);
            program.Ratio("  time / tinyxml2", ours, tiny, 1.0);
            if (!policy.reuse)
                continue;  // the peaks do not depend on the policy
            const auto ourPeak = program.results().Counter(ours, "peak_MiB");
            const auto pugiPeak = program.results().Counter(pugi, "peak_MiB");
            const auto tinyPeak = program.results().Counter(tiny, "peak_MiB");
            if (ourPeak && pugiPeak && *pugiPeak > 0) {
                const double ratio = *ourPeak / *pugiPeak;
                if (ratio > 1.5)
                    program.Missed();
                program.Printf("  peak memory %.1f MiB / pugixml %.1f MiB: %.2f (goal <= 1.50%s)\n",
                               *ourPeak, *pugiPeak, ratio, ratio > 1.5 ? ", MISSED" : "");
            }
            if (ourPeak && tinyPeak && *tinyPeak > 0)
                program.Printf("  peak memory / tinyxml2 %.1f MiB: %.2f\n", *tinyPeak,
                               *ourPeak / *tinyPeak);
        }
    }

    // The same elements in both trees, or the comparison would not be fair.
    for (const Document& document : Documents()) {
        pugi::xml_document peer;
        peer.load_buffer(document.text.data(), document.text.size());
        const game::XMLParseResult ours = game::XMLParser::TryParse(document.text);
        const std::size_t a = CountElements(ours.root);
        const std::size_t b = CountElements(peer);
        if (a != b) {
            program.Printf("%s: the game parser sees %zu elements, pugixml %zu\n", document.label,
                           a, b);
            program.Missed();
        }
    }
    return program.ExitStatus();
}

/*
 * Builds XML documents of a requested size from fixed word and text lists, with the loop index as
 * the only source of variation, so the same size gives the same bytes. Each generator appends
 * whole entries until the document reaches its target and then closes the open elements, so the
 * result ends somewhat above the target. The language file and the large document share one string
 * table routine.
 */
#include "XMLDocuments.h"

#include <cstdio>
#include <iterator>

namespace bench::xml_documents {

namespace {

// These go into the documents unescaped, so they must not contain < or &.
constexpr const char* kTexts[] = {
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

constexpr const char* kWords[] = {"archive", "image",  "audio", "video",   "text",  "font",
                                  "model",   "script", "table", "drawing", "sheet", "package"};
constexpr const char* kLanguages[] = {"de", "fr", "es", "it", "ja", "ru", "pt", "nl"};

// targetBytes is the size of the whole document, including what doc already holds, not the amount
// to add. A document already at the target gets no entries.
void AppendStringTable(std::string& doc, std::size_t targetBytes, const char* indent) {
    char key[32];
    for (std::size_t i = 0; doc.size() < targetBytes; ++i) {
        std::snprintf(key, sizeof key, "TEXT_%06zu", i);
        doc += indent;
        doc += "<element sid=\"";
        doc += key;
        doc += "\">";
        doc += kTexts[i % std::size(kTexts)];
        // Every third entry joins two texts. Entry 3 takes texts 3 and (3 * 7 + 3) % 10 = 4; with
        // ten texts the two indices never coincide.
        if (i % 3 == 0) {
            doc += ' ';
            doc += kTexts[(i * 7 + 3) % std::size(kTexts)];
        }
        doc += "</element>\n";
    }
}

// Wraps around the twelve words, so an index of 13 gives "image".
std::string Word(std::size_t i) {
    return kWords[i % std::size(kWords)];
}

}  // namespace

std::string LanguageFile(std::size_t targetBytes) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    doc += "<!-- generated string table for the parser benchmark -->\n<root>\n";
    AppendStringTable(doc, targetBytes, "  ");
    doc += "</root>\n";
    return doc;
}

std::string ElementDense(std::size_t targetBytes) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalogue version=\"2\">\n";
    // snprintf cuts off what does not fit, which would lose closing quotes and tags, so a
    // formatted piece must stay below 256 bytes.
    char line[256];
    for (std::size_t i = 0; doc.size() < targetBytes; ++i) {
        const std::string kind = Word(i);
        // The entry number keeps type names distinct although the words repeat: entry 1 becomes
        // "image/x-model-1".
        const std::string sub = Word(i * 5 + 1) + "-" + std::to_string(i);
        std::snprintf(line, sizeof line, "  <type name=\"%s/x-%s\" weight=\"%zu\">\n", kind.c_str(),
                      sub.c_str(), i % 100);
        doc += line;
        std::snprintf(line, sizeof line, "    <comment>%s %s file</comment>\n", kind.c_str(),
                      sub.c_str());
        doc += line;
        // Adds zero to two translated comments; entry 1 gets one, in "fr".
        for (std::size_t l = 0; l < i % 3; ++l) {
            std::snprintf(line, sizeof line, "    <comment lang=\"%s\">%s %s</comment>\n",
                          kLanguages[(i + l) % std::size(kLanguages)], sub.c_str(), kind.c_str());
            doc += line;
        }
        std::snprintf(line, sizeof line, "    <parent type=\"%s/x-%s\" />\n", kind.c_str(),
                      Word(i + 3).c_str());
        doc += line;
        // One to three patterns, with weights from 50 in steps of 10. The glob takes the first
        // three letters of sub and the pattern number, so entry 1 gets "*.mod0" and "*.mod1".
        for (std::size_t g = 0; g < 1 + i % 3; ++g) {
            std::snprintf(
                line, sizeof line,
                "    <pattern glob=\"*.%.3s%zu\" weight=\"%zu\" case-sensitive=\"%s\" />\n",
                sub.c_str(), g, 50 + g * 10, g % 2 ? "true" : "false");
            doc += line;
        }
        if (i % 4 == 0) {
            std::snprintf(line, sizeof line, "    <alias type=\"application/x-%s\" />\n",
                          sub.c_str());
            doc += line;
        }
        // Priorities run from 40 to 79 and offsets from 0 to 15; the value is the first four
        // characters of sub.
        std::snprintf(line, sizeof line,
                      "    <magic priority=\"%zu\"><match type=\"string\" offset=\"%zu\" "
                      "value=\"%.4s\" /></magic>\n",
                      40 + i % 40, i % 16, sub.c_str());
        doc += line;
        doc += "  </type>\n";
    }
    doc += "</catalogue>\n";
    return doc;
}

std::string Large(std::size_t targetBytes) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<bom serial=\"3e671687\" version=\"1\">\n  <components>\n";
    char line[256];
    // Records fill the first half and the string table the rest: a 10 MiB target switches over at
    // about 5 MiB.
    const std::size_t recordsUntil = targetBytes / 2;
    for (std::size_t i = 0; doc.size() < recordsUntil; ++i) {
        // Dividing by 7 makes the second word change more slowly than the first: record 15 is
        // "video-audio15".
        const std::string name = Word(i) + "-" + Word(i / 7) + std::to_string(i);
        std::snprintf(line, sizeof line,
                      "    <component type=\"library\" ref=\"pkg:%s@%zu.%zu\">\n", name.c_str(),
                      i % 9, i % 31);
        doc += line;
        std::snprintf(line, sizeof line,
                      "      <name>%s</name>\n      <version>%zu.%zu.%zu</version>\n", name.c_str(),
                      i % 9, i % 31, i % 5);
        doc += line;
        // The hash is filler computed from the index, two numbers zero-padded to 16 hex digits
        // each, so its length stays the same from record to record.
        std::snprintf(line, sizeof line,
                      "      <hashes>\n        <hash alg=\"SHA-256\">%016zx%016zx</hash>\n"
                      "      </hashes>\n",
                      i * 2654435761u, i ^ 0x5bd1e995u);
        doc += line;
        std::snprintf(line, sizeof line,
                      "      <licenses>\n        <license><id>%s</id></license>\n"
                      "      </licenses>\n",
                      i % 3 == 0 ? "MIT" : (i % 3 == 1 ? "BSD-3-Clause" : "Apache-2.0"));
        doc += line;
        doc += "      <properties>\n";
        // Two to four properties. The first one's value is always "image", because i * 0 + 1 is 1
        // whatever the record.
        for (std::size_t p = 0; p < 2 + i % 3; ++p) {
            std::snprintf(line, sizeof line, "        <property name=\"%s:%zu\" value=\"%s\" />\n",
                          Word(i + p).c_str(), p, Word(i * p + 1).c_str());
            doc += line;
        }
        doc += "      </properties>\n    </component>\n";
    }
    doc += "  </components>\n  <strings>\n";
    // Passes the full target, not half, since the routine counts the records already in doc.
    AppendStringTable(doc, targetBytes, "    ");
    doc += "  </strings>\n</bom>\n";
    return doc;
}

}  // namespace bench::xml_documents

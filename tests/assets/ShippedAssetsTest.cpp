// The shipped data and the files it names: every picture, sound, song, model and template a data
// file points to is there and is a file of its kind, and every animation set the game asks the
// puppy for is on the puppy with clips its model holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/TestSupport.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Parsing runs with exceptions off, so a file that cannot be read and a file with broken syntax
// both come back as a discarded value. A caller that has to tell that from real data asks
// is_discarded() first.
json ReadJson(const fs::path& file) {
    const engine::ReadResult bytes = engine::files::ReadAll(file);
    if (!bytes)
        return json::value_t::discarded;
    return json::parse(bytes.data, nullptr, false);
}

std::string Lower(std::string s) {
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EndsWith(std::string_view s, std::string_view end) {
    // The length test comes first: without it the unsigned subtraction would wrap round for a
    // string shorter than the ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Calls `visit(keyPath, key, value)` for every string below `node`; keyPath is a JSON pointer.
template <class Visit>
void WalkStrings(const json& node, const std::string& path, const std::string& key, Visit& visit) {
    if (node.is_object()) {
        for (const auto& [k, v] : node.items())
            WalkStrings(v, path + "/" + k, k, visit);
    } else if (node.is_array()) {
        // Elements of an array get the key of the array itself, since they have none of their own.
        // For {"sounds": ["a.wav"]} the visitor is called with path "/sounds/0" and key "sounds",
        // so visitors that select by key also catch lists.
        for (std::size_t i = 0; i < node.size(); ++i)
            WalkStrings(node[i], path + "/" + std::to_string(i), key, visit);
    } else if (node.is_string()) {
        visit(path, key, node.get<std::string>());
    }
}

std::vector<fs::path> DataFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::AssetsDir()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the failures come out in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& file) {
    // generic_string() writes forward slashes on every platform, so messages look like the paths
    // in the data.
    return fs::relative(file, testing_support::AssetsDir()).generic_string();
}

TEST(ShippedData, EveryFileItNamesIsThereAndOfItsKind) {
    struct Kind {
        const char* extension;
        std::string_view magic;  // the file's first bytes; empty: any
    };
    // A kind with an empty magic passes the comparison of first bytes for any content, so for
    // those files only presence and a size above zero are checked. The PNG entry gives its length
    // by hand: its four bytes are 0x89 and the letters PNG.
    const Kind kinds[] = {
        {".png", std::string_view("\x89PNG", 4)},
        {".wav", "RIFF"},
        {".ogg", "OggS"},
        {".glb", "glTF"},
        {".json", ""},
        {".ttf", ""},
        {".xml", ""},
    };
    // What the walk must come across, so that a moved folder or a renamed field cannot leave
    // a kind of reference unchecked.
    struct Expected {
        const char* what;
        const char* prefix;
        int atLeast;
    };
    // The prefixes may overlap, and a value counts for each one it starts with:
    // "audio/music/disco/x.ogg" raises both the room music and the disco songs. The numbers are
    // lower bounds, so adding data does not break the test.
    const Expected expected[] = {
        {"catalogue pictures", "textures/items/", 50},
        {"help pictures", "textures/help/", 9},
        {"HUD pictures", "textures/hud/", 20},
        {"map pictures", "textures/map/", 8},
        {"interface sounds", "audio/ui/", 10},
        {"effect sounds", "audio/sfx/", 10},
        {"the puppy's voice", "audio/dog/", 10},
        {"room music", "audio/music/", 6},
        {"disco songs", "audio/music/disco/", 3},
        {"models", "models/", 10},
        {"templates", "templates/", 10},
    };
    std::map<std::string, int> seen;
    // Problems are gathered and reported after the walk, so one run shows all of them instead of
    // stopping at the first.
    std::vector<std::string> problems;
    const fs::path root = testing_support::AssetsDir();
    for (const fs::path& file : DataFiles()) {
        const json data = ReadJson(file);
        if (data.is_discarded()) {
            problems.push_back(Relative(file) + ": not readable JSON");
            continue;
        }
        auto visit = [&](const std::string& where, const std::string&, const std::string& value) {
            const std::string lower = Lower(value);
            const Kind* kind = nullptr;
            for (const Kind& k : kinds)
                if (EndsWith(lower, k.extension))
                    kind = &k;
            // A string is taken for a file reference only if it has a known ending and a slash.
            // Bare file names and other text are passed over. The ending is compared in lower
            // case, but the path is opened exactly as the data spells it.
            if (!kind || value.find('/') == std::string::npos)
                return;
            // rfind with start position 0 can match only at the beginning, which makes it a
            // starts-with test. The count goes up before the file is read, so a missing file is
            // reported once as missing and does not also lower the count.
            for (const Expected& e : expected)
                if (value.rfind(e.prefix, 0) == 0)
                    ++seen[e.prefix];
            const std::string named = Relative(file) + " " + where + " names '" + value + "'";
            const engine::ReadResult bytes = engine::files::ReadAll(root / value);
            // The order gives the most exact message: missing, then empty, then wrong kind. A file
            // shorter than its magic compares unequal and so is reported as the wrong kind.
            if (!bytes)
                problems.push_back(named + ", which is missing");
            else if (bytes.data.empty())
                problems.push_back(named + ", which is empty");
            else if (bytes.data.compare(0, kind->magic.size(), kind->magic) != 0)
                problems.push_back(named + ", which is not a " + kind->extension + " file");
        };
        WalkStrings(data, "", "", visit);
    }
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    // Indexing the map creates a zero for a prefix that was never met, so a kind of reference that
    // vanished from the data fails here with 0.
    for (const Expected& e : expected)
        EXPECT_GE(seen[e.prefix], e.atLeast) << e.what << " (" << e.prefix << ")";
}

TEST(ShippedData, EveryCatalogueItemHasItsPictureAndEverySongItemItsSong) {
    const fs::path root = testing_support::AssetsDir();
    const json catalogue = ReadJson(root / "catalog/items/catalog.json");
    const json disco = ReadJson(root / "templates/minigames/disco.json");
    ASSERT_FALSE(catalogue.is_discarded());
    ASSERT_FALSE(disco.is_discarded());
    std::set<std::string> songs;
    // Collects the ids that start with "song_" at any depth of the disco template; these are the
    // names a catalogue item may use in its songName.
    auto collectSongs = [&](const std::string&, const std::string& key, const std::string& value) {
        if (key == "id" && value.rfind("song_", 0) == 0)
            songs.insert(value);
    };
    WalkStrings(disco, "", "", collectSongs);
    EXPECT_GE(songs.size(), 3u);

    int items = 0;
    // Takes the lists of the first component only. at() throws when the layout differs, which
    // GoogleTest turns into a failure of this test.
    for (const auto& [list, entries] : catalogue.at("components").at(0).items()) {
        // The component also may hold plain fields beside its item lists; they are no items and
        // must not be counted.
        if (!entries.is_array())
            continue;
        for (const json& item : entries) {
            ++items;
            const std::string id = item.value("id", "");
            const std::string sprite = item.value("sprite", "");
            EXPECT_FALSE(sprite.empty()) << list << " " << id << " has no picture";
            // An item without a picture was already reported by the check before, so the empty
            // case passes here and gives one failure, not two.
            EXPECT_TRUE(sprite.empty() || engine::files::Exists(root / sprite)) << id;
            // The song is optional, but an item that has the field must name a collected id. An
            // empty songName fails too, because each id in the set starts with "song_".
            if (item.contains("songName")) {
                EXPECT_TRUE(songs.count(item.value("songName", ""))) << id << " plays no song";
            }
        }
    }
    // Without a lower bound the test would pass on empty lists, as the loop body would never run.
    EXPECT_GE(items, 50);
}

// The names of the animations a model file holds (from its JSON chunk).
std::set<std::string> ModelClips(const fs::path& glb) {
    const engine::ReadResult bytes = engine::files::ReadAll(glb);
    std::set<std::string> names;
    // A binary glTF file has a 12-byte header, then the first chunk's 4-byte length and 4-byte
    // type, so the JSON text starts at byte 20. Every failure in this function returns an empty
    // set, which the caller's minimum count then catches.
    if (!bytes || bytes.data.size() < 20)
        return names;
    std::uint32_t length = 0;
    // Copying the bytes avoids an unaligned read. The format stores the length in little-endian
    // order, so the plain copy relies on a little-endian machine.
    std::memcpy(&length, bytes.data.data() + 12, sizeof length);
    // The length is widened before the addition, so that a value near the 32-bit limit does not
    // wrap to a small sum where size_t has 64 bits.
    if (bytes.data.size() < 20 + std::size_t{length})
        return names;
    const json model = json::parse(bytes.data.substr(20, length), nullptr, false);
    if (model.is_discarded())
        return names;
    // A model without animations gives an empty set; an animation without a name adds an empty
    // string.
    for (const json& a : model.value("animations", json::array()))
        names.insert(a.value("name", ""));
    return names;
}

// Searches depth first, testing an object before its children, and returns the first match or
// nullptr. The pointer leads into the document passed in, so that document must outlive it; never
// pass a temporary.
const json* FindComponent(const json& node, std::string_view type) {
    if (node.is_object()) {
        if (node.value("type", "") == type)
            return &node;
        for (const auto& [k, v] : node.items())
            if (const json* found = FindComponent(v, type))
                return found;
    } else if (node.is_array()) {
        for (const json& v : node)
            if (const json* found = FindComponent(v, type))
                return found;
    }
    return nullptr;
}

// Three collections are compared: the clips in the model file, the sets in the puppy's
// AnimationQueue, and the sets that code and data ask for. Asked sets must be among the puppy's
// sets, and the clips of those sets among the model's clips.
TEST(PuppyClips, EverySetTheGameAsksForIsOnThePuppyWithItsClipsAndSounds) {
    const fs::path root = testing_support::AssetsDir();
    const std::set<std::string> modelClips = ModelClips(root / "models/dog/puppy.glb");
    ASSERT_GE(modelClips.size(), 40u);
    const json clipSettings = ReadJson(root / "models/dog/puppy.clips.json");
    ASSERT_FALSE(clipSettings.is_discarded());
    const json puppy = ReadJson(root / "templates/dog/puppy01.json");
    // The result points into `puppy`, which therefore has to stay alive and unchanged while the
    // queue is read.
    const json* queue = FindComponent(puppy, "AnimationQueue");
    ASSERT_NE(queue, nullptr);

    // Each set of the puppy plays clips of its model (the edit version where there is one).
    std::set<std::string> sets;
    for (const json& set : queue->at("anims")) {
        const std::string id = set.value("identifier", "");
        sets.insert(id);
        for (const json& a : set.value("anims", json::array())) {
            const std::string clip = a.value("animName", "");
            // Either name will do: a set that plays "bark" passes if the model holds "bark" or
            // "edit_bark".
            EXPECT_TRUE(modelClips.count(clip) || modelClips.count("edit_" + clip))
                << "set " << id << " plays '" << clip << "', which the model lacks";
        }
    }

    // The sets the game's code asks for by name ...
    std::map<std::string, std::string> asked = {
        {"idle", "the game"},
        {"bark", "the care room"},
        {"get_gift", "the gift"},
        {"sleep_in", "the bedroom"},
        {"sleep_loop", "the bedroom"},
        {"sleep_out", "the bedroom"},
        {"dance_idle", "the disco"},
        {"trampolin_up", "the trampoline"},
        {"trampolin_down", "the trampoline"},
        {"trampolin_up2down", "the trampoline"},
        {"trampolin_down2up", "the trampoline"},
    };
    // ... and those the data names: minigame and item fields ending in "Ani" or "Animation",
    // a symbol's "animation", a stroke stage's "animationLoop", a swipe action's "animName".
    const std::regex animationField("(.*Ani|.*Animation|animation|animationLoop|animName)");
    for (const char* folder : {"templates/minigames", "catalog"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            // An unreadable file adds nothing here, since a discarded value has no strings and no
            // components. The first ShippedData test is the one that reports it.
            const json data = ReadJson(entry.path());
            auto visit = [&](const std::string& where, const std::string& key,
                             const std::string& value) {
                // regex_match needs the whole key to fit, with case: "winAni" is taken,
                // "animations" is not. emplace keeps the first asker of a set, so a name already
                // listed above stays credited to the code.
                if (!value.empty() && std::regex_match(key, animationField))
                    asked.emplace(value, Relative(entry.path()) + " " + where);
            };
            WalkStrings(data, "", "", visit);
            // Trick sets are named by number and appear in no string field, so their names are
            // built here. They count from 1 up to and including numAvailableTricks: a value of 3
            // asks for trampolin_1, trampolin_2 and trampolin_3.
            if (const json* trampoline = FindComponent(data, "MinigameTrampolin"))
                for (int trick = 1; trick <= trampoline->value("numAvailableTricks", 0); ++trick)
                    asked.emplace("trampolin_" + std::to_string(trick), "a trampoline trick");
        }
    // Eleven sets are listed by hand above, so at least nineteen more have to come from the data.
    // This fails if the field names change and the pattern stops finding them.
    EXPECT_GE(asked.size(), 30u);
    for (const auto& [set, who] : asked)
        EXPECT_TRUE(sets.count(set))
            << who << " asks for the set '" << set << "', which the puppy lacks";

    // Every clip's settings name a clip of the model, and every sound event a sound file.
    int sounds = 0;
    // The settings must use the model's exact clip name; the "edit_" alternative allowed for the
    // sets does not apply here.
    for (const auto& [clip, settings] : clipSettings.at("clips").items()) {
        EXPECT_TRUE(modelClips.count(clip)) << "settings for '" << clip << "', not in the model";
        for (const json& e : settings.value("events", json::array())) {
            if (e.value("function", "") != "OnPlaySound")
                continue;
            ++sounds;
            // For this event the "object" field holds the sound's path below the assets folder. A
            // missing field reads as an empty name and fails.
            const std::string file = e.value("object", "");
            EXPECT_TRUE(!file.empty() && engine::files::Exists(root / file))
                << clip << " plays '" << file << "', which is missing";
        }
    }
    EXPECT_GE(sounds, 20);
}

TEST(PuppyClips, EveryEffectAClipStartsIsOneTheGameCanMake) {
    const fs::path root = testing_support::AssetsDir();
    const json global = ReadJson(root / "templates/global.json");
    std::set<std::string> effects;
    // The key may hold one file or a list, because the walk hands list elements the key of their
    // list. Each file is opened for its "name", since clips refer to effects by that name and not
    // by path. An unreadable template makes value() throw, which fails the test.
    auto listed = [&](const std::string&, const std::string& key, const std::string& file) {
        if (key == "templatesParticleEffect")
            effects.insert(ReadJson(root / file).value("name", ""));
    };
    WalkStrings(global, "", "", listed);
    ASSERT_GE(effects.size(), 4u);

    // The model's clip settings and the clips kept as files of their own.
    std::vector<fs::path> clips = {root / "models/dog/puppy.clips.json"};
    for (const auto& entry : fs::recursive_directory_iterator(root / "animations"))
        if (entry.path().extension() == ".json")
            clips.push_back(entry.path());
    int started = 0;
    for (const fs::path& file : clips) {
        const json data = ReadJson(file);
        ASSERT_FALSE(data.is_discarded()) << Relative(file);
        // The tree is walked with a stack of pointers into `data` instead of WalkStrings, because
        // an event is recognised by one field and named by another, so the whole object is needed
        // at once.
        std::vector<const json*> open = {&data};
        while (!open.empty()) {
            const json* node = open.back();
            open.pop_back();
            // The is_object() test must come first: value() throws on any other type.
            if (node->is_object() && node->value("function", "") == "StartParticleEffect") {
                ++started;
                const std::string name = node->value("string", "");
                EXPECT_TRUE(effects.count(name)) << Relative(file) << " starts the effect '" << name
                                                 << "', which global.json's effect list lacks";
            }
            // Only objects and arrays have children to visit. Iterating over an object yields its
            // values, so events are found at any depth.
            if (node->is_structured())
                for (const json& child : *node)
                    open.push_back(&child);
        }
    }
    // Guards against passing with nothing checked, for instance after a rename of the event
    // function.
    EXPECT_GE(started, 10);
}

}  // namespace

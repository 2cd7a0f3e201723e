/*
 * Checks that game data can only name files inside the data folder, from the path functions up to
 * the fields of a loaded component. The first tests call the path and file functions directly. The
 * last one loads objects from JSON and checks that a refused path is logged with the document and
 * field that named it, while the object itself is still made.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DataPaths.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Game data naming files: a template and a picture.
class PathHolder : public Component {
    ENGINE_COMPONENT(PathHolder)
  public:
    // Both kinds of field are checked while the object loads, so a bad path shows up then and not
    // at first use.
    TemplateRef logic;
    AssetPath picture;
    template <class V>
    void Fields(V& v) {
        v("logic", logic);
        v("picture", picture);
    }
};

struct DataPaths : ::testing::Test {
    TempDir data;
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((data.path() / rel).parent_path());
        std::ofstream(data.path() / rel) << text;
    }
};

TEST_F(DataPaths, PathsOutOfTheDataFolderAreRefusedBeforeAnythingIsOpened) {
    TempDir outside;
    std::ofstream(outside.path() / "secret.json") << R"({"name": "secret"})";
    // The link lies inside the data folder but leads out of it, so comparing the path's text alone
    // would let it through.
    std::filesystem::create_symlink(outside.path() / "secret.json", data.path() / "link.json");
    Write("templates/ok.json", R"({"name": "ok"})");
    // An absolute path, a climb out from the start, a climb hidden behind a real folder and a link
    // each leave the folder in a different way.
    for (const char* path :
         {"/dev/zero", "../../../../etc/passwd", "templates/../../x.json", "link.json", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ResolveDataPath(data.path(), path));
        auto read = files::ReadDataFile(data.path(), path);
        ASSERT_FALSE(read);
        // The message must give away neither the content of the outside file nor the name the link
        // leads to.
        EXPECT_EQ(read.error().message.find("secret"), std::string::npos);
    }
    // A dot segment that stays inside the folder is fine, so the check goes by where a path ends
    // up.
    EXPECT_TRUE(files::ReadDataFile(data.path(), "templates/./ok.json"));
}

TEST_F(DataPaths, OnlyRegularFilesWithinTheSizeLimitAreRead) {
    // A device such as this one never ends, so it has to be refused by its kind before reading
    // starts.
    EXPECT_NE(files::ReadAll("/dev/zero").error.find("not a regular file"), std::string::npos);
    EXPECT_NE(files::ReadAll(data.path()).error.find("is a folder"), std::string::npos);
    // 3 << 20 bytes are 3 MiB, over the limit of 2 MiB passed below but within the default limit
    // used at the end of the test.
    Write("big.bin", std::string(3 << 20, 'x'));
    const ReadResult big = files::ReadAll(data.path() / "big.bin", std::size_t{2} << 20);
    EXPECT_FALSE(big);
    EXPECT_NE(big.error.find("larger than 2 MiB"), std::string::npos) << big.error;
    // A refused file hands over no partial data.
    EXPECT_TRUE(big.data.empty());
    EXPECT_TRUE(files::ReadAll(data.path() / "big.bin"));
}

TEST_F(DataPaths, AFieldNamingAFileOutsideIsAnErrorNamingTheField) {
    Write("templates/ok.json", R"({"name": "ok"})");
    // The field only needs the file to exist; its bytes are not decoded here, so plain text will
    // do.
    Write("pictures/a.png", "not really a picture");
    EngineConfig config;
    config.dataDir = data.path();
    testing_support::TestEngine t(config);
    t.engine().components().Register<PathHolder>();
    struct Case {
        const char* field;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"logic", "/dev/zero", "/components/0/logic: '/dev/zero' is not a file below"},
        {"logic", "../../../../etc/passwd", "/components/0/logic: '../../../../etc/passwd' is not"},
        {"logic", "templates", "/components/0/logic: 'templates' is not a regular file"},
        {"picture", "/etc/passwd", "/components/0/picture: '/etc/passwd' is not a file below"},
        {"picture", "pictures/none.png", "/components/0/picture: missing file 'pictures/none.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new capture for each case, so an error from an earlier case cannot satisfy this one.
        ScopedLogCapture log;
        // For the first case this makes a component {"type": "PathHolder", "logic": "/dev/zero"};
        // the other field is left out and stays empty.
        const std::string json =
            std::string(R"({"name": "o", "components": [{"type": "PathHolder", ")") + c.field +
            R"(": ")" + c.value + R"("}]})";
        SceneObject* o = t.engine().loader().InstantiateText(json, "global.json");
        ASSERT_TRUE(o);
        EXPECT_TRUE(log.Contains(std::string("global.json: ") + c.reason, LogLevel::Error))
            << (log.Lines().empty() ? "(nothing logged)" : log.Lines().front().text);
        auto* holder = o->GetComponent<PathHolder>();
        // Both must be empty: one was refused and the other never set.
        EXPECT_TRUE(holder->logic.empty() && holder->picture.empty()) << "the bad path is not kept";
    }
    ScopedLogCapture log;
    SceneObject* good = t.engine().loader().InstantiateText(
        R"({"name": "o", "components": [{"type": "PathHolder", "logic": "templates/ok.json",
            "picture": "pictures/a.png"}]})",
        "global.json");
    ASSERT_TRUE(good);
    // Good paths must load without a single log line, which shows that the errors above came from
    // the bad values.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(good->GetComponent<PathHolder>()->logic.path, "templates/ok.json");
}

}  // namespace

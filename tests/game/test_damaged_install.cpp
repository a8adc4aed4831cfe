// The game over a damaged copy of its assets: a missing or broken scene, picture
// or sound of the start-up, the menu or the play scenes still ends in a menu whose
// play button leads to a family, with a log line naming what was wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "TestGame.h"
#include "catalogue/CharacterSets.h"
#include "catalogue/GameState.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// A copy of the built assets made of links to the real files, so a test can
// break one file without touching the others.
class DamagedAssets {
  public:
    DamagedAssets() {
        const fs::path from = FF_ASSET_DIR;
        fs::create_directories(Root());
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path to = Root() / fs::relative(entry.path(), from);
            if (entry.is_directory())
                fs::create_directories(to);
            else
                fs::create_symlink(entry.path(), to);
        }
    }
    fs::path Root() const { return dir.Path() / "assets"; }
    void Remove(const std::string& file) { fs::remove(Root() / file); }
    void Replace(const std::string& file, const std::string& bytes) {
        Remove(file);
        std::ofstream(Root() / file, std::ios::binary) << bytes;
    }

  private:
    test::ScratchDir dir;
};

// The signature and header chunk of a PNG of the given size, and nothing after.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

// The RIFF header and lossless chunk header of a WebP of the given size, and nothing after.
std::string WebpHeader(std::uint32_t width, std::uint32_t height) {
    auto little = [](std::string& bytes, std::uint32_t v) {
        for (int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    std::string bytes = "RIFF";
    little(bytes, 4 + 8 + 5);
    bytes += "WEBPVP8L";
    little(bytes, 5);
    bytes.push_back('\x2f');
    // 14 bits each of width and height less one, then the alpha bit and a zero version.
    little(bytes, ((width - 1) & 0x3fff) | (((height - 1) & 0x3fff) << 14) | (1u << 28));
    return bytes;
}

// The first half of a built file, as a copy stopped part way leaves it.
std::string FirstHalfOf(const std::string& file) {
    std::ifstream in(fs::path(FF_ASSET_DIR) / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.substr(0, bytes.size() / 2);
}

struct Damage {
    const char* what;
    std::function<void(DamagedAssets&)> apply;
    const char* menu;    // the scene the game comes to rest in
    const char* logged;  // a part of the log line about it
};

// The pictures of one character set the frame shows, at least half opaque.
std::set<std::string> SetPicturesShown(const Runtime& runtime, std::string& family) {
    std::set<std::string> shown;
    for (const DrawItem& item : runtime.DrawItems()) {
        if (item.kind != DrawItem::Kind::Picture || item.tint.a < 0.5f) continue;
        const std::string& name = item.picture->name;
        if (name.rfind("sets/", 0) != 0) continue;
        const std::string set = name.substr(5, name.find('/', 5) - 5);
        if (family.empty()) family = set;
        EXPECT_EQ(set, family) << "two sets on the screen at once";
        shown.insert(name);
    }
    return shown;
}

// Game seconds at which a frame of the play scene is drawn, reading the pictures it shows.
constexpr double kPlayDrawn = 9.0;

// Taps the menu's play button and waits until the play scene shows the five members of
// one family (or their shadows, which a child is asked to match them to).
void PlayShowsAFamily(GameSession& session) {
    Runtime& runtime = session.GetRuntime();
    auto button = runtime.Find("PlayButton");
    ASSERT_TRUE(button);
    const ScreenRect r = button->Get<UiElement>()->Rect();
    const glm::vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    runtime.QueueInput({InputEvent::Kind::Down, 1, at});
    session.Step();
    runtime.QueueInput({InputEvent::Kind::Up, 1, at});
    session.Step();
    session.Step();
    const std::set<std::string> plays{"scene2", "scene3", "eggFallGame"};
    const std::string scene = runtime.ActiveSceneName();
    ASSERT_TRUE(plays.count(scene)) << scene;
    std::string family;
    const double end = runtime.Time() + 10.0;
    while (SetPicturesShown(runtime, family).size() < 5 && runtime.Time() < end) session.Step();
    EXPECT_GE(SetPicturesShown(runtime, family).size(), 5u) << scene << " shows no family";
    // On to the drawn frame by which the hand and the buttons are in place too.
    while (runtime.Time() < kPlayDrawn) session.Step();
    EXPECT_EQ(runtime.ActiveSceneName(), scene);
}

TEST(DamagedInstall, StartUpStillReachesAMenuThatPlays) {
    const std::string header = std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
    const std::vector<Damage> cases = {
        {"menu scene missing", [](DamagedAssets& a) { a.Remove("scenes/menu.json"); },
         "fallbackMenu", "menu.json does not exist"},
        {"menu scene not JSON", [](DamagedAssets& a) { a.Replace("scenes/menu.json", "{oops"); },
         "fallbackMenu", "not valid JSON"},
        {"menu scene cut short",
         [](DamagedAssets& a) { a.Replace("scenes/menu.json", FirstHalfOf("scenes/menu.json")); },
         "fallbackMenu", "menu.json: not valid JSON"},
        {"menu scene a folder",
         [](DamagedAssets& a) {
             a.Remove("scenes/menu.json");
             fs::create_directory(a.Root() / "scenes" / "menu.json");
         },
         "fallbackMenu", "not a regular file"},
        {"first scene missing", [](DamagedAssets& a) { a.Remove("scenes/start.json"); }, "menu",
         "start.json does not exist"},
        {"first scene cut short",
         [](DamagedAssets& a) { a.Replace("scenes/start.json", FirstHalfOf("scenes/start.json")); },
         "menu", "start.json: not valid JSON"},
        {"start-up scene missing",
         [](DamagedAssets& a) { a.Remove("scenes/InitializingScene.json"); }, "menu",
         "InitializingScene.json does not exist"},
        {"start-up scene cut short",
         [](DamagedAssets& a) {
             a.Replace("scenes/InitializingScene.json",
                       FirstHalfOf("scenes/InitializingScene.json"));
         },
         "menu", "InitializingScene.json: not valid JSON"},
        {"start-up scene a few garbage bytes",
         [](DamagedAssets& a) {
             a.Replace("scenes/InitializingScene.json", std::string("\x01\xfe\0zz", 5));
         },
         "menu", "InitializingScene.json: not valid JSON"},
        {"start-up scene wrapped in an array",
         [](DamagedAssets& a) {
             const fs::path file = fs::path(FF_ASSET_DIR) / "scenes/InitializingScene.json";
             const nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
             a.Replace("scenes/InitializingScene.json", nlohmann::json::array({scene}).dump());
         },
         "menu", "InitializingScene.json: a scene file holds"},
        {"start-up and menu scenes missing",
         [](DamagedAssets& a) {
             a.Remove("scenes/InitializingScene.json");
             a.Remove("scenes/menu.json");
         },
         "fallbackMenu", "menu.json does not exist"},
        {"a play scene missing", [](DamagedAssets& a) { a.Remove("scenes/scene2.json"); }, "menu",
         ""},
        {"menu background missing",
         [](DamagedAssets& a) { a.Remove("pictures/menu/background.webp"); }, "menu",
         "menu/background.webp"},
        {"a set's picture missing",
         [](DamagedAssets& a) { a.Remove("pictures/sets/ICset5/dad.webp"); }, "menu",
         "sets/ICset5/dad.webp"},
        {"the title cut short after its header",
         [](DamagedAssets& a) {
             a.Replace("pictures/menu/title.webp", PngHeader(660, 162) + "\x00\x01");
         },
         "menu", "menu/title.webp"},
        {"the background claiming 16384 x 16384 pixels",
         [](DamagedAssets& a) {
             a.Replace("pictures/menu/background.webp", PngHeader(16384, 16384));
         },
         "menu", "larger than 8192 pixels"},
        {"the background a WebP claiming 16384 x 16384 pixels",
         [](DamagedAssets& a) {
             a.Replace("pictures/menu/background.webp", WebpHeader(16384, 16384));
         },
         "menu", "larger than 8192 pixels"},
        {"the title a WebP header only",
         [](DamagedAssets& a) { a.Replace("pictures/menu/title.webp", WebpHeader(660, 162)); },
         "menu", "menu/title.webp"},
        {"the play scenes' hand cut short",
         [](DamagedAssets& a) {
             a.Replace("pictures/play/hand.webp", FirstHalfOf("pictures/play/hand.webp"));
         },
         "menu", "play/hand.webp"},
        {"the play scenes' home button missing",
         [](DamagedAssets& a) { a.Remove("pictures/ui/home_button.webp"); }, "menu",
         "ui/home_button.webp"},
        {"click a header only",
         [header](DamagedAssets& a) { a.Replace("sounds/click.ogg", header); }, "menu",
         "click.ogg"},
        {"a member's call cut short",
         [](DamagedAssets& a) {
             a.Replace("sounds/voice/finger_dad.ogg", FirstHalfOf("sounds/voice/finger_dad.ogg"));
         },
         "menu", ""},
        {"a play sound missing", [](DamagedAssets& a) { a.Remove("sounds/play/flower_pop.ogg"); },
         "menu", "play/flower_pop.ogg"},
        {"the music missing", [](DamagedAssets& a) { a.Remove("sounds/music/menu.ogg"); }, "menu",
         "music/menu.ogg"},
        // An Ogg stream cut short or overwritten plays the pages that are whole, as a WAV
        // file cut short plays what it holds.
        {"the music's Ogg pages cut off after the first half",
         [](DamagedAssets& a) {
             a.Replace("sounds/music/menu.ogg", FirstHalfOf("sounds/music/menu.ogg"));
         },
         "menu", ""},
        {"the music's Ogg pages overwritten after its first",
         [](DamagedAssets& a) {
             std::string bytes = FirstHalfOf("sounds/music/menu.ogg");
             std::fill(bytes.begin() + 8192, bytes.end(), '\x5a');
             a.Replace("sounds/music/menu.ogg", bytes);
         },
         "menu", ""},
        {"the music cut short after its header",
         [header](DamagedAssets& a) { a.Replace("sounds/music/menu.ogg", header); }, "menu",
         "music/menu.ogg"},
        {"menu music a link to a device",
         [](DamagedAssets& a) {
             a.Remove("sounds/music/menu.ogg");
             fs::create_symlink("/dev/null", a.Root() / "sounds/music/menu.ogg");
         },
         "menu", "menu.ogg"},
    };
#ifndef FF_HAVE_SDL
    GTEST_SKIP() << "a drawn frame reads the pictures: it needs the SDL back end";
#endif
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        DamagedAssets assets;
        damage.apply(assets);
        SessionOptions options = test::TestSessionOptions(assets.Root());
        // A frame is drawn, so pictures read at their first draw are read.
        options.screenshots.push_back({0.5, assets.Root().parent_path() / "shot.png"});
        options.screenshots.push_back({kPlayDrawn, assets.Root().parent_path() / "play.png"});
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        Runtime& runtime = session.GetRuntime();
        while (runtime.Time() < 1.0) session.Step();
        EXPECT_EQ(runtime.ActiveSceneName(), damage.menu);
        // What start-up prepares is there whichever scene could be read.
        EXPECT_EQ(session.State().data_table->RowCount(), CharacterSetTable().size());
        // Every theme but Halloween, out of its season with no choice stored.
        EXPECT_EQ(session.State().predicate, "\"cakepop\",\"lollipop\",\"icecream\",\"general\"");
        PlayShowsAFamily(session);
        const auto& lines = runtime.GetLog().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(damage.logged) != std::string::npos;
        })) << damage.logged;
        EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("Error in ", 0) == 0;
        })) << "a behaviour failed";
    }
}

// A list the code indexes by member, one entry short in a scene file, is refused
// with a message naming the file, the object and the field; the menu comes instead.
TEST(DamagedInstall, AListOneEntryShortIsRefusedBeforeAnythingIsMade) {
    for (const char* scene : {"rhymeFunkey", "scene3", "eggFallGame"}) {
        SCOPED_TRACE(scene);
        DamagedAssets assets;
        const std::string file = std::string("scenes/") + scene + ".json";
        nlohmann::json document =
            nlohmann::json::parse(std::ifstream(fs::path(FF_ASSET_DIR) / file));
        bool cut = false;
        std::function<void(nlohmann::json&)> shorten = [&](nlohmann::json& node) {
            if (cut) return;
            if (node.is_object()) {
                if (node.contains("fingersOnHand")) {
                    node["fingersOnHand"].erase(node["fingersOnHand"].size() - 1);
                    cut = true;
                    return;
                }
                for (auto& [key, value] : node.items()) shorten(value);
            } else if (node.is_array()) {
                for (auto& item : node) shorten(item);
            }
        };
        shorten(document);
        ASSERT_TRUE(cut);
        assets.Replace(file, document.dump());
        SessionOptions options = test::TestSessionOptions(assets.Root());
        options.scene = scene;
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        while (session.GetRuntime().Time() < 1.0) session.Step();
        EXPECT_EQ(session.GetRuntime().ActiveSceneName(), "menu");
        const auto& lines = session.GetRuntime().GetLog().Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(file) != std::string::npos &&
                   line.find("field \"fingersOnHand\": needs 5 entries, has 4") !=
                       std::string::npos;
        }));
    }
}

}  // namespace
}  // namespace ff

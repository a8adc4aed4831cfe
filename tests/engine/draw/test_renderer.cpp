// The one renderer above a fake driver: what it uploads once and keeps, when it lets go,
// when the screen still shows the last frame, and how it reports problems.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/DrivenRenderer.h"

namespace ff {
namespace {

// Counts the images alive, so a test sees one go.
struct FakeImage : DriverImage {
    // The count is taken by reference, so the DriverLog that owns it must outlive each image made
    // here.
    FakeImage(std::string what, glm::ivec2 size, int& alive)
        : what(std::move(what)), size(size), alive(alive) {
        ++alive;
    }
    // Runs when the last shared pointer to the image goes, so the count falls only once the
    // renderer's cache and any other holder have let go.
    ~FakeImage() override { --alive; }
    // A copy would lower the count at its end without having raised it at its start, so copying is
    // ruled out.
    FakeImage(const FakeImage&) = delete;
    FakeImage& operator=(const FakeImage&) = delete;

    std::string what;
    glm::ivec2 size;
    int& alive;
};

// What the renderer asked of the driver, in order; the state the test sets.
struct DriverLog {
    // Counts attempts, not successes: MakePicture adds to its count before it checks for pixels,
    // so a failed picture shows here too.
    std::map<std::string, int> madePictures, madeTexts;
    std::vector<glm::ivec2> madeSizes;
    std::vector<std::string> drawn;  // "picture NAME", "text TEXT at X,Y opacity O"
    std::vector<bool> captures;      // each frame's
    int presents = 0;
    int resets = 0;
    int alive = 0;

    // Wider than high, so by default no turn picture is drawn and the draw counts in the tests
    // hold only what they asked for.
    glm::ivec2 output{400, 300};
    bool offscreen = false;
    bool textReady = true;
    bool presentFails = false;
    // The test raises these two counters to stand for an event; the renderer can learn of it only
    // by asking the driver again.
    int deviceResets = 0;
    int windowChanges = 0;
};

// Keeps its notes in a log it does not own. The renderer takes ownership of the driver, so the
// test reads and changes the log directly instead of reaching for the driver.
class FakeDriver : public DrawDriver {
  public:
    explicit FakeDriver(DriverLog& log) : log(log) {}

    // These answers are read from the log at each call, so a change the test makes between frames
    // takes effect without a new driver.
    glm::ivec2 OutputSize() const override { return log.output; }
    bool Offscreen() const override { return log.offscreen; }
    int DeviceResets() const override { return log.deviceResets; }
    int WindowChanges() const override { return log.windowChanges; }
    std::string Describe() const override { return "a fake"; }

    DriverImagePtr MakePicture(const Picture& picture, glm::ivec2 size,
                               std::string& error) override {
        ++log.madePictures[picture.name];
        log.madeSizes.push_back(size);
        // Asking for the pixels reads them from the picture's file if they are not held, which is
        // what moves the read counters in the tests below. A picture with neither pixels nor file
        // fails here.
        if (picture.Pixels().empty()) {
            error = "picture " + picture.name + " has no pixels to draw";
            return nullptr;
        }
        return std::make_shared<FakeImage>(picture.name, size, log.alive);
    }
    // The image is one square of pixelSize for each character: "HI" at 10 is 20 by 10. The colours
    // are ignored, so only the count in madeTexts tells whether a new colour led to a new image.
    DrawnText MakeText(const std::string& text, int pixelSize, Color, Color) override {
        ++log.madeTexts[text];
        DrawnText made;
        made.size = {pixelSize * static_cast<int>(text.size()), pixelSize};
        made.inset = 2;
        made.image = std::make_shared<FakeImage>(text, made.size, log.alive);
        return made;
    }
    glm::vec2 MeasureText(const std::string& text, int pixelSize) override {
        return {pixelSize * static_cast<float>(text.size()), static_cast<float>(pixelSize)};
    }
    bool TextReady() const override { return log.textReady; }
    void Reset() override { ++log.resets; }

    void Begin(Color, const GameArea&, bool capture) override { log.captures.push_back(capture); }
    void DrawPicture(const DriverImagePtr& image, const std::array<glm::vec2, 4>&, Color) override {
        // The cast holds because MakePicture and MakeText hand out nothing but FakeImage; the
        // renderer passes back what it was given.
        log.drawn.push_back("picture " + static_cast<const FakeImage&>(*image).what);
    }
    void DrawText(const DrawnText& text, glm::ivec2 at, float opacity) override {
        // Opacity is noted as a whole percentage, cut off rather than rounded. The tests use 1,
        // 0.5 and 0.25, which floats hold exactly, so they give 100, 50 and 25.
        log.drawn.push_back("text " + static_cast<const FakeImage&>(*text.image).what + " at " +
                            std::to_string(at.x) + "," + std::to_string(at.y) + " opacity " +
                            std::to_string(static_cast<int>(opacity * 100)));
    }
    void FillRect(glm::vec2, glm::vec2, Color) override { log.drawn.push_back("rect"); }

    bool Present(std::string& problem) override {
        ++log.presents;
        if (log.presentFails) problem = "cannot show the frame";
        return !log.presentFails;
    }
    // Agrees to any save, so where a test sees SavePng refuse, the refusal came from the renderer.
    bool SaveFrame(const std::string&) override { return true; }

  private:
    DriverLog& log;
};

// Holds its pixels in memory and has no file behind it, so they could not be read again if they
// were dropped.
std::shared_ptr<Picture> Solid(const std::string& name, int width, int height) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(static_cast<size_t>(width) * height, 0xFF0000FFu);
    return picture;
}

// A picture whose pixels its file gives, counting the reads.
std::shared_ptr<Picture> FromFile(const std::string& name, int& reads) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->width = picture->height = 2;
    // Creating the file reads nothing; the function runs when pixels are first needed. It keeps a
    // reference to the caller's counter, which must outlive the picture, and gives 4 pixels to
    // match the 2 by 2 size.
    picture->file = std::make_shared<PictureFile>(
        name, glm::ivec2(2), [&reads](std::vector<std::uint32_t>& pixels, std::string&) {
            ++reads;
            pixels.assign(4, 0xFF00FF00u);
            return true;
        });
    return picture;
}

// Corners in order round a 10 by 10 square. The fake driver ignores them, so one quad serves all
// the tests.
constexpr std::array<glm::vec2, 4> kQuad = {glm::vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// GoogleTest builds a new fixture for each test, so no cache, count or error carries over from one
// to the next.
class RendererTest : public ::testing::Test {
  protected:
    RendererTest() {
        renderer.SetErrorSink([this](const std::string& line) { errors.push_back(line); });
    }
    void Frame(const std::vector<std::shared_ptr<Picture>>& pictures) {
        renderer.BeginFrame(Color{});
        // The renderer gets a plain reference, not a share in the picture, so drawing does not
        // keep a picture alive after its owners let go.
        for (const auto& picture : pictures) renderer.DrawPicture(*picture, kQuad, Color{});
        renderer.EndFrame();
    }

    // Must stay declared before the renderer: the driver is built with a reference to it, and
    // images still cached lower its count as the renderer is destroyed.
    DriverLog log;
    DrivenRenderer renderer{std::make_unique<FakeDriver>(log), nullptr};
    std::vector<std::string> errors;
};

TEST_F(RendererTest, APictureIsUploadedOnceAndDrawnEachFrame) {
    auto bear = Solid("bear", 4, 4), fox = Solid("fox", 4, 4);
    // Three frames of three draws make the 9 entries checked below, while bear, drawn twice a
    // frame, is still made once.
    for (int i = 0; i < 3; ++i) Frame({bear, fox, bear});
    EXPECT_EQ(log.madePictures, (std::map<std::string, int>{{"bear", 1}, {"fox", 1}}));
    EXPECT_EQ(log.drawn.size(), 9u);
    EXPECT_EQ(log.drawn.back(), "picture bear");
    EXPECT_EQ(renderer.CachedPictureCount(), 2u);
    // Prepared ahead, a picture is not made again at its first draw.
    auto owl = Solid("owl", 4, 4);
    renderer.PreparePicture(*owl);
    Frame({owl});
    EXPECT_EQ(log.madePictures["owl"], 1);
    // A copy is a picture of its own.
    auto copy = std::make_shared<Picture>(*bear);
    Frame({copy});
    EXPECT_EQ(log.madePictures["bear"], 2);
    // A see-through tint draws nothing and makes nothing.
    auto ghost = Solid("ghost", 4, 4);
    renderer.BeginFrame(Color{});
    renderer.DrawPicture(*ghost, kQuad, Color{1, 1, 1, 0});
    renderer.EndFrame();
    EXPECT_EQ(log.madePictures.count("ghost"), 0u);
}

TEST_F(RendererTest, APicturesImageGoesWhenThePictureGoesOrItsFileIsForgotten) {
    auto bear = Solid("bear", 4, 4);
    int reads = 0;
    auto fox = FromFile("fox", reads);
    Frame({bear, fox});
    EXPECT_EQ(log.alive, 2);
    // Drops the last owner: the list passed to Frame was a temporary and is already gone.
    bear.reset();
    EXPECT_EQ(log.alive, 2) << "kept until the next frame begins";
    Frame({fox});
    EXPECT_EQ(log.alive, 1);
    EXPECT_EQ(renderer.CachedPictureCount(), 1u);
    // The store forgets the fox's pixels (no recent scene showed it): its image goes too.
    fox->file->Forget();
    // A frame that draws nothing is enough, since stale images are dropped as a frame begins and
    // not when a picture is drawn.
    Frame({});
    EXPECT_EQ(log.alive, 0);
    EXPECT_EQ(renderer.CachedPictureCount(), 0u);
    Frame({fox});
    EXPECT_EQ(log.madePictures["fox"], 2);
    // The first read was for the first frame. The second frame used the cached image and read
    // nothing, so the other read comes from the draw after Forget.
    EXPECT_EQ(reads, 2) << "read again from its file";
    // A new picture where the old one was shows its own image, whatever its address.
    auto again = Solid("again", 4, 4);
    Frame({again});
    EXPECT_EQ(log.drawn.back(), "picture again");
}

TEST_F(RendererTest, OnScreenAPicturesPixelsGoOnceMadeOffScreenTheyStay) {
    for (bool offscreen : {false, true}) {
        DriverLog screen;
        screen.offscreen = offscreen;
        DrivenRenderer drawing(std::make_unique<FakeDriver>(screen), nullptr);
        int reads = 0;
        auto fox = FromFile("fox", reads);
        // Hands over the pixels as if they had been read ahead, so reads must still be 0 after the
        // frame.
        ASSERT_TRUE(fox->file->Adopt(std::vector<std::uint32_t>(4, 0xFF0000FFu)));
        drawing.PreparePicture(*fox);
        // Off screen, preparing makes nothing; the picture is made at its first draw. Looking it
        // up with [] yields 0 for a missing name.
        EXPECT_EQ(screen.madePictures["fox"], offscreen ? 0 : 1) << "prepared ahead on screen";
        drawing.BeginFrame(Color{});
        drawing.DrawPicture(*fox, kQuad, Color{});
        drawing.EndFrame();
        EXPECT_EQ(fox->HoldsPixels(), offscreen) << "offscreen " << offscreen;
        EXPECT_EQ(reads, 0);
        // Colliders read its alpha: the pixels stay.
        auto ball = FromFile("ball", reads);
        // This question is what makes the difference from the fox: it is asked before the upload,
        // so the renderer finds a picture whose pixels are still wanted and leaves them.
        EXPECT_EQ(ball->AlphaAt(0, 0), 0xFF);
        drawing.PreparePicture(*ball);
        EXPECT_TRUE(ball->HoldsPixels());
    }
}

TEST_F(RendererTest, PicturesAreMadeAtTheSizeTheScreenNeedsAndOffScreenAtTheirOwn) {
    struct Case {
        bool offscreen;
        glm::ivec2 output, picture, made;
    };
    // On screen the scale is the larger of area over picture across and down, at most 1. In the
    // third case that is 700/800 = 0.875 against 300/600 = 0.5, so 800x600 becomes 700x525. In the
    // second it would be 3, and is held to 1.
    const std::vector<Case> cases = {
        {false, {400, 300}, {800, 600}, {400, 300}},  // covering the game's area
        {false, {400, 300}, {200, 100}, {200, 100}},  // never larger than its own
        {false, {800, 300}, {800, 600}, {700, 525}},  // the area is 700x300 at 21:9
        {true, {400, 300}, {800, 600}, {800, 600}},   // screenshots keep every pixel
    };
    for (const Case& c : cases) {
        DriverLog screen;
        screen.offscreen = c.offscreen;
        screen.output = c.output;
        DrivenRenderer drawing(std::make_unique<FakeDriver>(screen), nullptr);
        auto picture = Solid("back", c.picture.x, c.picture.y);
        drawing.BeginFrame(Color{});
        // The quad is the same 10 by 10 in each case, so the size made follows from the output and
        // the picture, not from how large the picture is drawn.
        drawing.DrawPicture(*picture, kQuad, Color{});
        drawing.EndFrame();
        // One entry, because the outputs above are all wider than high; an upright one would add
        // the turn picture's size.
        ASSERT_EQ(screen.madeSizes.size(), 1u);
        EXPECT_EQ(screen.madeSizes[0], c.made) << c.output.x << "x" << c.output.y;
    }
}

TEST_F(RendererTest, TellsWhenTheScreenStillShowsTheLastFrame) {
    auto bear = Solid("bear", 4, 4);
    EXPECT_FALSE(renderer.ShowsLastFrame()) << "nothing drawn yet";
    Frame({bear});
    EXPECT_TRUE(renderer.ShowsLastFrame());
    renderer.CaptureNextFrame();
    EXPECT_FALSE(renderer.ShowsLastFrame()) << "a frame to be saved is drawn";
    Frame({bear});
    // The request holds for one frame: the first began without capture, the second with it.
    EXPECT_EQ(log.captures, (std::vector<bool>{false, true}));
    EXPECT_TRUE(renderer.ShowsLastFrame());
    ++log.windowChanges;
    EXPECT_FALSE(renderer.ShowsLastFrame()) << "an uncovered window";
    Frame({bear});
    log.output = {500, 300};
    EXPECT_FALSE(renderer.ShowsLastFrame()) << "a resized window";
    Frame({bear});
    log.presentFails = true;
    // Same picture, same window: only the failed Present keeps this frame from counting as shown.
    // Its problem goes to the error sink, and the next frame that succeeds restores the state.
    Frame({bear});
    EXPECT_FALSE(renderer.ShowsLastFrame()) << "a frame that was not shown";
    EXPECT_EQ(errors, std::vector<std::string>{"cannot show the frame"});
    log.presentFails = false;
    Frame({bear});
    EXPECT_TRUE(renderer.ShowsLastFrame());

    DriverLog screen;
    screen.offscreen = true;
    DrivenRenderer offscreen(std::make_unique<FakeDriver>(screen), nullptr);
    offscreen.BeginFrame(Color{});
    offscreen.EndFrame();
    EXPECT_FALSE(offscreen.ShowsLastFrame()) << "off screen each frame is drawn for a screenshot";
}

TEST_F(RendererTest, ADeviceResetMakesEverythingAgain) {
    auto bear = Solid("bear", 4, 4);
    renderer.BeginFrame(Color{});
    renderer.DrawPicture(*bear, kQuad, Color{});
    renderer.DrawText("HI", 10, {0, 0}, Color{}, Color{0, 0, 0, 1});
    renderer.EndFrame();
    ++log.deviceResets;
    EXPECT_FALSE(renderer.ShowsLastFrame());
    // After a reset is noticed, preparing is skipped until a frame begins, as an image made now
    // would be thrown away there. The check uses count, since [] would add the name.
    renderer.PreparePicture(*Solid("owl", 4, 4));
    EXPECT_EQ(log.madePictures.count("owl"), 0u) << "the next frame starts afresh";
    renderer.BeginFrame(Color{});
    // Beginning the frame lets go of both the picture's and the text's image before anything is
    // drawn; the draws that follow make each a second time.
    EXPECT_EQ(log.alive, 0);
    EXPECT_EQ(log.resets, 1);
    renderer.DrawPicture(*bear, kQuad, Color{});
    renderer.DrawText("HI", 10, {0, 0}, Color{}, Color{0, 0, 0, 1});
    renderer.EndFrame();
    EXPECT_EQ(log.madePictures["bear"], 2);
    EXPECT_EQ(log.madeTexts["HI"], 2);
    EXPECT_TRUE(renderer.ShowsLastFrame());
}

TEST_F(RendererTest, TextIsMadeOnceAtEachLookAndDrawnAtItsOpacity) {
    renderer.BeginFrame(Color{});
    // Only the alpha differs, so the three draws share one image and pass the alpha on as opacity.
    // Red text and the larger size below each need their own, which gives the 3 made. The position
    // rounds to 10,21 and loses the inset of 2, giving 8,19.
    for (float alpha : {1.0f, 0.5f, 0.25f})
        renderer.DrawText("MOMMY", 20, {10.4f, 20.6f}, Color{1, 1, 1, alpha},
                          Color{0, 0, 0, alpha});
    renderer.DrawText("MOMMY", 20, {0, 0}, Color{1, 0, 0, 1}, Color{0, 0, 0, 1});
    renderer.DrawText("MOMMY", 30, {0, 0}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    // Color{} is visible, as the pictures drawn with it show, so it is the empty text that is
    // skipped here; the next line is skipped for its alpha of 0.
    renderer.DrawText("", 30, {0, 0}, Color{}, Color{});
    renderer.DrawText("GONE", 30, {0, 0}, Color{1, 1, 1, 0}, Color{0, 0, 0, 0});
    renderer.EndFrame();
    EXPECT_EQ(log.madeTexts, (std::map<std::string, int>{{"MOMMY", 3}}));
    EXPECT_EQ(renderer.CachedTextCount(), 3u);
    ASSERT_EQ(log.drawn.size(), 5u);
    // Its top left at the rounded position, less the outline's inset.
    EXPECT_EQ(log.drawn[0], "text MOMMY at 8,19 opacity 100");
    EXPECT_EQ(log.drawn[1], "text MOMMY at 8,19 opacity 50");
    EXPECT_EQ(log.drawn[2], "text MOMMY at 8,19 opacity 25");
    EXPECT_EQ(renderer.MeasureText("AB", 10), glm::vec2(20, 10));
    // Bounded: the texts used least recently go, and their images with them.
    renderer.BeginFrame(Color{});
    // Needs at least as many different texts as the cache holds, or the exact counts below would
    // not be reached. No picture is drawn in this test, so the images alive are the texts' alone.
    for (int i = 0; i < 300; ++i)
        renderer.DrawText(std::to_string(i), 10, {0, 0}, Color{}, Color{0, 0, 0, 1});
    renderer.EndFrame();
    EXPECT_EQ(renderer.CachedTextCount(), DrivenRenderer::kTextCacheSize);
    EXPECT_EQ(log.alive, static_cast<int>(DrivenRenderer::kTextCacheSize));
}

TEST_F(RendererTest, EachProblemIsReportedOnceToTheSinkOrElseTheFallback) {
    auto broken = std::make_shared<Picture>();
    broken->name = "broken";
    log.textReady = false;
    // Both problems arise again in the second frame, so two errors in all show that each was
    // reported once. They come in the order of the draws: picture, then text.
    for (int i = 0; i < 2; ++i) {
        renderer.BeginFrame(Color{});
        renderer.DrawPicture(*broken, kQuad, Color{});
        renderer.DrawText("HI", 10, {0, 0}, Color{}, Color{});
        renderer.EndFrame();
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
    EXPECT_NE(errors[1].find("no font"), std::string::npos);
    EXPECT_EQ(log.madePictures["broken"], 1) << "a picture that failed is not tried again";

    std::vector<std::string> fallen;
    DriverLog screen;
    DrivenRenderer unsunk(std::make_unique<FakeDriver>(screen),
                          [&fallen](const std::string& line) { fallen.push_back(line); });
    unsunk.BeginFrame(Color{});
    // What failed is remembered by each renderer for itself, so this one tries the same picture
    // anew and, having no sink, reports to its fallback.
    unsunk.DrawPicture(*broken, kQuad, Color{});
    unsunk.EndFrame();
    EXPECT_EQ(fallen.size(), 1u);
}

TEST_F(RendererTest, SavesOnlyAFrameThatWasDrawn) {
    // Refused because no frame has ended yet. After the empty frame below, an empty file name is
    // refused as well.
    EXPECT_FALSE(renderer.SavePng("frame.png"));
    Frame({});
    EXPECT_FALSE(renderer.SavePng(""));
    EXPECT_TRUE(renderer.SavePng("frame.png"));
    EXPECT_EQ(renderer.Describe(), "a fake");
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST_F(RendererTest, AnUprightWindowShowsTheTurnPictureAboveTheGameAndALandscapeOneDoesNot) {
    auto bear = Solid("bear", 4, 4);
    log.output = {1024, 768};
    Frame({bear});
    EXPECT_EQ(log.drawn, (std::vector<std::string>{"picture bear"}));
    // Forgets the landscape frame so the list below holds just the two upright ones.
    log.drawn.clear();
    log.output = {800, 1280};
    Frame({bear});
    Frame({bear});
    // Drawn after the game, every frame; made once.
    EXPECT_EQ(log.drawn, (std::vector<std::string>{"picture bear", "picture turn the screen",
                                                   "picture bear", "picture turn the screen"}));
    EXPECT_EQ(log.madePictures["turn the screen"], 1);
}

}  // namespace
}  // namespace ff

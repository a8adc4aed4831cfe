// The egg-break rhyme scene over its real scene file: chocolate for all five eggs
// or none, the shell pieces thrown by the words in their names, a piece with no
// such word that only falls, and an object bearing its egg's own name left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "catalogue/Catalogue.h"
#include "catalogue/GameState.h"
#include "game/GameBehaviours.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/SpriteRenderer.h"
#include "rhyme/RhymeControllerEggBreak.h"

namespace ff {
namespace {

using nlohmann::json;

// In the controller's own order: the end-of-scene test pairs index i here with fingersOnHand[i]
// and characterSprites[i], so reordering this list would look up one member's shells beside
// another's finger. FillCatalogue keeps a separate, alphabetical list.
const char* const kMembers[] = {"dad", "mom", "bro", "sis", "baby"};
// Each word serves twice, in the object name ("dad_shell_top") and in the picture name
// ("rhyme/chocolate_piece_top").
const char* const kPieces[] = {"top", "left", "right", "bottom"};
// 9.1 seconds, counted from the scene's load as RunTo counts.
constexpr double kBreakOfDad = 4.0 + 4.3 + 0.8;  // dad's call, his answer, the zoom

json RealScene() {
    // Read from the built assets. A missing file leaves nothing to parse, so json::parse throws
    // and the test fails there.
    std::ifstream in(std::filesystem::path(FF_ASSET_DIR) / "scenes" / "rhymeEggBreak.json");
    return json::parse(in);
}

// Finds an object definition by name anywhere in a scene's object list.
json* FindDef(json& objects, const std::string& name) {
    // An object is compared before its children are searched, so of two nested objects with one
    // name the outer is returned. The pointer leads into the caller's json and lasts only while
    // the arrays holding that object are not resized.
    for (auto& object : objects) {
        if (object["name"] == name) return &object;
        if (object.contains("children"))
            if (json* found = FindDef(object["children"], name)) return found;
    }
    return nullptr;
}

// The egg-break scene in a bare runtime: the built pictures, the game's behaviours
// and a catalogue holding one general set.
class EggBreakScene {
  public:
    explicit EggBreakScene(json scene = RealScene()) {
        // The links come first because FillCatalogue already loads pictures through them. The
        // scene is written as a file of its own, so a test can pass in altered json while the
        // pictures and sounds stay the built ones.
        for (const char* dir : {"pictures", "sounds"})
            std::filesystem::create_directory_symlink(std::filesystem::path(FF_ASSET_DIR) / dir,
                                                      test.AssetDir() / dir);
        RegisterGameBehaviours(test.registry);
        test.WriteScene("rhymeEggBreak", scene["objects"]);
        FillCatalogue();
    }
    bool Load(std::uint64_t seed) {
        // Seeded before the load, since the choice between chocolate and plain is already made
        // when LoadSceneNow returns. The start time is taken here too, so that RunTo counts from
        // this load even when one runtime loads the scene repeatedly.
        test.Get().GetRandom().Seed(seed);
        start = test.Get().Time();
        return test.Get().LoadSceneNow("rhymeEggBreak");
    }
    // Takes a time since the load, not a duration: RunTo(9.15) followed by RunTo(9.6) runs only
    // 0.45 seconds more.
    void RunTo(double seconds) { test.Run(start + seconds - test.Get().Time()); }
    // Needs a loaded scene, and must be fetched again after each Load, because the reference
    // belongs to the controller of that load.
    RhymeControllerEggBreak& Controller() {
        return *test.Get().Find("RhymeController")->Get<RhymeControllerEggBreak>();
    }
    // Pieces are found through the runtime's roots once they have been thrown off.
    ObjectRef Find(const std::string& name) { return test.Get().Find(name); }
    Sprite Picture(const std::string& name) {
        std::string error;
        return test.Get().Assets().GetPicture(name, error);
    }

  private:
    void FillCatalogue() {
        auto catalogue = DataGen();
        std::vector<Sprite> list;
        // Each member's picture is followed directly by its shadow, ten sprites in all.
        for (const char* member : {"baby", "bro", "dad", "mom", "sis"}) {
            list.push_back(Picture(std::string("sets/bear/") + member));
            list.push_back(Picture(std::string("sets/bear/") + member + "_shadow"));
        }
        // Must come before the catalogue is moved into the state, which leaves this pointer empty.
        Add_Main(*catalogue, "bear", "general", list, false);
        test.State().NewCatalogue(std::move(catalogue));
        // The inner quotation marks are part of the predicate's text.
        test.State().predicate = "\"general\"";
    }
    test::TestGameRuntime test;
    double start = 0;
};

// The object must exist and carry a renderer; neither is checked, so tests assert the object first
// where it might be missing.
SpriteRenderer& RendererOf(const ObjectRef& object) {
    return *object->Get<SpriteRenderer>();
}

std::string PieceName(const char* member, const char* piece) {
    return std::string(member) + "_shell_" + piece;
}

TEST(RhymeEggBreak, EitherAllFiveEggsTurnChocolateOrNone) {
    EggBreakScene scene;
    int chocolate = 0, plain = 0;
    // Each seed loads the scene afresh in the same runtime, and the counts are taken before any
    // time is run.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ASSERT_TRUE(scene.Load(seed));
        auto& controller = scene.Controller();
        int eggs = 0, pieces = 0;
        for (const char* member : kMembers) {
            if (RendererOf(scene.Find(std::string(member) + "Egg")).sprite ==
                controller.chocolateEggSprite)
                ++eggs;
            for (size_t n = 0; n < 4; ++n) {
                Sprite expected = scene.Picture(std::string("rhyme/chocolate_piece_") + kPieces[n]);
                if (RendererOf(scene.Find(PieceName(member, kPieces[n]))).sprite == expected)
                    ++pieces;
            }
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A mixed result fails, for example five chocolate eggs with 19 chocolate pieces.
        EXPECT_TRUE((eggs == 0 && pieces == 0) || (eggs == 5 && pieces == 20));
        (eggs == 5 ? chocolate : plain)++;
    }
    // Both outcomes must turn up within the twelve seeds; otherwise the check above would have
    // covered only one of them.
    EXPECT_GT(chocolate, 0);
    EXPECT_GT(plain, 0);
}

TEST(RhymeEggBreak, PiecesFlyByTheWordsInTheirNamesAndTheRestOnlyFalls) {
    EggBreakScene scene;
    ASSERT_TRUE(scene.Load(1));
    scene.RunTo(kBreakOfDad + 0.05);  // the break, and a few physics steps after it
    auto& controller = scene.Controller();
    const ObjectRef dadEgg = controller.fingersOnHand[0];
    // The shells were the egg's children until the break, so an empty list shows that all of them
    // were detached.
    EXPECT_TRUE(dadEgg->Children().empty());
    // The egg object itself stays on the hand and its renderer now shows the member.
    EXPECT_EQ(RendererOf(dadEgg).sprite, controller.characterSprites[0]);
    for (const char* piece : kPieces) {
        SCOPED_TRACE(piece);
        ObjectRef object = scene.Find(PieceName("dad", piece));
        ASSERT_TRUE(object);
        EXPECT_EQ(object->Parent(), nullptr);
        EXPECT_TRUE(RendererOf(object).visible);
        EXPECT_NEAR(object->LocalScale().x, 2.822f, 1e-4);
        auto* body = object->Get<Rigidbody2D>();
        EXPECT_EQ(body->bodyType, Rigidbody2D::Type::Dynamic);
        EXPECT_TRUE(body->simulated);
    }
    auto velocity = [&](const char* piece) {
        return scene.Find(PieceName("dad", piece))->Get<Rigidbody2D>()->Velocity();
    };
    auto spin = [&](const char* piece) {
        return scene.Find(PieceName("dad", piece))->Get<Rigidbody2D>()->AngularVelocity();
    };
    // The hand is zoomed with dad's finger upright, so the pieces' own axes are the view's.
    EXPECT_GT(velocity("top").y, 1.0f);
    EXPECT_LT(velocity("left").x, -1.0f);
    // Zero is allowed here and for the right piece: only a spin in the wrong direction fails.
    EXPECT_LE(spin("left"), 0.0f);
    EXPECT_GT(velocity("right").x, 1.0f);
    EXPECT_GE(spin("right"), 0.0f);
    // The piece with no direction word gets neither sideways speed nor spin, so only its fall
    // remains.
    EXPECT_NEAR(velocity("bottom").x, 0.0f, 1e-4);
    EXPECT_LT(velocity("bottom").y, 0.0f);
    EXPECT_NEAR(spin("bottom"), 0.0f, 1e-4);
}

TEST(RhymeEggBreak, ByTheEndEveryFingerShowsItsMemberAndEveryShellIsThrown) {
    EggBreakScene scene;
    ASSERT_TRUE(scene.Load(2));
    scene.RunTo(47.0);
    auto& controller = scene.Controller();
    for (size_t i = 0; i < 5; ++i) {
        const ObjectRef& egg = controller.fingersOnHand[i];
        EXPECT_EQ(RendererOf(egg).sprite, controller.characterSprites[i]) << i;
        EXPECT_TRUE(RendererOf(egg).visible) << i;
        EXPECT_NEAR(egg->LocalScale().x, 1.66f, 1e-4) << i;
        for (const char* piece : kPieces) {
            ObjectRef object = scene.Find(PieceName(kMembers[i], piece));
            ASSERT_TRUE(object) << kMembers[i] << " " << piece;
            EXPECT_EQ(object->Get<Rigidbody2D>()->bodyType, Rigidbody2D::Type::Dynamic);
            EXPECT_LT(object->Position().y, -5.0f) << "fallen out of the view";
        }
    }
}

TEST(RhymeEggBreak, AnObjectBearingItsEggsNameIsNeitherAPieceNorChocolate) {
    // The extra object is added to the json in memory before EggBreakScene writes it out; the
    // built scene file is not touched.
    json file = RealScene();
    json* egg = FindDef(file["objects"], "dadEgg");
    ASSERT_NE(egg, nullptr);
    // First under the egg, so that counting it would also shift the pieces' pictures.
    (*egg)["children"].insert(
        (*egg)["children"].begin(),
        json{{"name", "dadEgg"},
             {"sprite", {{"picture", "rhyme/egg_piece_top"}, {"visible", false}}},
             {"body", {{"type", "kinematic"}, {"simulated", false}}}});
    EggBreakScene scene(file);
    std::uint64_t seed = 1;
    // A chocolate seed is needed, as only then could the namesake wrongly receive a chocolate
    // picture. If none is found the loop ends with seed at 13, which the assertion below catches.
    for (; seed <= 12; ++seed) {
        ASSERT_TRUE(scene.Load(seed));
        if (RendererOf(scene.Find("dadEgg")).sprite == scene.Controller().chocolateEggSprite) break;
    }
    ASSERT_LE(seed, 12u) << "no seed gave chocolate eggs";
    const ObjectRef dadEgg = scene.Controller().fingersOnHand[0];
    // The namesake was inserted first, so it is the front child. It is held by reference from
    // before the break, when the real pieces leave the egg.
    const ObjectRef namesake = dadEgg->Children().front();
    ASSERT_EQ(namesake->Name(), "dadEgg");
    EXPECT_EQ(RendererOf(namesake).sprite, scene.Picture("rhyme/egg_piece_top"));
    for (const char* piece : kPieces)
        EXPECT_EQ(RendererOf(scene.Find(PieceName("dad", piece))).sprite,
                  scene.Picture(std::string("rhyme/chocolate_piece_") + piece));

    scene.RunTo(kBreakOfDad + 0.05);
    // Taken just after the break and compared 0.45 seconds later, long enough for a thrown or
    // falling body to move far beyond the tolerance.
    const glm::vec3 place = namesake->Position();
    scene.RunTo(kBreakOfDad + 0.5);
    EXPECT_FALSE(RendererOf(namesake).visible);
    EXPECT_NEAR(namesake->Position().y, place.y, 1e-5) << "not thrown";
    EXPECT_EQ(namesake->Get<Rigidbody2D>()->bodyType, Rigidbody2D::Type::Kinematic);
    EXPECT_FALSE(namesake->Get<Rigidbody2D>()->simulated);
    EXPECT_GT(std::abs(namesake->LocalScale().x - 2.822f), 0.01f) << "not scaled as a piece";
    // Shows that the break did happen; without it the namesake's checks could pass on an unbroken
    // egg.
    EXPECT_TRUE(RendererOf(scene.Find(PieceName("dad", "top"))).visible);
}

}  // namespace
}  // namespace ff

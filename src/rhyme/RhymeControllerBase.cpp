// Set-up of a rhyme scene: the constructor tables, the editor fields, the draw
// of the character set and the dressing of the scene, the start step, the big
// hand's appearance and the clean-up.
#include "rhyme/RhymeControllerBase.h"

#include <algorithm>
#include <cctype>

#include "catalogue/CatalogueColumns.h"
#include "catalogue/DAL.h"
#include "catalogue/GameState.h"
#include "menu/CameraResize.h"
#include "menu/MenuButtons.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

std::string LowerCase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An unset object or one without a renderer is passed over, so a scene lacking a piece can still
// be dressed.
void SetPicture(const ObjectRef& object, const Sprite& sprite) {
    if (!object) return;
    if (auto* renderer = object->Get<SpriteRenderer>()) renderer->sprite = sprite;
}

void SetButtonImage(const ObjectRef& object, const Sprite& sprite) {
    if (!object) return;
    if (auto* image = object->Get<Image>()) image->sprite = sprite;
}

}  // namespace

RhymeControllerBase::RhymeControllerBase(const RhymePace& pace) : pace(pace) {
    // Where each member stands in the title row, where the big hand goes when it
    // zooms on that member's finger, and how far it turns to bring the finger upright.
    alignPositions = {{-5.0f, -3.0f, -0.5f},
                      {-1.96f, -3.0f, -0.5f},
                      {0.9f, -3.0f, -0.5f},
                      {3.6f, -3.0f, -0.5f},
                      {6.0f, -3.0f, -0.5f}};
    // ZoomIn reads this table and rotateAngle at fingerIndex, so both need one entry for each
    // member, in the same order.
    zoomPositions = {{-7.6f, -7.51f, 0.0f},
                     {-2.41f, -13.69f, 0.0f},
                     {-0.84f, -15.32f, 0.0f},
                     {7.02f, -11.09f, 0.0f},
                     {6.7f, -7.3f, 0.0f}};
    // The values are shares of a full turn: -0.23 is -82.8 degrees.
    rotateAngle = {{0.0f, 0.0f, -0.23f},
                   {0.0f, 0.0f, -0.083f},
                   {0.0f, 0.0f, 0.0f},
                   {0.0f, 0.0f, 0.153f},
                   {0.0f, 0.0f, 0.22f}};
    fingerSets.resize(kMemberCount);
    characterSprites.resize(kMemberCount);
    halloweenBgImage.resize(6);
    // ChooseBackgroundAndHand reads handImage[1] directly, so the list needs at least two entries.
    handImage.resize(2);

    // Start's Invoke finds the hand's step by this name, so the two strings must stay the same.
    DefineOperation("EnableHand", [this] { EnableHand(); });
    DefineOperation("LoadNextScene", [this] { LoadNextScene(); });
}

void RhymeControllerBase::Fields(FieldBinder& binder) {
    // The 5 matches kMemberCount: these lists hold one entry for each member, and the zoom indexes
    // fingersOnHand by fingerIndex without a range check.
    binder.BindExactly("fingersOnHand", fingersOnHand, 5);
    binder.BindExactly("iceCreamSets", iceCreamSets, 5);
    binder.BindExactly("lolliPopSets", lolliPopSets, 5);
    binder.Bind("hand", hand);
    binder.Bind("RotateHand", RotateHand);
    binder.Bind("trigger", trigger);
    binder.Bind("fingerFamilySong", fingerFamilySong);
    binder.Bind("instrumentalClip", instrumentalClip);
    binder.Bind("bandClip", bandClip, FieldBinder::Use::Optional);
    binder.Bind("lyricsGo", lyricsGo);
    binder.Bind("bg", bg);
    binder.Bind("christmasBgImage", christmasBgImage);
    binder.Bind("halloweenBgImage", halloweenBgImage);
    binder.Bind("handImage", handImage);
    binder.Bind("home", home);
    binder.Bind("game", game);
    binder.Bind("next", next);
    binder.Bind("homeSprite", homeSprite);
    binder.Bind("gameSprite", gameSprite);
    binder.Bind("nextSprite", nextSprite);
    binder.Bind("snowFlakes", snowFlakes);
}

float RhymeControllerBase::ViewHalfWidth() const {
    Camera* camera = World().MainCamera();
    return camera ? camera->HalfWidth() : 0.0f;
}

// The order matters: the set is drawn first because its category decides the background, the hand
// and the finger sets, and OnSetDrawn runs before any of these are chosen. If no set could be
// drawn, the category stays empty, which leads to the christmas background and the lollipop sets.
void RhymeControllerBase::Awake() {
    GameState& state = Service<GameState>();
    KeepScreenAwake();

    const float w = ViewHalfWidth();
    // Both edges are measured from x = 0. With a half width of 8.9, rightX is 9.4, just outside
    // the view, and leftX lies leftInset to the right of the left edge.
    state.leftX = pace.leftInset - w;
    state.rightX = w + 0.5f;

    // Filter, draw, the one reset-and-retry when every allowed set has been
    // shown, and the mark, all in the catalogue's unseen draw.
    currentRowSet = DAL::DrawUnseenSet(state, GetLog(), GetRandom());
    std::string category;
    if (currentRowSet) category = LowerCase(currentRowSet->GetText(kCategoryColumn));
    OnSetDrawn(category);

    ChooseBackgroundAndHand(category);
    DressButtons();
    if (state.winter && snowFlakes) snowFlakes->SetActive(true);
    fingerSets = category.find("icecream") != std::string::npos ? iceCreamSets : lolliPopSets;
}

// Expects the category in lower case already, since the search below is case-sensitive; the word
// may stand anywhere in it.
void RhymeControllerBase::ChooseBackgroundAndHand(const std::string& lowerCategory) {
    GameState& state = Service<GameState>();
    Random& random = GetRandom();
    auto pick = [&random](const std::vector<Sprite>& list) {
        // Range leaves out its upper bound, so a list of six gives an index from 0 to 5. The list
        // must not be empty.
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    if (lowerCategory.find("halloween") != std::string::npos) {
        // The flag is raised before the hook runs, so an override finds it already set.
        state.isHalloweenScene = true;
        OnHalloweenFlagSet();
        SetPicture(bg, pick(halloweenBgImage));
        SetPicture(hand, pick(handImage));
    } else {
        SetPicture(bg, pick(christmasBgImage));
        SetPicture(hand, handImage[1]);
    }
}

void RhymeControllerBase::DressButtons() {
    SetButtonImage(home, homeSprite);
    SetButtonImage(game, gameSprite);
    SetButtonImage(next, nextSprite);
}

void RhymeControllerBase::Start() {
    const GameState& state = Service<GameState>();
    // A 16:9 screen (1.78) gets 1.1 and a 16:10 one (1.6) gets 0.7, while 4:3 (1.33) keeps the
    // initial 0.
    if (state.aspect > 1.7f) {
        correction = 1.1f;
    } else if (state.aspect > 1.5f) {
        correction = 0.7f;
    }
    if (Camera* camera = World().MainCamera())
        if (auto* resize = camera->Object().Get<CameraResize>()) resize->Resize();
    // The hand's delay, the song and the master sequence all set off in this one step, so their
    // waits count from the same moment and a change to one timing shifts it against the others.
    Invoke("EnableHand", pace.enableHandAfter);
    StartRoutine("PlaySong", PlaySong());
    StartRoutine("MasterController", MasterController());
}

// A member's picture sits in every second column from kFirstSpriteColumn, so the third member (i =
// 2) reads four columns further on. Without a drawn row every picture is null.
void RhymeControllerBase::PopulateCharacterSprites() {
    for (int i = 0; i < kMemberCount; ++i)
        characterSprites[static_cast<std::size_t>(i)] =
            currentRowSet ? currentRowSet->GetSprite(kFirstSpriteColumn + 2 * i) : nullptr;
}

void RhymeControllerBase::EnableHand() {
    const GameState& state = Service<GameState>();
    // The pictures come from characterSprites, so PopulateCharacterSprites must have run before
    // the delay set in Start is over; otherwise the fingers would be given empty ones.
    if (pace.membersOnFingers)
        for (std::size_t i = 0; i < fingersOnHand.size() && i < characterSprites.size(); ++i)
            SetPicture(fingersOnHand[i], characterSprites[i]);
    RotateHand->SetActive(true);
    hand->SetActive(true);
    glm::vec3 place = RotateHand->Position();
    // Only x changes: with rightX at 9.4 the hand stands at 3.4, keeping the scene's y and z.
    place.x = state.rightX - 6.0f;
    RotateHand->SetPosition(place);
    // Stored after the move, because ZoomIn measures its path from this place and ZoomOut brings
    // the hand back to it.
    handInitialPosition = place;
}

void RhymeControllerBase::OnDestroy() {
    try {
        StopAllRoutines();
    } catch (...) {
        // The scene is going away; a routine that cannot be stopped dies with it.
    }
}

void RhymeControllerBase::LoadNextScene() {
    MenuButtons::LoadRandomRhymeScene(Scenes(), GetRandom(), GetLog());
}

}  // namespace ff

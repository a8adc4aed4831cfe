/*
 * Looks up a help object by name among the world's top-level objects and builds it only when there
 * is none, so repeated calls with one name share one object. A new object starts inactive, and the
 * caller has to activate it; a found one is returned as it stands.
 */
#include "play/PointingHand.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/media/AssetStore.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {

namespace {

// As the matching scenes' files place their hand.
constexpr float kHandDepth = -3.0f;
const glm::vec3 kPictureOffset{0.35f, -0.62f, 0.0f};
constexpr float kPictureScale = 0.55f;
constexpr float kPictureTurn = 20.0f;
constexpr int kHandOrder = 30;
constexpr float kGlowScale = 4.0f;
const Color kGlowColour{1.0f, 0.95f, 0.6f, 0.9f};

// The world's Find sees only active objects; the help's hidden ones sit at the top.
ObjectRef FindEvenHidden(ObjectWorld& world, const std::string& name) {
    // Children are not searched, so a same-named object deeper in the scene does not count and a
    // new one is made.
    for (SceneObject* root : world.Roots())
        if (root->Name() == name) return root->Ref();
    return nullptr;
}

}  // namespace

ObjectRef FindOrMakePointingHand(ObjectWorld& world, AssetStore& assets, const std::string& name) {
    if (ObjectRef found = FindEvenHidden(world, name)) return found;
    ObjectRef hand = world.CreateObject(name);
    if (!hand) return nullptr;
    hand->SetPosition({0.0f, 0.0f, kHandDepth});
    // The picture is a child so that its offset, scale and turn stay apart from the hand's own.
    // Scaling the hand to 0.85 then shrinks it towards the fingertip: the offset 0.35, -0.62
    // becomes about 0.30, -0.53.
    ObjectRef picture = world.CreateObject(name + "Picture", hand.get());
    if (picture) {
        picture->SetLocalPosition(kPictureOffset);
        picture->SetLocalScale(glm::vec3(kPictureScale));
        picture->SetLocalRotation(
            glm::angleAxis(glm::radians(kPictureTurn), glm::vec3(0.0f, 0.0f, 1.0f)));
        auto& sprite = picture->Add<SpriteRenderer>();
        sprite.sprite = assets.PictureOrNothing("help/pointing_hand");
        sprite.order = kHandOrder;
    }
    hand->SetActive(false);
    return hand;
}

ObjectRef FindOrMakeGlow(ObjectWorld& world, AssetStore& assets, const std::string& name,
                         int order) {
    if (ObjectRef found = FindEvenHidden(world, name)) return found;
    ObjectRef glow = world.CreateObject(name);
    if (!glow) return nullptr;
    glow->SetLocalScale(glm::vec3(kGlowScale));
    auto& sprite = glow->Add<SpriteRenderer>();
    sprite.sprite = assets.PictureOrNothing("fx/sparkle");
    sprite.color = kGlowColour;
    sprite.order = order;
    glow->SetActive(false);
    return glow;
}

}  // namespace ff

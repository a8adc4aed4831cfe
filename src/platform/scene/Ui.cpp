/*
 * Works out where interface elements lie on the screen, tells the runtime when a label's look
 * changes, and carries a button's press to a named operation of a behaviour. Rect and Scale climb
 * through the parent elements on every call, so a moved or resized parent takes its children
 * along. Label setters only queue a notice. Click runs Operate at once or hands the button to a
 * gate, which may run it later.
 */
#include "platform/scene/Ui.h"

#include <algorithm>
#include <array>

#include "platform/core/EnumNames.h"
#include "platform/core/ScreenDensity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Runtime.h"

namespace ff {

namespace {
constexpr std::array<const char*, 9> kAlignNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
}

const char* TextAlignName(TextAlign align) {
    return EnumName(kAlignNames, align);
}

bool ParseTextAlign(const std::string& name, TextAlign& align) {
    return ParseEnumName(kAlignNames, name, align);
}

namespace {

// Only the direct parent is looked at: under a parent object without a UiElement, an element is
// placed against the whole screen.
const UiElement* ParentElement(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? parent->Get<UiElement>() : nullptr;
}

}  // namespace

float UiElement::Scale() const {
    const UiElement* parent = ParentElement(Object());
    const float inherited =
        parent ? parent->Scale() : GetRuntime().ScreenSize().y / kReferenceHeight;
    const bool control = Object().Get<Button>() || Object().Get<CheckBox>();
    // A panel keeps its controls in its own frame; its size is its own business.
    const bool onScreen = !parent || parent->stretch;
    const float smallest = std::min(size.x, size.y);
    // A size of zero has to leave here, before the division below.
    if (!control || !onScreen || stretch || stretchX || smallest <= 0.0f) return inherited;
    const float finger = kSmallestControlMm * GetRuntime().PixelsPerMillimetre();
    // With 90 pixels to a finger, a 100x60 button gets at least 90 / 60 = 1.5; on a screen 1440
    // pixels tall the inherited 2.0 wins.
    return std::max(inherited, finger / smallest);
}

ScreenRect UiElement::Rect() const {
    glm::vec2 screen = GetRuntime().ScreenSize();
    ScreenRect parentRect{0, 0, screen.x, screen.y};
    if (const UiElement* parentUi = ParentElement(Object())) parentRect = parentUi->Rect();
    const float scale = Scale();
    glm::vec3 s = Object().LocalScale();
    if (stretch) {
        // Centred in the parent: a local scale of 0.5 in a parent 1280 pixels wide gives w = 640
        // and a left edge 320 in. Size, anchor, pivot and margin play no part.
        float w = parentRect.w * s.x, h = parentRect.h * s.y;
        return {parentRect.x + (parentRect.w - w) * 0.5f + position.x * scale,
                parentRect.y + (parentRect.h - h) * 0.5f - position.y * scale, w, h};
    }
    float w = size.x * scale * s.x, h = size.y * scale * s.y;
    // Anchor measured from the parent's bottom left, y up; the screen's y runs down.
    float ax = parentRect.x + anchor.x * parentRect.w + position.x * scale;
    float ay = parentRect.y + (1.0f - anchor.y) * parentRect.h - position.y * scale;
    if (stretchX) {
        float left = parentRect.x + margin.x * scale;
        // In a parent 1280 pixels wide at scale 1.5, margins of 20 and 30 leave 1280 - 75 = 1205;
        // margins wider than the parent give 0, not a negative width.
        w = std::max(0.0f, parentRect.w - (margin.x + margin.y) * scale);
        return {left, ay - (1.0f - pivot.y) * h, w, h};
    }
    // The pivot counts upwards too: a y of 1 puts the top edge at `ay`, 0 the bottom edge.
    return {ax - pivot.x * w, ay - (1.0f - pivot.y) * h, w, h};
}

void TextLabel::SetText(const std::string& t) {
    if (t == text) return;
    text = t;
    Changed();
}

void TextLabel::SetFontSize(int size) {
    if (size == fontSize) return;
    fontSize = size;
    Changed();
}

void TextLabel::SetAlignment(TextAlign a) {
    if (a == alignment) return;
    alignment = a;
    Changed();
}

void TextLabel::SetLitWord(int index, const std::string& forText) {
    if (index < 0) index = -1;
    if (index == litIndex && (index < 0 || forText == litText)) return;
    litIndex = index;
    litText = index < 0 ? std::string() : forText;
    // Not Changed(): the text itself stands, so `dirty` is left alone.
    Queue();
}

void TextLabel::Changed() {
    if (!HasOwner()) return;
    dirty = true;
    Queue();
}

// Changes made while `queued` is set share one notice to the runtime.
void TextLabel::Queue() {
    if (queued || !HasOwner()) return;
    queued = true;
    GetRuntime().NotifyTextChanged(Runtime::EngineKey{}, *this);
}

void Button::Click() {
    if (!interactable) return;
    // An empty reference means an open button; one that names an object it no longer finds is
    // caught below.
    if (!gate.Names()) {
        Operate();
        return;
    }
    // A gate that is gone keeps the door shut too.
    if (!gate) {
        GetRuntime().GetLog().Write("Button \"" + Object().Name() + "\" found its gate gone");
        return;
    }
    for (auto* b : gate->GetAll<Behaviour>())
        if (auto* keeper = dynamic_cast<ButtonGate*>(b)) {
            keeper->Ask(*this);
            return;
        }
    // A gate that cannot check keeps the door shut rather than open it unchecked.
    GetRuntime().GetLog().Write("Button \"" + Object().Name() + "\" found no gate on \"" +
                                gate->Name() + "\"");
}

void Button::Operate() {
    // Checked again, as a gate may call this well after Click, when the button has been disabled.
    if (!interactable) return;
    if (target.Names() && !target) {
        GetRuntime().GetLog().Write("Button \"" + Object().Name() + "\" found its target gone");
        return;
    }
    SceneObject& holder = target ? *target : Object();
    for (auto* b : holder.GetAll<Behaviour>()) {
        if (b->TypeName() != behaviour) continue;
        bool done = hasArgument ? b->Call(operation, argument) : b->Call(operation);
        if (!done)
            GetRuntime().GetLog().Write(behaviour + " has no operation \"" + operation + "\"" +
                                        (hasArgument ? " taking a text" : ""));
        // Only the first behaviour of that type is tried, even when it lacks the operation.
        return;
    }
    GetRuntime().GetLog().Write("Button \"" + Object().Name() + "\" found no " + behaviour +
                                " on \"" + holder.Name() + "\"");
}

}  // namespace ff

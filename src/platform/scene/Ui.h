// Screen-space interface parts: an anchored rectangle, and the images, text labels,
// buttons and check boxes drawn in it. Sizes are in reference pixels of a screen
// 720 pixels tall and scale with the real screen's height.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/media/Picture.h"
#include "platform/scene/Component.h"
#include "platform/scene/LineBreaking.h"
#include "platform/scene/SceneObject.h"

namespace ff {

inline constexpr float kReferenceHeight = 720.0f;

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // pixels, origin top left
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
};

// Places its object on the screen: `anchor` is a point of the parent's rectangle
// (0..1 from the bottom left), `position` an offset from it in reference pixels (y up),
// `pivot` the point of the element that sits there. A button or check box placed on the
// screen grows, offset and all, to kSmallestControlMm on the glass, so a row of them
// stays a row.
class UiElement final : public Component {
  public:
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
    // Stretches over the whole parent rectangle instead of `size`.
    bool stretch = false;
    // Stretches across the parent's width only, `margin` (left, right) in from its
    // sides; the height, anchor and pivot still place it vertically.
    bool stretchX = false;
    glm::vec2 margin{0.0f, 0.0f};

    ScreenRect Rect() const;
    // Screen pixels a reference pixel of this element (its size and its offset) and of
    // what is placed in it: the screen's height over kReferenceHeight, raised so that a
    // control placed on the screen itself (not in a panel) is drawn a finger wide.
    float Scale() const;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<UiElement&>(other);
        o.anchor = anchor;
        o.pivot = pivot;
        o.position = position;
        o.size = size;
        o.stretch = stretch;
        o.stretchX = stretchX;
        o.margin = margin;
    }
};

class Image final : public Component {
  public:
    Sprite sprite;
    Color color;
    bool preserveAspect = true;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Image&>(other);
        o.sprite = sprite;
        o.color = color;
        o.preserveAspect = preserveAspect;
    }
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const char* TextAlignName(TextAlign align);
bool ParseTextAlign(const std::string& name, TextAlign& align);

class TextLabel final : public Component {
  public:
    const std::string& Text() const { return text; }
    int FontSize() const { return fontSize; }
    TextAlign Alignment() const { return alignment; }
    void SetText(const std::string& t);
    void SetFontSize(int size);
    void SetAlignment(TextAlign a);
    // Lights the word `index` (of TextWords) while the label shows `forText`, in `litColor`
    // and raised by `litRise` of its size; -1 lights none. Held for its text, so a word lit
    // for a line the label has not shown yet lights the moment the line comes.
    void SetLitWord(int index, const std::string& forText);
    // The word lit now: -1 when none, or when the label shows another text than it was for.
    int LitWord() const { return litText == text ? litIndex : -1; }

    Color color{0.2f, 0.15f, 0.35f, 1.0f};
    Color outline{1, 1, 1, 1};
    // The letters and their outline once more in this colour, a little down and to the
    // right, behind them: a soft edge that holds light letters on a light background.
    // None when its alpha is 0.
    Color shadow{0, 0, 0, 0};
    // A rectangle in this colour just behind the lines, for text that must stand out from
    // whatever passes behind it; it takes no touches. None when its alpha is 0.
    Color plate{0, 0, 0, 0};
    LineBreaking breaking = LineBreaking::Words;
    Color litColor{1.0f, 0.8f, 0.2f, 1.0f};
    float litRise = 0.12f;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<TextLabel&>(other);
        o.text = text;
        o.fontSize = fontSize;
        o.alignment = alignment;
        o.color = color;
        o.outline = outline;
        o.shadow = shadow;
        o.plate = plate;
        o.breaking = breaking;
        o.litColor = litColor;
        o.litRise = litRise;
    }

  private:
    friend class Runtime;
    void Changed();
    void Queue();
    std::string text;
    int fontSize = 24;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool dirty = false;
    bool queued = false;  // waits for the runtime's report of the frame's labels
    int litIndex = -1;
    std::string litText;
    // The lighting the runtime reported last, so each lighting is reported once.
    int reportedLit = -1;
    std::string reportedLitText;
};

class Button;

// A check that stands before a button's operation (the parents' adult check): it is
// handed the button and runs Operate() once someone has passed it, or never.
class ButtonGate {
  public:
    virtual ~ButtonGate() = default;
    virtual void Ask(Button& button) = 0;
};

// Calls a named operation of a behaviour when pressed and released on it, or,
// with `holdSeconds` > 0, once one finger has held it that long with no other
// touch on the screen and without leaving it (parents' controls that a toddler's
// taps must not open). With a `gate`, the gate's check comes first.
class Button final : public Component {
  public:
    ObjectRef target;       // object carrying the behaviour; its own object when empty
    std::string behaviour;  // the behaviour's type name
    std::string operation;
    std::string argument;
    bool hasArgument = false;
    float holdSeconds = 0.0f;
    bool interactable = true;
    ObjectRef gate;  // object carrying a ButtonGate behaviour; none for an open button

    // A press: through the gate when there is one, otherwise Operate().
    void Click();
    // Calls the operation at once.
    void Operate();

    void CopyTo(Component& other) const override {
        auto& o = static_cast<Button&>(other);
        o.target = target;
        o.behaviour = behaviour;
        o.operation = operation;
        o.argument = argument;
        o.hasArgument = hasArgument;
        o.holdSeconds = holdSeconds;
        o.interactable = interactable;
        o.gate = gate;
    }
};

// A check box with a ticked state that a press toggles.
class CheckBox final : public Component {
  public:
    bool isOn = true;
    Sprite box;
    Sprite tick;

    void CopyTo(Component& other) const override {
        auto& o = static_cast<CheckBox&>(other);
        o.isOn = isOn;
        o.box = box;
        o.tick = tick;
    }
};

}  // namespace ff

/*
 * Runs the digit check that stands between a button and its operation. Ask remembers the button,
 * clears the count of wrong touches and shows a first question; Update then passes each new touch
 * to Touched, which advances the entry, closes the check or counts a mistake. Passed operates the
 * remembered button, while Close forgets it. The keys, the asked digits and the entry are replaced
 * together in NewQuestion, so they always belong to one question.
 */
#include "menu/ParentsGate.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldBinder.h"

namespace ff {

ParentsGate::ParentsGate() {
    DefineOperation("Close", [this] { Close(); });
}

void ParentsGate::Fields(FieldBinder& binder) {
    binder.Bind("numbers", numbers);
    binder.Bind("entry", entry);
    // Key i shows keyDigits[i], so the list of keys has to match that array's ten places.
    binder.BindExactly("keys", keys, kDigits);
    binder.Bind("closeKey", closeKey);
}

const std::array<const char*, ParentsGate::kDigits>& ParentsGate::Words() {
    static const std::array<const char*, kDigits> words = {"zero", "one", "two",   "three", "four",
                                                           "five", "six", "seven", "eight", "nine"};
    return words;
}

void ParentsGate::Ask(Button& button) {
    // A weak reference: the waiting button may be destroyed while the check is open, and Passed
    // looks for that.
    waiting = button.Object().weak_from_this();
    wrongTouches = 0;
    openedAt = Time();
    openedFrame = FrameCount();
    NewQuestion();
    Object().SetActive(true);
}

void ParentsGate::Close() {
    waiting.reset();
    Object().SetActive(false);
}

// Three different digits, and the keys dealt afresh so their places tell nothing.
void ParentsGate::NewQuestion() {
    Random& random = GetRandom();
    std::iota(keyDigits.begin(), keyDigits.end(), 0);
    // Each place from the last down swaps with one at or before it, itself included, which makes
    // every order equally likely.
    for (int i = kDigits - 1; i > 0; --i)
        std::swap(keyDigits[static_cast<std::size_t>(i)],
                  keyDigits[static_cast<std::size_t>(random.Range(0, i + 1))]);
    // A second shuffle on a copy: taking the first three of keyDigits itself would make the answer
    // always the first three keys. A shuffled set of ten cannot repeat a digit.
    std::array<int, kDigits> pool = keyDigits;
    for (int i = kDigits - 1; i > 0; --i)
        std::swap(pool[static_cast<std::size_t>(i)],
                  pool[static_cast<std::size_t>(random.Range(0, i + 1))]);
    asked.assign(pool.begin(), pool.begin() + kAskedCount);
    entered = 0;
    std::string words;
    for (int digit : asked) words += (words.empty() ? "" : ", ") + std::string(Words()[digit]);
    if (numbers)
        if (auto* label = numbers->Get<TextLabel>()) label->SetText(words);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (auto* label : keys[i]->GetInSubtree<TextLabel>())
            label->SetText(std::to_string(keyDigits[i]));
    ShowEntry();
}

void ParentsGate::ShowEntry() {
    std::string text;
    // With 4, 7, 1 asked and one digit entered, the label reads 4 and two underscores.
    for (std::size_t i = 0; i < kAskedCount; ++i) {
        if (i) text += "  ";
        text += i < entered ? std::to_string(asked[i]) : "_";
    }
    if (entry)
        if (auto* label = entry->Get<TextLabel>()) label->SetText(text);
}

void ParentsGate::Update() {
    // The touches of the frame that opened the check belong to what opened it.
    if (FrameCount() == openedFrame) return;
    for (const auto& touch : GetInput().NewTouches()) {
        // An earlier touch of the same frame may have closed the check; the rest must not count
        // against it.
        if (!Object().ActiveSelf()) return;
        Touched(touch);
    }
}

void ParentsGate::Touched(const Input::Pointer& touch) {
    if (OtherFingerDown(touch)) {
        Wrong();  // a palm or a second finger is never a parent's answer
        return;
    }
    if (On(closeKey, touch.position)) {
        Close();
        return;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!On(keys[i], touch.position)) continue;
        // A wrong key leaves the loop and falls through to Wrong, like a touch beside the keys.
        if (keyDigits[i] != asked[entered]) break;
        ++entered;
        ShowEntry();
        if (entered == kAskedCount) Passed();
        return;
    }
    Wrong();
}

// A finger that came down since the check opened and is still down, other than this one.
bool ParentsGate::OtherFingerDown(const Input::Pointer& touch) const {
    // The strict comparison leaves out fingers already down when the check opened, such as the one
    // that pressed the button.
    for (const auto& pointer : GetInput().Pointers())
        if (pointer.id != touch.id && pointer.downTime > openedAt) return true;
    return false;
}

bool ParentsGate::On(const ObjectRef& object, glm::vec2 at) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* ui = object->Get<UiElement>();
    return ui && ui->Rect().Contains(at);
}

void ParentsGate::Wrong() {
    // The count runs across questions and is reset only by Ask, so the third wrong touch closes
    // the check even after correct digits in between.
    if (++wrongTouches >= kWrongTouchesToClose) {
        GetLog().Write("The parents' check closed after " + std::to_string(wrongTouches) +
                       " wrong touches");
        Close();
        return;
    }
    NewQuestion();
}

void ParentsGate::Passed() {
    // Taken before Close, which clears the reference. Closing first also means the check is
    // already hidden when the button's operation runs.
    auto button = waiting.lock();
    Close();
    GetLog().Write("The parents' check was passed");
    if (!button || button->IsDestroyed()) return;
    if (auto* control = button->Get<Button>()) control->Operate();
}

}  // namespace ff

// The quit dialog's own buttons (no click sound), and the background's silent
// way of showing and hiding a quit dialog.
#pragma once

#include <string>

#include "menu/StoreLinks.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class QuitDialogue final : public Behaviour {
  public:
    QuitDialogue();
    static constexpr const char* kTypeName = "QuitDialogue";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;

    void OpenPlaystore(const std::string& url);
    void LoadMoreGames();
    void Quit();
    void HideQuitCanvas();

    StoreLinks links;
};

class BackgroundResize final : public Behaviour {
  public:
    BackgroundResize();
    static constexpr const char* kTypeName = "BackgroundResize";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;

    void ShowQuitDialog();
    void HideQuitDialog();

    ObjectRef quitCanvas;
};

}  // namespace ff

/*
 * Gives the quit dialog its operations, and the background a way to show or hide a dialog, all
 * without a click sound. QuitDialogue sits on the dialog object and hides itself, whereas
 * BackgroundResize works on another object through its quitCanvas reference. Store addresses are
 * built by StoreLinks from the bound scene settings.
 */
#include "menu/QuitDialogue.h"

#include "platform/scene/FieldBinder.h"

namespace ff {

QuitDialogue::QuitDialogue() {
    DefineOperation("OpenPlaystore", [this](const std::string& url) { OpenPlaystore(url); });
    DefineOperation("LoadMoreGames", [this] { LoadMoreGames(); });
    DefineOperation("Quit", [this] { Quit(); });
    DefineOperation("HideQuitCanvas", [this] { HideQuitCanvas(); });
}

void QuitDialogue::Fields(FieldBinder& binder) {
    binder.Bind("appDetailsAddress", links.appDetailsAddress);
    binder.Bind("publisherAddress", links.publisherAddress);
    binder.Bind("publisherId", links.publisherId);
}

void QuitDialogue::OpenPlaystore(const std::string& url) {
    OpenAddress(links.AppDetails(url));
}

void QuitDialogue::LoadMoreGames() {
    OpenAddress(links.Publisher());
}
void QuitDialogue::Quit() {
    // Without the qualifier this would call itself rather than the base class.
    Behaviour::Quit();
}
void QuitDialogue::HideQuitCanvas() {
    Object().SetActive(false);
}

BackgroundResize::BackgroundResize() {
    DefineOperation("ShowQuitDialog", [this] { ShowQuitDialog(); });
    DefineOperation("HideQuitDialog", [this] { HideQuitDialog(); });
}

void BackgroundResize::Fields(FieldBinder& binder) {
    binder.Bind("quitCanvas", quitCanvas, FieldBinder::Use::Optional);
}

void BackgroundResize::ShowQuitDialog() {
    // The reference is optional, so a scene without a dialog makes both operations do nothing.
    if (quitCanvas) quitCanvas->SetActive(true);
}

void BackgroundResize::HideQuitDialog() {
    if (quitCanvas) quitCanvas->SetActive(false);
}

}  // namespace ff

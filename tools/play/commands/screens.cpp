#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "platform/links/app_links.h"
#include "play/command.h"
#include "play/player.h"
#include "play/script.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven::play {

namespace {

void Add(Player& player, Arguments& arguments) {
    const auto prefab = Assets::Load<SceneObject>(arguments.Text());
    if (arguments.Text() != "to") throw Failure("expected: to");
    const std::string path = "/" + arguments.Text();
    for (const auto& parent : UIManager::Instance()->GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (!parent->GetSceneObject().Path().ends_with(path)) continue;
        Instantiate(prefab, parent);
        return player.RunFrames(1);
    }
    throw Failure("the airport's interface has no such object");
}

const Command add("add", "PREFAB to PATH", "Puts a prefab into the airport's interface", Add);

/// For a screen that the game opens only on a device, such as the question about tracking.
void Open(Player& player, Arguments& arguments) {
    const std::string name = arguments.Text();
    const auto element = Assets::Load<ScreenElement>(name);
    if (!element) throw Failure("there is no screen " + name);
    element->OpenInNewFlow(ScreenLayer::Popup);
    player.RunFrames(1);
}

const Command open("open", "SCREEN", "Opens a screen of the interface as a popup", Open);

/// As the desktop hands the game a link that is opened while it runs.
void Link(Player& player, Arguments& arguments) {
    AppLinks::Activate(arguments.Text());
    player.RunFrames(1);
}

const Command link("link", "URL", "Opens a link to the game while it runs, such as pxh://shop?action=...", Link);

}  // namespace

}  // namespace paxhaven::play

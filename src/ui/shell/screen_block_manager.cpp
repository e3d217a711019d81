/*
 * Turns a JSON map from window id to player level into locks on windows and on the buttons that
 * open them. The manager holds the map as a reactive value. Two button behaviours follow it
 * through ObserveScreenBlocked, which also reacts to the player's level, while the message
 * behaviour asks the manager directly whether its window is locked and at which level it opens.
 */
#include "ui/shell/screen_block_manager.h"

#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "services/remote/remote_config_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

REFLECT(UIScreenBlockManager);

void UIScreenBlockManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base call can leave this object no longer alive, and then it must not subscribe.
    if (!IsAlive()) return;
    RemoteConfigManager::ScreenBlockByLevel()
        .Subscribe([this](const std::string& json) { SetScreenBlockByLevel(json); })
        .AddTo(this);
}

void UIScreenBlockManager::SetScreenBlockByLevel(const std::string& json) {
    Levels levels;
    // The map starts empty and is published even when parsing fails, so a malformed text also
    // clears the locks set before it.
    RunGuarded([&] { levels = FromJson<Levels>(json); }, "screen_block_by_level");
    _screenBlockByLevel.SetValue(std::move(levels));
}

std::optional<int> UIScreenBlockManager::TryGetUnlockLevelScreen(const std::string& windowConfigId) const {
    const Levels& levels = _screenBlockByLevel.Value();
    const auto found = levels.find(windowConfigId);
    return found == levels.end() ? std::nullopt : std::optional(found->second);
}

bool UIScreenBlockManager::IsScreenBlockedByLevel(const WindowConfig& config) const {
    // A window without an entry counts as level 0 and so blocks no player of level 0 or above.
    // With an entry of 5, level 4 is blocked (4 < 5) and level 5 is not.
    return PlayerLevelManager::Instance()->CurrentLevel() < TryGetUnlockLevelScreen(config.Id()).value_or(0);
}

Observable<bool> UIScreenBlockManager::ObserveScreenBlocked(const Ref<WindowConfig>& config) const {
    // The combined values serve only as a signal: the selector takes none of them and reads the
    // locks and the level afresh.
    return CombineLatest(ScreenBlockByLevel(), PlayerLevelManager::Instance()->ObserverLevel()).Select([this, config] {
        return !IsScreenBlocked(*config);
    });
}

namespace {

bool HasWindowConfig(const Ref<WindowConfig>& config, const SceneObject& button) {
    if (!config) Log::Warning("There is no window config in button with name " + button.Name());
    return static_cast<bool>(config);
}

}  // namespace

/// Its button is not interactable while the window is locked.
class BlockScreenButtonByLevel final : public BaseVisibilitySetter {
    REFLECTED(BlockScreenButtonByLevel, BaseVisibilitySetter);

    void OnStart() override {
        // Without a config the base start is skipped, as the observable would dereference it.
        if (HasWindowConfig(_windowConfig, GetSceneObject())) BaseVisibilitySetter::OnStart();
    }

    Observable<bool> ObserveStateChanged() override {
        return UIScreenBlockManager::Instance()->ObserveScreenBlocked(_windowConfig);
    }

    Ref<WindowConfig> _windowConfig;
};
REFLECT(BlockScreenButtonByLevel, OPTIONAL(_windowConfig));

/// The same for a button that opens one window inside the terminal and another outside.
class BlockScreenButtonByLevelView final : public BaseVisibilitySetter {
    REFLECTED(BlockScreenButtonByLevelView, BaseVisibilitySetter);

    void OnStart() override {
        if (HasWindowConfig(_interiorWindowConfig, GetSceneObject())) BaseVisibilitySetter::OnStart();
    }

    Observable<bool> ObserveStateChanged() override {
        // Each change of view drops the observable of the former window and follows that of the
        // other.
        return UIManager::Instance()->IsExteriorView().SelectSwitch([this](bool isExterior) {
            return UIScreenBlockManager::Instance()->ObserveScreenBlocked(isExterior ? _exteriorWindowConfig
                                                                                     : _interiorWindowConfig);
        });
    }

    Ref<WindowConfig> _interiorWindowConfig, _exteriorWindowConfig;
};
REFLECT(BlockScreenButtonByLevelView, OPTIONAL(_interiorWindowConfig), _exteriorWindowConfig);

/// Answers a tap on a locked button with the level that unlocks it.
class BlockScreenButtonByLevelMicroMessage final : public MicroMessageClick {
    REFLECTED(BlockScreenButtonByLevelMicroMessage, MicroMessageClick);

    bool CanDisplayMicroMessage() const override {
        const UIScreenBlockManager& blocks = *UIScreenBlockManager::Instance();
        // A missing list or entry is only logged. The answer still comes from the lock itself.
        if (blocks.ScreenBlockByLevel().Value().empty()) {
            Log::Error("There is no screen block by level condition! List is empty or null!");
        } else if (!blocks.TryGetUnlockLevelScreen(_windowConfig->Id())) {
            Log::Error("There is no block by level condition for Screen with id " + _windowConfig->Id() + "!");
        }
        return blocks.IsScreenBlocked(*_windowConfig);
    }

    std::string GetMicroMessage() const override {
        const int level = UIScreenBlockManager::Instance()->TryGetUnlockLevelScreen(_windowConfig->Id()).value_or(0);
        // With a lock at level 7, "#SCREEN opens at #LEVEL" first becomes "#SCREEN opens at 7",
        // and then receives the translated name.
        const std::string message = ReplaceAll(MicroMessageClick::GetMicroMessage(), "#LEVEL", std::to_string(level));
        return ReplaceAll(message, "#SCREEN", Translations::Translate(_screenNameKey));
    }

    std::string _screenNameKey;
    Ref<WindowConfig> _windowConfig;
};
REFLECT(BlockScreenButtonByLevelMicroMessage, _screenNameKey, _windowConfig);

}  // namespace paxhaven

#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class CharacterInfo;

struct FTUEDialogPage {
    REFLECTED(FTUEDialogPage);

    void TapEvent() const { Tapped.Trigger(); }
    /// Fires when the page may be turned, counted from the moment it is read.
    Observable<Unit> GetCompletionObservable() const;

    /// A translation key.
    std::string Text;
    /// Who speaks.
    Ref<CharacterInfo> Character;
    bool HideAvatar = false;
    bool NeedsTapToPass = true;
    /// A tap may cut it short.
    bool Skippable = false;
    float WaitDurationAfterDisplay = 0;
    ReactiveProperty<bool> Read;
    Subject<> Tapped;
};

struct FTUEDialog {
    REFLECTED(FTUEDialog);

    std::vector<Ptr<FTUEDialogPage>> Pages;
};

class FunnelDialogInfo final : public ServerUpdatableConfig {
    REFLECTED(FunnelDialogInfo, ServerUpdatableConfig);

public:
    FTUEDialog Dialog;
};

/// Shows a page through the TextFadeDisplayEffect of its object, and marks it as read.
class UIDialog final : public Behaviour {
    REFLECTED(UIDialog, Behaviour);

public:
    void StartDialogPlay(const Ptr<FTUEDialogPage>& page);
    /// Shows the page's text in full before it is played, which then leaves it as it stands: the panel opens around
    /// it. The page is not read by that.
    void ShowAhead(const FTUEDialogPage& page);
    void Reset();
};

}  // namespace paxhaven

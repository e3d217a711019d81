#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class BuildableConfiguration;
class CurrencyReward;
class Image;
class Sprite;
class Text;

/// A reward's picture and a line of text. Its prefab serves every kind: Initialize gives it one.
class RewardUI : public Behaviour {
    REFLECTED(RewardUI, Behaviour);

public:
    /// Replaces this component by one of that kind.
    template <class Kind>
    Ref<Kind> Initialize() {
        const Ref<Kind> widget = GetSceneObject().AddComponent<Kind>();
        HandOverTo(*widget);
        return widget;
    }
    void SetText(const std::string& text);
    /// None hides it.
    void SetName(const std::string& name);

protected:
    void ShowPicture(const Ref<Image>& image, const Ref<Sprite>& sprite);

    Ref<SceneObject> _cornerNotification;
    Ref<Text> _description;
    /// Where there is one, the name of what the picture shows, under it; only a buildable has one.
    Ref<Text> _name;
    Ref<Image> _buildableImage, _currencyImage;
    bool _displayTextEmbeddedIcon = false;

private:
    void HandOverTo(RewardUI& successor);
};

class BuildableRewardUI final : public RewardUI {
    REFLECTED(BuildableRewardUI, RewardUI);

public:
    /// An increment of 0 is an unlock.
    void Refresh(const Ref<BuildableConfiguration>& buildable, int increment);
};

class CurrencyRewardUI final : public RewardUI {
    REFLECTED(CurrencyRewardUI, RewardUI);

public:
    void Refresh(const CurrencyReward& reward);
};

class WorkerRewardUI final : public RewardUI {
    REFLECTED(WorkerRewardUI, RewardUI);

public:
    void ShowInsideWorkersReward(std::int64_t amount) { Show("SP_BigIcon_Delivery", amount); }
    void ShowOutsideWorkersReward(std::int64_t amount) { Show("SP_BigIcon_Worker", amount); }

private:
    void Show(std::string_view sprite, std::int64_t amount);
};

}  // namespace paxhaven

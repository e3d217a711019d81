#pragma once

#include "airlines/contracts/contract_status.h"
#include "engine/animation/gradient.h"
#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class Button;
class Image;
class Sprite;
class Text;
class UITrackRecordContractCompleted;
struct PlayerContractRow;

namespace ContractStatusUtility {

std::string ToColoredString(ContractStatus status);
Color GetColor(ContractStatus status);
/// White for every status above Average.
Color GetNegativeColor(ContractStatus status);

}  // namespace ContractStatusUtility

/// Says whether a contract runs, broke or ended, and then how well.
class ContractStateDisplay final : public Behaviour {
    REFLECTED(ContractStateDisplay, Behaviour);

public:
    void SetState(contracts::ContractState state, ContractStatus completionStatus);

private:
    void Show(const std::string& text, const Ref<Sprite>& sprite, Color color);

    Ref<Image> _image;
    Ref<Text> _text;
    Ref<Sprite> _inProgressImage, _successImage, _failedImage;
};

/// A letter grade in a frame, faint while its contract runs.
class PerformanceDisplay final : public Behaviour {
    REFLECTED(PerformanceDisplay, Behaviour);

public:
    enum class State { None, Success, Failure, Warning };

    void SetInfo(Ranking performance, bool inProgress, State state);
    void SetInfo(Ranking performance, bool inProgress, bool success) {
        SetInfo(performance, inProgress, success ? State::Success : State::Failure);
    }
    void SetInfoForNoService(bool inProgress);
    void Clear();
    void SetColor(Color color);

private:
    void Show(const std::string& grade, Color color, bool faint, State state);

    Ref<Text> _grade;
    Ref<Image> _border, _state;
    Gradient _colorGradient;
    Ref<Sprite> _goodPerformanceSprite, _badPerformanceSprite, _warningSprite;
};

/// On a finished contract's row in the track record: collects the contract's reward, then shows the row's results.
class CollectContractRewardButton final : public Behaviour {
    REFLECTED(CollectContractRewardButton, Behaviour);

public:
    void Initialize(const Ptr<PlayerContractRow>& contract, const Ref<UITrackRecordContractCompleted>& row);
    void OnClick();

private:
    void OnCreate() override;

    Ref<Button> _button;
    /// Hidden once the reward is collected, when the row has one.
    Ref<SceneObject> _container;
    Ptr<PlayerContractRow> _contract;
    Ref<UITrackRecordContractCompleted> _row;
};

}  // namespace paxhaven

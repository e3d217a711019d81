/*
 * Shows financial operations in one currency as short-lived rows, and fades their container in and
 * out around them. An operation passes the currency filter, waits a frame and becomes a row unless
 * the list is full; a timer then removes that row. _operations drives the container: its first
 * entry opens it, and the loss of its last one closes it.
 */
#include "app/config/settings/ui_settings.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/micro_info.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

class MicroInformationOperationUI final : public Behaviour {
    REFLECTED(MicroInformationOperationUI, Behaviour);

public:
    void Initialize(const CurrencyMicroInfo& info) {
        _icon->SetSprite(info.Icon);
        _amount->SetText(info.GetText());
    }

private:
    Ref<Image> _icon;
    Ref<Text> _amount;
};
REFLECT(MicroInformationOperationUI, _icon, _amount);

/// Under a currency's counter: a row for each amount that has just come or gone. When it is full, more are dropped.
class MicroInformationUI final : public Behaviour {
    REFLECTED(MicroInformationUI, Behaviour);

    void OnEnable() override {
        // At the end of the next frame, once the balance above has moved.
        MicroInfoManager::OnFinancialOperation()
            .Where([this](const CurrencyMicroInfo& info) { return info.Currency->Id() == _currency->Id(); })
            .DelayFrame(1, FramePhase::EndOfFrame)
            .Subscribe([this](const CurrencyMicroInfo& info) { DisplayMicroInformation(info); })
            .AddToOnDisable(this);
    }

    // The removal timers end when the component is disabled, so rows left here would stay up and
    // still count toward the maximum.
    void OnDisable() override { Clear(); }

    void DisplayMicroInformation(const CurrencyMicroInfo& info) {
        if (std::ssize(_operations) >= _config->MicroInfoMaxSimultaneous()) return;
        if (_operations.empty()) OpenContainer();
        CreateMicroInfo(info);
    }

    void CreateMicroInfo(const CurrencyMicroInfo& info) {
        const Ref<MicroInformationOperationUI> row = _operations.emplace_back(Instantiate(_operationTemplate, this));
        row->Initialize(info);
        // The new row is already counted. With a threshold of 3 and a sum of 6 seconds, the third
        // row gets the ordinary time, the fourth 6 / 4 = 1.5 seconds and the fifth 1.2. Rows
        // already up keep the time they were given.
        const bool crowded = std::ssize(_operations) > _config->MicroInfoElementsBeforeAccelerating();
        const float seconds = crowded ? _config->MicroInfoDisplayTimeSum() / static_cast<float>(_operations.size())
                                      : _config->MicroInfoDisplayTime();
        DelaySeconds(seconds).Subscribe([this, row] { RemoveOperation(row); }).AddToOnDisable(this);
    }

    void RemoveOperation(const Ref<MicroInformationOperationUI>& row) {
        // A row already taken out is left alone, so it is destroyed once.
        if (std::erase(_operations, row) == 0) return;
        if (row) Destroy(&row->GetSceneObject());
        if (_operations.empty()) CloseContainer();
    }

    void Clear() {
        // Runs over a copy, since RemoveOperation erases from _operations.
        for (const auto& row : std::vector(_operations)) RemoveOperation(row);
    }

    void OpenContainer() { FadeTo(1, _config->MicroInfoAnimationDuration()); }
    void CloseContainer() { FadeTo(0, _config->MicroInfoBuilderAnimationDuration()); }
    void FadeTo(float alpha, float seconds) {
        // Ends a fade still running, so that opening during a close does not leave two tweens
        // pulling at the same alpha.
        _fade.Kill();
        _fade = TweenAlpha(_canvasGroup, alpha, seconds);
    }

    Ref<MicroInformationOperationUI> _operationTemplate;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CurrencyInfo> _currency;
    Ref<MicroUIConfig> _config;
    std::vector<Ref<MicroInformationOperationUI>> _operations;
    Tween _fade;
};
REFLECT(MicroInformationUI, _operationTemplate, _canvasGroup, _currency, _config);

}  // namespace paxhaven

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
        MicroInfoManager::OnFinancialOperation()
            .Subscribe([this](const CurrencyMicroInfo& info) {
                if (info.Currency->Id() == _currency->Id()) DisplayMicroInformation(info);
            })
            .AddToOnDisable(this);
    }

    void OnDisable() override {
        for (const auto& row : std::exchange(_operations, {})) {
            if (row) Destroy(&row->GetSceneObject());
        }
    }

    void DisplayMicroInformation(const CurrencyMicroInfo& info) {
        if (std::ssize(_operations) >= _config->MicroInfoMaxSimultaneous()) return;
        if (_operations.empty()) {
            _canvasGroup->SetAlpha(0);
            TweenAlpha(_canvasGroup, 1, _config->MicroInfoAnimationDuration());
        }
        const Ref<MicroInformationOperationUI> row = _operations.emplace_back(Instantiate(_operationTemplate, this));
        row->Initialize(info);
        const bool crowded = std::ssize(_operations) > _config->MicroInfoElementsBeforeAccelerating();
        const float seconds = crowded ? _config->MicroInfoDisplayTimeSum() / static_cast<float>(_operations.size())
                                      : _config->MicroInfoDisplayTime();
        DelaySeconds(seconds)
            .Subscribe([this, row] {
                std::erase(_operations, row);
                Destroy(&row->GetSceneObject());
            })
            .AddToOnDisable(this);
    }

    Ref<MicroInformationOperationUI> _operationTemplate;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CurrencyInfo> _currency;
    Ref<MicroUIConfig> _config;
    std::vector<Ref<MicroInformationOperationUI>> _operations;
};
REFLECT(MicroInformationUI, _operationTemplate, _canvasGroup, _currency, _config);

}  // namespace paxhaven

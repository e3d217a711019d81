#pragma once

#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

class CurrencyInfo;
class Image;
class Sprite;

/// The balance of one currency.
class UICurrency final : public ComponentWithReactiveProperty<std::int64_t> {
    REFLECTED(UICurrency, ReactiveComponent);

public:
    const Ref<CurrencyInfo>& GetCurrency() const { return _currency; }
    void UpdateIcon(const Ref<Sprite>& sprite);

private:
    void OnCreate() override;
    void OnStart() override { Subscribe(); }
    Observable<std::int64_t> PropertyToObserve() override;
    void UpdateComponent(const std::int64_t& value) override;

    Ref<CurrencyInfo> _currency;
    Ref<Image> _currencyIcon;
    Ref<Text> _amountText;
    /// Its own colour, for a balance that is not in debt.
    Color _amountColor;
};

}  // namespace paxhaven

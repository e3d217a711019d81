#pragma once

#include "engine/reactive/timers.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

class Equipment;
class EquipmentCostDisplay;
class Image;
class Text;

/// Keeps the figures of an open popup true, whatever changes them: each is shown at once, then read in every frame
/// until Clear.
class PopupBindings {
public:
    void Show(const Ref<Text>& label, Function<std::string()> read);
    /// A gauge whose whole is 0 is empty.
    void Fill(const Ref<Image>& gauge, Function<float()> part, Function<float()> whole);
    void ShowDailyCost(const Ref<EquipmentCostDisplay>& display, const Ref<Equipment>& equipment);

    /// Runs `show` at once, and whenever what `read` gives has changed.
    template <class Reader>
    void Watch(Reader read, Action show) {
        Keep(ObserveEveryValueChanged(std::move(read)).Subscribe([show] { show(); }));
    }
    void Keep(Subscription subscription) { std::move(subscription).AddTo(_subscriptions); }
    void Clear() { _subscriptions.Clear(); }

private:
    CompositeDisposable _subscriptions;
};

namespace PopupTexts {

std::string Localize(std::string key, const LocalizedString::Parameters& placeholders = {});
/// A picture of the TextIconSheet, in the colour of its text.
std::string IconTag(int icon);
/// With separators; halves go to the even one.
std::string Whole(double value);
/// Red for a stock that needs care, else white.
std::string_view StockColour(bool needsCare);
/// "1,200 / 5,000" and the icon, for a dark ground. The amount is red when it needs care.
std::string StockText(double amount, double capacity, bool needsCare, int icon);

}  // namespace PopupTexts

}  // namespace paxhaven

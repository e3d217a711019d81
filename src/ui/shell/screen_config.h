#pragma once

#include "app/config/server_updatable_config.h"
#include "foundation/reactive/variables/reactive_event.h"

namespace paxhaven {

class CurrencyInfo;
class ScreenConfig;

/// Tells which screen opened or closed.
using ScreenEvent = ReactiveEvent<Ref<ScreenConfig>>;

class ScreenConfig : public ServerUpdatableConfig {
    REFLECTED(ScreenConfig, ServerUpdatableConfig);

public:
    /// These two are for those who wait for this very screen, and may be empty.
    const Ref<ReactiveEvent<>>& OpenEvent() const { return _openEvent; }
    const Ref<ReactiveEvent<>>& CloseEvent() const { return _closeEvent; }
    /// These two are shared by many screens.
    const Ref<ScreenEvent>& ScreenOpenEvent() const { return _screenOpenEvent; }
    const Ref<ScreenEvent>& ScreenCloseEvent() const { return _screenCloseEvent; }
    /// What the HUD shows while the screen is open.
    const std::vector<Ref<CurrencyInfo>>& Currencies() const { return _currencies; }

    void RaiseOpened();
    void RaiseClosed();

private:
    Ref<ReactiveEvent<>> _openEvent, _closeEvent;
    Ref<ScreenEvent> _screenOpenEvent, _screenCloseEvent;
    std::vector<Ref<CurrencyInfo>> _currencies;
};

class WindowConfig : public ScreenConfig {
    REFLECTED(WindowConfig, ScreenConfig);

public:
    /// A file among the bucket's backgrounds; empty for none.
    const std::string& BackgroundImageUrl() const { return _backgroundImageUrl; }

private:
    std::string _backgroundImageUrl;
};

class PopupConfig final : public ScreenConfig {
    REFLECTED(PopupConfig, ScreenConfig);
};

}  // namespace paxhaven

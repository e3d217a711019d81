#pragma once

#include <limits>

#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_type.h"

namespace paxhaven {

class CurrencyBehaviour;
class Sprite;

/// What rewards, the shop and displays read of any currency, whether or not it has a balance.
class ICurrencyInfo : public ServerUpdatableConfig {
    REFLECTED(ICurrencyInfo, ServerUpdatableConfig);

public:
    virtual CurrencyType GetCurrencyType() const = 0;
    /// One balance for the whole game, not one for each airport.
    virtual bool Shared() const = 0;
    virtual std::string S3IconUrl() const = 0;

    const Ref<Sprite>& Icon() const { return _icon; }
    const Ref<Sprite>& OfferBigIcon() const { return _offerBigIcon; }
    /// The number of its picture in a text.
    int SpriteAtlasIndex() const { return _spriteAtlasIndex; }

protected:
    int _spriteAtlasIndex = 0;
    Ref<Sprite> _icon;
    Ref<Sprite> _offerBigIcon;
};

/// The token of one live event. While the event runs, the wallet's Event currency takes its looks.
class EventCurrencyInfo final : public ICurrencyInfo {
    REFLECTED(EventCurrencyInfo, ICurrencyInfo);

public:
    /// A translation key.
    const std::string& TokenName() const { return _tokenName; }
    const std::string& S3IconName() const { return _s3IconName; }

    CurrencyType GetCurrencyType() const override { return CurrencyType::Event; }
    bool Shared() const override { return _shared; }
    std::string S3IconUrl() const override;

private:
    std::string _s3IconName;
    std::string _tokenName;
    bool _shared = true;
};

/// One currency of the wallet.
class CurrencyInfo final : public ICurrencyInfo {
    REFLECTED(CurrencyInfo, ICurrencyInfo);

public:
    /// Translated.
    std::string Name() const;
    /// A translation key.
    const std::string& Description() const { return _description; }
    CurrencyType Type() const { return _type; }
    std::int64_t InitialValue() const { return _initialValue; }
    std::int64_t MinValue() const { return _hasLowerLimit ? _minValue : std::numeric_limits<std::int64_t>::min(); }
    std::int64_t MaxValue() const { return _hasUpperLimit ? _maxValue : std::numeric_limits<std::int64_t>::max(); }
    const Ref<CurrencyBehaviour>& CustomAdd() const { return _customAdd; }
    const Ref<CurrencyBehaviour>& CustomRemove() const { return _customRemove; }
    bool LogExpenseOverflow() const { return _logExpenseOverflow; }
    int DisplayPriority() const { return _displayPriority; }
    std::string S3BackgroundUrl() const;

    CurrencyType GetCurrencyType() const override { return _type; }
    bool Shared() const override { return _shared; }
    std::string S3IconUrl() const override;

    /// Takes the token's name and pictures.
    void UpdateLooks(const EventCurrencyInfo& token);

private:
    void CheckContent(ContentCheck& check) const override;

    std::string _name;
    std::string _description;
    CurrencyType _type = CurrencyType::None;
    bool _shared = false;
    std::int64_t _initialValue = 0;
    bool _hasLowerLimit = false;
    bool _hasUpperLimit = false;
    std::int64_t _minValue = 0;
    std::int64_t _maxValue = 0;
    Ref<CurrencyBehaviour> _customAdd;
    Ref<CurrencyBehaviour> _customRemove;
    bool _logExpenseOverflow = true;
    int _displayPriority = 1;
    std::string _S3IconName;
    std::string _S3BackgroundUrl;
};

/// A currency of the studio's other game, which the cross-game event gives. It never enters the wallet.
class FLCurrencyInfo final : public ICurrencyInfo {
    REFLECTED(FLCurrencyInfo, ICurrencyInfo);

public:
    FLCurrencyType Type() const { return _type; }

    /// The number of its own type, which means nothing to the wallet.
    CurrencyType GetCurrencyType() const override { return static_cast<CurrencyType>(_type); }
    bool Shared() const override { return false; }
    std::string S3IconUrl() const override;

private:
    FLCurrencyType _type{};
    std::string _s3IconName;
};

}  // namespace paxhaven

#pragma once

#include "economy/wallet/financial_operation_id.h"
#include "engine/core/ref.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class CurrencyInfo;
class Sprite;
struct FinancialOperation;

/// A short text that floats up the screen.
struct MicroInfo {
    virtual ~MicroInfo() = default;
    virtual std::string GetText() const = 0;
};

struct CurrencyMicroInfo final : MicroInfo {
    CurrencyMicroInfo(const Ref<CurrencyInfo>& currency, std::int64_t amount, const Ref<Sprite>& icon)
        : Currency(currency), Amount(amount), Icon(icon) {}

    static Ref<Sprite> GetIcon(FinancialOperationId id);
    std::string GetText() const override;

    Ref<CurrencyInfo> Currency;
    std::int64_t Amount;
    Ref<Sprite> Icon;
};

/// Announces the amounts that the player should see. An amount of 0 is dropped.
class MicroInfoManager {
public:
    static Observable<CurrencyMicroInfo> OnFinancialOperation();

    static void Notify(const CurrencyMicroInfo& info);
    static void Notify(const FinancialOperation& operation);
    static void Notify(const Ref<CurrencyInfo>& currency, std::int64_t amount, std::string_view iconName);
};

}  // namespace paxhaven

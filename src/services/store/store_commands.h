#pragma once

#include "devtools/terminal/command.h"

namespace paxhaven {

/// Writes a product's receipt to the log, at the store layer's most detailed level.
class BaseLogProductReceiptCommand : public Command {
    REFLECTED(BaseLogProductReceiptCommand, Command);

public:
    std::string Help() const override;
    void Process(CommandArguments arguments) override;

protected:
    virtual std::string GetSku() const = 0;
};

/// For the product that its asset names.
class LogProductReceiptCommand final : public BaseLogProductReceiptCommand {
    REFLECTED(LogProductReceiptCommand, BaseLogProductReceiptCommand);

protected:
    std::string GetSku() const override { return _productSku; }

private:
    std::string _productSku;
};

/// Writes what the store reads from a subscription's receipt, at the store layer's most detailed level.
class BaseLogSubscriptionInfoCommand : public Command {
    REFLECTED(BaseLogSubscriptionInfoCommand, Command);

public:
    std::string Help() const override;
    void Process(CommandArguments arguments) override;

protected:
    virtual std::string GetSku() const = 0;
};

/// For the subscription that its asset names.
class LogSubscriptionInfoCommand final : public BaseLogSubscriptionInfoCommand {
    REFLECTED(LogSubscriptionInfoCommand, BaseLogSubscriptionInfoCommand);

protected:
    std::string GetSku() const override { return _sku; }

private:
    std::string _sku;
};

}  // namespace paxhaven

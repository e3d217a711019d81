/*
 * Declares a print command whose log level is a reflected field rather than an argument, so one
 * instance writes at one configured level.
 */
#pragma once

#include "devtools/terminal/command.h"

namespace paxhaven {

/// Writes its first argument to the log.
class PrintCommand final : public Command {
    REFLECTED(PrintCommand, Command);

public:
    // A new value also needs a case in Print, or its text is logged plainly after a warning.
    NESTED_ENUM(MessageType, Error, Assert, Warning, Log, Exception);

    std::string Help() const override { return "Basic print command. Print what you put as argument."; }
    void Process(CommandArguments arguments) override;
    void Print(std::string_view text) const;

private:
    MessageType _messageType = MessageType::Log;
};

}  // namespace paxhaven

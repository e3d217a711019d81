/*
 * Writes the first argument, or an empty text when there is none, to the terminal's command log at
 * the level the instance is set to.
 */
#include "devtools/terminal/print_command.h"

#include "devtools/terminal/terminal_logs.h"

namespace paxhaven {

REFLECT(PrintCommand, _messageType);

void PrintCommand::Process(CommandArguments arguments) {
    Print(arguments.empty() ? "" : arguments[0]);
}

void PrintCommand::Print(std::string_view text) const {
    const LogBuilder& log = quillon::Logs::Commands;
    switch (_messageType) {
        case MessageType::Error: return log.Error().Write(text);
        case MessageType::Assert: return log.Assert().Write(text);
        case MessageType::Warning: return log.Warning().Write(text);
        case MessageType::Log: break;
        // MessageType::Exception lands here: the warning is written first, then the text itself
        // follows as a plain log line.
        default: log.Warning().Write("MessageType {} not supported. Using LogType.Log.", ToString(_messageType));
    }
    log.Write(text);
}

}  // namespace paxhaven

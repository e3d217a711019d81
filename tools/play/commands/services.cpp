#include "platform/local_service.h"
#include "play/command.h"
#include "play/script.h"

namespace paxhaven::play {

namespace {

void Service(Player&, Arguments& arguments) {
    const std::string target = arguments.Text();
    const auto condition = ParseEnum<ServiceCondition>(arguments.Text());
    if (!condition) throw Failure("expected ok, fail, hang or offline");
    LocalService::SetCondition(target, *condition);
}

const Command service("service", "NAME[/REQUEST] ok|fail|hang|offline",
                      "How a local service, or all, answers from now on", Service, Command::Needs::Nothing);

}  // namespace

}  // namespace paxhaven::play

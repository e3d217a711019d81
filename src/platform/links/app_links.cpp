/*
 * Keeps the link of the start as a stored value to be read whenever needed, while links activated
 * later are pushed through a subject to its subscribers.
 */
#include "platform/links/app_links.h"

#include "engine/core/statics.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

namespace {

Static<std::string> launchLink;
Static<Subject<std::string>> activated;

}  // namespace

const std::string& AppLinks::LaunchLink() {
    return *launchLink;
}

void AppLinks::SetLaunchLink(std::string link) {
    *launchLink = std::move(link);
}

Observable<std::string> AppLinks::Activated() {
    return *activated;
}

void AppLinks::Activate(const std::string& link) {
    activated->OnNext(link);
}

}  // namespace paxhaven

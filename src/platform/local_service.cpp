/*
 * Lets services inside the game answer as remote ones would: a request looks up its condition in a
 * conditions file shared by the services, then is answered a frame later, failed, or left without
 * an answer. State is kept as JSON maps in a folder per service and goes through DeferredWrites,
 * while records are appended to line files directly. Published content is read from YAML.
 */
#include "platform/local_service.h"

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/file.h"
#include "engine/io/web_request.h"
#include "engine/io/yaml.h"

namespace paxhaven {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTargets[] = {"all",        "ads",    "backend", "bucket", "config",
                                         "crossevent", "signin", "social",  "store",  "telemetry"};
constexpr std::uintmax_t kMaxRecordFileSize = 1 << 20;

// A missing file reads as "{}", and a value that is no object, such as an array, becomes an empty
// map, so callers can look up keys unchecked.
Json ReadMap(const fs::path& file) {
    const Json map = ParseStoredJson(DeferredWrites::Read(file).value_or("{}"));
    return map.is_object() ? map : Json::object();
}

// Invalid UTF-8 is replaced instead of throwing. An indent of -1 keeps the value on one line, as
// AppendRecord needs.
std::string Print(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

fs::path ConditionsFile() {
    return DataFolder::ServicesPath() / "conditions.json";
}

}  // namespace

void LocalService::SetCondition(const std::string& target, ServiceCondition condition) {
    // Only the part before the slash is checked: "backend/Login" passes because of "backend",
    // whatever the request is called.
    if (std::ranges::count(kTargets, Split(target, '/').front()) == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is none of {}", target, Join(kTargets, ", ")));
    }
    const Json before = ReadMap(ConditionsFile());
    Json conditions;
    // Setting "backend" drops "backend/Login" and keeps "ads"; setting "all" drops everything. An
    // old value of the target itself is copied here and overwritten below.
    for (const auto& [other, value] : before.items()) {
        if (target != "all" && !other.starts_with(target + '/')) conditions[other] = value;
    }
    conditions[target] = ToString(condition);
    WriteFileAtomically(ConditionsFile(), Print(conditions, 2));
}

fs::path LocalService::Folder() const {
    return DataFolder::ServicesPath() / _name;
}

ServiceCondition LocalService::ConditionOf(const std::string& request) const {
    const Json conditions = ReadMap(ConditionsFile());
    // For Login of backend the order is "backend/Login", "backend", "all". The first text found
    // ends the search, even one that names no condition, which counts as Ok.
    for (const std::string& target : {_name + '/' + request, _name, std::string("all")}) {
        const auto found = conditions.find(target);
        if (found == conditions.end() || !found->is_string()) continue;
        return ParseEnum<ServiceCondition>(found->get<std::string>()).value_or(ServiceCondition::Ok);
    }
    return ServiceCondition::Ok;
}

Error LocalService::Failure(ServiceCondition condition) const {
    const bool offline = condition == ServiceCondition::Offline;
    return std::make_exception_ptr(
        std::runtime_error(offline ? HttpResponse::Offline().Error : "The " + _name + " service is unavailable"));
}

void LocalService::Later(const std::string& request, Function<void(const Error&)> answer) const {
    // Read when the request is made, so a condition changed before the next frame does not affect
    // this answer.
    const ServiceCondition condition = ConditionOf(request);
    if (condition == ServiceCondition::Hang) return;
    const Error failure = condition == ServiceCondition::Ok ? nullptr : Failure(condition);
    Scheduler::AfterFrames(1, FramePhase::Update, [=] { answer(failure); }).Detach();
}

Json LocalService::ReadState(const std::string& file) const {
    return ReadMap(Folder() / file);
}

void LocalService::WriteState(const Json& state, const std::string& file) const {
    // Each write waits for the disk, and a start tells the push service the same tags again, one at a time.
    const fs::path path = Folder() / file;
    const std::string text = Print(state, 2);
    // Text that still waits is written even when it is equal, since the disk may not hold it yet.
    if (DeferredWrites::Waits(path) || DeferredWrites::Read(path) != text) DeferredWrites::WriteNow(path, text);
}

void LocalService::WriteStateLater(const Json& state, const std::string& file) const {
    const fs::path path = Folder() / file;
    std::string text = Print(state, 2);
    if (DeferredWrites::Read(path) != text) DeferredWrites::Write(path, std::move(text));
}

void LocalService::AppendRecord(const fs::path& file, Json record) {
    // A record that cannot be written is lost, as it would be on a bad connection.
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    const std::uintmax_t size = fs::file_size(file, failure);
    // The size is taken before the new line, so a file may pass the limit by one record. A file
    // that does not exist yet sets the failure and is not renamed.
    if (!failure && size >= kMaxRecordFileSize) fs::rename(file, file.string() + ".old", failure);
    record["time"] = WallClock::UtcNow().ToUnixSeconds();
    std::ofstream(file, std::ios::app) << Print(record, -1);
}

Json LocalService::ReadPublished(const std::string& file) {
    const auto path = ContentFolders::Find("remote/" + file);
    if (!path) throw IoError("remote/" + file + " is missing");
    return YamlDocument::Load(*path)->Root();
}

}  // namespace paxhaven

/*
 * Filters each message, prints it to standard error and hands it to the registered listeners, all
 * under one lock, so that lines from several threads do not mix. The lower half turns exceptions
 * and C++ types into the text that such lines carry.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

struct Listeners {
    // Recursive, because a callback runs with the lock held and may write to the log or create and
    // destroy listeners itself.
    std::recursive_mutex mutex;
    std::vector<LogListener*> all;
};

/// Never destroyed, so that a destructor running at exit can still write.
Listeners& TheListeners() {
    static auto* listeners = new Listeners;
    return *listeners;
}

std::atomic<LogType> filter = LogType::Log;
std::atomic<bool> consoleOutput = true;
const OnStaticsReset resetFilter([] { filter = LogType::Log; });

std::string_view PrefixOf(LogType type) {
    switch (type) {
        case LogType::Exception: return "exception: ";
        case LogType::Error: return "error: ";
        case LogType::Assert: return "assertion: ";
        case LogType::Warning: return "warning: ";
        case LogType::Log: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    if (!IsEnabled(type)) return;
    Listeners& listeners = TheListeners();
    // Held until the last callback returns, so a LogListener destroyed on another thread waits in
    // its destructor and is not called after it.
    const std::scoped_lock lock(listeners.mutex);
    const char* lineEnd = message.ends_with('\n') ? "" : "\n";
    if (consoleOutput) std::fputs(fmt::format("{}{}{}", PrefixOf(type), message, lineEnd).c_str(), stderr);

    const LogEntry entry{type, std::string(message)};
    // Iterates over a copy because callbacks may change the list. The search then skips a listener
    // that an earlier callback has destroyed; one added meanwhile first hears the next entry.
    for (LogListener* listener : std::vector(listeners.all)) {
        if (std::ranges::find(listeners.all, listener) != listeners.all.end()) listener->_callback(entry);
    }
}

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
    Write(LogType::Exception, context.empty() ? Describe(error) : fmt::format("{} (in {})", Describe(error), context));
}

bool Log::IsEnabled(LogType type) {
    // Graver types have smaller values: a filter of Warning passes Exception through Warning and
    // drops Log.
    return type <= filter.load(std::memory_order_relaxed);
}

void Log::SetFilter(LogType leastGrave) {
    filter = leastGrave;
}

void Log::SetConsoleOutput(bool enabled) {
    consoleOutput = enabled;
}

LogListener::LogListener(std::function<void(const LogEntry&)> callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(TheListeners().mutex);
    TheListeners().all.push_back(this);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheListeners().mutex);
    std::erase(TheListeners().all, this);
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) return {};
    // The C++ ABI gives the type of the held exception without a rethrow, even for one not derived
    // from std::exception.
    return fmt::format("{}: {}", TypeNameOf(*error.__cxa_exception_type()), MessageOf(error));
}

std::string TypeNameOf(const std::type_info& type) {
    // Returns a buffer from malloc, or null if the name cannot be read; std::free accepts both.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    for (const std::string_view noise : {"paxhaven::", "(anonymous namespace)::"}) {
        // Searches again after each removal, since template arguments can repeat the prefix.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace paxhaven

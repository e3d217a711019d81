// The terminal command that lists the maker's applications and opens one of them or its store page.

#include <fmt/format.h>
#include "devtools/terminal/command.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/logging/log_builder.h"
#include "services/links/application_link_manager.h"

namespace paxhaven {

namespace {

constexpr LogBuilder kLog{"BrellixVerse.RuntimeLink"};

/// Starts with the text or holds it, in any case, or else looks much like it.
bool Matches(std::string_view candidate, std::string_view search) {
    // An empty search is held by any text, so callers decide beforehand what an empty word means.
    return ContainsIgnoreCase(candidate, search) || Strings::IsSimilar(candidate, search, 0.9F);
}

}  // namespace

class ApplicationLinkCommand final : public Command, public IAutoCompleteProvider {
    REFLECTED(ApplicationLinkCommand, Command);

public:
    static constexpr char ListOption[] = "list", OpenStoreOption[] = "store", OpenAppOption[] = "open";

    std::string Help() const override {
        return "External application link commands\r\n" + Name() + " <option> [<args>]\r\n\r\n" + Name() +
               " list \r\n\\#List all application links available and display their installation status.\r\n\r\n" +
               Name() + " store [com.app.bundleId]\r\n\\#Open the store page of the app.\r\n\r\n" + Name() +
               " open [com.app.bundleId] [optional deeplink meta data]\r\n\\#Open the application with optional "
               "deeplink meta data.;";
    }

    void Process(CommandArguments arguments) override {
        const ApplicationLinkManager* manager = Manager();
        // Manager() has already logged the missing instance, so there is nothing more to report
        // here.
        if (!manager) return;
        const std::string option = arguments.empty() ? std::string() : arguments.front();
        // The number of arguments is part of each match: `list` with an extra word, or `store`
        // without a bundle id, falls through to the help at the end.
        if (option == ListOption && arguments.size() == 1) return List(*manager);
        if (option == OpenStoreOption && arguments.size() == 2) {
            // Find logs an unknown bundle id itself. The return below stands outside this test, so
            // that such an id does not print the help as well.
            if (const Ref<ApplicationLinkData> application = Find(*manager, arguments[1])) {
                kLog.Write("Opening store page from app {}", arguments[1]);
                application->OpenStorePage();
            }
            return;
        }
        if (option == OpenAppOption && (arguments.size() == 2 || arguments.size() == 3)) {
            // The meta data is a single optional argument; left out, it becomes an empty text and
            // the link ends right after "://".
            const std::string metaData = arguments.size() == 3 ? arguments[2] : std::string();
            if (const Ref<ApplicationLinkData> application = Find(*manager, arguments[1])) {
                kLog.Write("Opening app {} with meta data \"{}\"", arguments[1], metaData);
                application->OpenInstalledApp(metaData);
            }
            return;
        }
        // Reached for no option, an unknown one, or a known one with the wrong number of
        // arguments.
        kLog.Warning().Write(Help());
    }

    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override {
        const ApplicationLinkManager* manager = Manager();
        if (!manager) return false;
        const std::vector<std::string> options{ListOption, OpenStoreOption, OpenAppOption};
        // With nothing typed yet the options replace whatever `results` held; the branches below
        // append to it instead.
        if (arguments.empty()) {
            results = options;
            return true;
        }
        const std::string& first = arguments.front();
        // `list` takes no further argument, so there is nothing to complete after it.
        if (first == ListOption) return false;
        // A complete option moves the completion on to bundle ids, whether the second argument is
        // still absent or partly typed. A third argument, the meta data, skips both this branch
        // and the next and gets no suggestions of its own.
        if ((first == OpenStoreOption || first == OpenAppOption) && arguments.size() <= 2) {
            const std::string search = arguments.size() == 2 ? arguments[1] : std::string();
            for (const Ref<ApplicationLinkData>& application : manager->SupportedApplications())
                if (search.empty() || Matches(application->BundleId(), search))
                    results.push_back(application->BundleId());
            return !results.empty();
        }
        // The first word is still partial. Since a match may lie anywhere in the option, "st"
        // offers both "list" and "store", while "op" offers "open".
        if (arguments.size() == 1)
            for (const std::string& option : options)
                if (Matches(option, first)) results.push_back(option);
        return !results.empty();
    }
    int AutoCompleteResultLimit() const override { return 4; }
    int AutoCompleteTriggerLength() const override { return 0; }

private:
    // The pointer is borrowed from the singleton's reference: use it within the call and do not
    // keep it. Both the command and its completion come through here, so each logs an error when
    // the instance is missing.
    static const ApplicationLinkManager* Manager() {
        const Ref<ApplicationLinkManager>& manager = ApplicationLinkManager::Instance();
        if (!manager) kLog.Error().Write("Missing ApplicationLinkManager instance");
        return manager.Get();
    }

    // Compares the whole bundle id, case included, unlike the loose Matches of the completion: a
    // fragment that brings up a suggestion is not enough to open the application. An empty
    // reference means not found, and is logged.
    static Ref<ApplicationLinkData> Find(const ApplicationLinkManager& manager, const std::string& bundleId) {
        for (const Ref<ApplicationLinkData>& application : manager.SupportedApplications())
            if (application->BundleId() == bundleId) return application;
        kLog.Error().Write("Unable to find application with bundleId {}.", bundleId);
        return {};
    }

    void List(const ApplicationLinkManager& manager) {
        // The text is a member and still holds the previous listing, so it has to be emptied
        // before the lines are appended.
        _text.clear();
        for (const Ref<ApplicationLinkData>& application : manager.SupportedApplications())
            _text += fmt::format("[{}] {} installed:{}\n", application->DisplayName(), application->BundleId(),
                                 application->IsAppInstalled() ? "True" : "False");
        // The lines are gathered first so that the listing goes out as one log entry.
        kLog.Write(_text);
    }

    std::string _text;
};
REFLECT(ApplicationLinkCommand);

}  // namespace paxhaven

/*
 * Follows the links behind the pages' buttons and reports to analytics what players do with the
 * pages. A link reaches Redirect as text, ParseTarget turns its root into a target, and Resolve
 * opens the matching place; exceptions thrown along that way end as log lines. The button trackers
 * look up their components in OnCreate and subscribe in OnEnable, so creation has to come first.
 * The tracker of shown pages subscribes to nothing: it is called for a page and adds the context
 * it was last given.
 */
#include "liveops/word_of_the_day/word_of_the_day_tracking.h"

#include <charconv>

#include "airport/hangar/plane_hangar_scene.h"
#include "app/content/deep_linking_manager.h"
#include "app/startup/game_master.h"
#include "engine/core/log.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "services/analytics/velkor_analytics.h"
#include "services/links/deep_link_data.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_manager.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(DeepLinkingTargetResolver, _screenStack, _settings);
REFLECT(WordOfTheDayOpenButtonTracking);
REFLECT(WordOfTheDayRedirectionButtonTracking, _data);
REFLECT(WordOfTheDayShownTracking);

std::optional<DeepLinkTarget> DeepLinkingTargetResolver::ParseTarget(std::string_view root) {
    if (root.empty()) return std::nullopt;
    int number = 0;
    const char* end = root.data() + root.size();
    // The number must reach the last character: "12" gives ShopV2TerminalFacilities, while "12a"
    // or an overflowing number goes on to the names and matches none. The value is not compared
    // with the enumerators here, so "99" passes and it is Resolve that rejects it.
    if (const auto [last, error] = std::from_chars(root.data(), end, number); error == std::errc() && last == end) {
        return static_cast<DeepLinkTarget>(number);
    }
    for (const DeepLinkTarget target : EnumValues<DeepLinkTarget>()) {
        if (ToString(target) == root) return target;
    }
    return std::nullopt;
}

void DeepLinkingTargetResolver::Redirect(const std::string& deeplink) {
    // The popups and the current screen go before the link is parsed, so a link that cannot be
    // read still ends at the homepage.
    UIManager::Instance()->CloseAllUiPopups(false, false);
    UIManager::Instance()->QuitScreenToHomepage();
    const std::string link = deeplink.find("://") == std::string::npos ? "pxh://" + deeplink : deeplink;
    try {
        const std::optional<ApplicationDeepLinkData> parsed = ApplicationDeepLinkData::ParseFromDeepLinkUrl(link);
        if (!parsed) throw std::invalid_argument("the link is blank");
        // Pops until at most two elements are left. Without the break, a pop that keeps failing
        // would leave the count unchanged and the loop would not end.
        while (_screenStack->Elements().Count() >= 3) {
            if (_screenStack->PopLast() != PopLastResult::Successful) break;
        }
        // A root that names no target becomes None, and Resolve then hands the whole link to
        // DeepLinkingManager instead of failing.
        Resolve(ParseTarget(parsed->Root).value_or(DeepLinkTarget::None), *parsed);
    } catch (const std::exception& failure) {
        Logs::WordOfTheDay.Error().Write("Unable to parse " + link);
        Logs::WordOfTheDay.Error().Write(failure.what());
    }
}

void DeepLinkingTargetResolver::Resolve(DeepLinkTarget target, const ApplicationDeepLinkData& link) {
    switch (target) {
        case DeepLinkTarget::None: return DeepLinkingManager::Instance()->InjectDeepLinkDataButtonAction(link);
        case DeepLinkTarget::AirlineUnlock: return UIManager::Instance()->OpenAirlineUnlockScreen(true);
        case DeepLinkTarget::Settings: return _settings->Execute();
        case DeepLinkTarget::Hangar:
            // The subscription is tied to GameMaster, not to this resolver, and ends with the
            // first value.
            PlaneHangarScene::Instance()->LoadHangarScene().Take(1).Subscribe().AddTo(GameMaster::Instance());
            return;
        default: break;
    }
    const std::string name = ToString(target);
    // The shop targets must stay one unbroken run in the enum, each with the ShopV2 prefix,
    // because the prefix is cut off by length below. A number such as 99 ends here, and Redirect
    // logs the exception.
    if (target < DeepLinkTarget::ShopV2EventPacks || target > DeepLinkTarget::ShopV2RazOriri) {
        throw std::out_of_range("deepLinkTarget");
    }
    std::optional<ShopOfferCategory> category;
    const std::string categoryName = name.substr(std::string_view("ShopV2").size());
    // ShopV2Tokens looks for the category named Tokens. When no category has the name, the shop is
    // opened with None.
    for (const ShopOfferCategory each : EnumValues<ShopOfferCategory>()) {
        if (ToString(each) == categoryName) category = each;
    }
    ShopManager::TryOpenShop(category.value_or(ShopOfferCategory::None));
}

WordOfTheDayOpenButtonTrackingEvent::WordOfTheDayOpenButtonTrackingEvent()
    : ListedEvent("word_of_the_day_open_button") {}

WordOfTheDayRedirectionEvent::WordOfTheDayRedirectionEvent(const std::string& wordOfTheDayId,
                                                           const std::string& buttonId)
    : ListedEvent("word_of_the_day_redirection_button",
                  {{"word_of_the_day_id", wordOfTheDayId}, {"button_id", buttonId}}) {}

WordOfTheDayShownEvent::WordOfTheDayShownEvent(const std::string& wordOfTheDayId, const std::string& fromAction,
                                               const std::string& context)
    : ListedEvent("word_of_the_day_shown",
                  {{"word_of_the_day_id", wordOfTheDayId}, {"from_action", fromAction}, {"context", context}}) {}

void WordOfTheDayOpenButtonTracking::OnCreate() {
    _button = GetComponent<Button>();
}

void WordOfTheDayOpenButtonTracking::OnEnable() {
    // Dropped on disable, so enabling again does not leave two subscriptions that log the same
    // click twice.
    _button->OnClick()
        .Subscribe([] { VelkorAnalytics::LogEvent(WordOfTheDayOpenButtonTrackingEvent()); })
        .AddToOnDisable(this);
}

void WordOfTheDayRedirectionButtonTracking::OnCreate() {
    _button = GetComponent<Button>();
    _controller = GetComponentInParent<WordOfTheDayController>();
}

// Needs a controller, which OnEnable checks before it calls this. The tab index starts at -1, so
// no id comes out before a tab is current; with three pages, indexes 0 to 2 pass.
Observable<std::string> WordOfTheDayRedirectionButtonTracking::ObserveCurrentPageId() const {
    return Observable<int>(_controller->CurrentTabIndex())
        .Where([this](int index) { return index >= 0 && index < std::ssize(_data->Value()); })
        .Select([this](int index) { return _data->Value()[index]->Id; });
}

void WordOfTheDayRedirectionButtonTracking::OnEnable() {
    if (!_controller) return;
    // Only the click sends an event; the page and the action are taken at their latest values. A
    // click that comes before both are known logs nothing.
    _button->OnClick()
        .WithLatestFrom(CombineLatest(ObserveCurrentPageId(), GetModelObservableNotNull<lumeo::IAction>(this)))
        .Subscribe([this](const auto& click) {
            const auto& [pageId, action] = click.second;
            OnTracking(pageId, *action);
        })
        .AddToOnDisable(this);
}

void WordOfTheDayRedirectionButtonTracking::OnTracking(const std::string& pageId, const lumeo::IAction& action) {
    VelkorAnalytics::LogEvent(WordOfTheDayRedirectionEvent(pageId, GetButtonId(action)));
}

std::string WordOfTheDayRedirectionButtonTracking::GetButtonId(const lumeo::IAction& action) {
    // The url wins when an action has both; an action with neither is reported as "close".
    if (!action.Url.empty()) return "url:" + action.Url;
    if (!action.Deeplink.empty()) return "deeplink:" + action.Deeplink;
    return "close";
}

void WordOfTheDayShownTracking::TrackPageShown(const WordOfTheDayParsingData& page, FromAction fromAction) const {
    VelkorAnalytics::LogEvent(WordOfTheDayShownEvent(page.Id, GetFromAction(fromAction), GetContext(_context)));
}

std::string WordOfTheDayShownTracking::GetFromAction(FromAction fromAction) {
    switch (fromAction) {
        case FromAction::First: return "First";
        // The reported text differs from the enumerator's name, so ToString could not replace this
        // switch.
        case FromAction::NextButton: return "ArrowButton";
        case FromAction::EndTime: return "EndTime";
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn about a new enumerator that has no case.
    return "NotImplemented";
}

std::string WordOfTheDayShownTracking::GetContext(Context context) {
    switch (context) {
        case Context::Loading: return "Loading";
        case Context::OpenButton: return "OpenButton";
    }
    return "NotImplemented";
}

}  // namespace paxhaven

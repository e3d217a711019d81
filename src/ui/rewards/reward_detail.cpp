/*
 * Turns each kind of reward into a line with a title, a description and an icon. The typed methods
 * translate and format their own data, then hand it to the common Init, which writes the widgets
 * and sets the optional ones to a known state. A livery also loads a banner, which turns itself on
 * when its picture arrives. The aircraft detail works apart from these and looks among the model's
 * default liveries for the airline's own.
 */
#include "ui/rewards/reward_detail.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/config_images.h"
#include "app/config/equipment/vehicle_info.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/time/times.h"

namespace paxhaven {

namespace {

// Bound as a reference to one function: with overloads of Translate, auto could not be deduced
// here.
constexpr auto& Translate = Translations::Translate;

}  // namespace

REFLECT(UIRewardDetail, OPTIONAL(_bannerImage), _title, _description, _icon, OPTIONAL(_temporaryDisplay));
REFLECT(UIAircraftRewardDetail, _aircraftImage, _haul, _haulIcon, _aircraftName);

void UIRewardDetail::Init(const std::string& title, const std::string& description, const Ref<Sprite>& icon,
                          bool isTemporary) {
    _title->SetText(title);
    _description->SetText(description);
    _icon->SetSprite(icon);
    // Since isTemporary defaults to false, the mark is hidden for every reward but a temporary
    // worker.
    if (_temporaryDisplay) _temporaryDisplay->SetActive(isTemporary);
    if (_bannerImage) _bannerImage->GetSceneObject().SetActive(false);
}

void UIRewardDetail::InitSkin(const BuildableSkin& skin) {
    // A skin without a view still gets its line, with an empty name in place of #BUILDABLE.
    const Ref<BuildableViewInfo>& view = skin.GetBuildableView();
    Init(Translate("IAP/Info/Skin"),
         ReplaceAll(Translate("IAP/Info/SkinFor"), "#BUILDABLE", view ? Translate(view->NameKey()) : std::string()),
         UiIconNamed("SP_Icon_Skin"));
}

void UIRewardDetail::InitLivery(const Livery& livery) {
    if (_bannerImage) {
        // The banner shows whenever the picture arrives, even after Init has hidden it.
        _bannerLoad = ImageLoader::Load(livery.LiveryButtonUrl())
                          .Into(ToTextureContainer(_bannerImage))
                          .CatchIgnore()
                          .Subscribe([banner = _bannerImage](const auto&) {
                              // The image is captured by itself and tested, because it may have
                              // been destroyed while the picture was loading.
                              if (banner) banner->GetSceneObject().SetActive(true);
                          });
    }
    Init(Translate("IAP/Info/AircraftLivery"), livery.ShopDisplayName(), livery.ShopAirlineLogo());
}

void UIRewardDetail::InitCurrency(const CurrencyInfo& currency, std::int64_t count) {
    Init(currency.Name(), ToText(count, "n0"), currency.Icon());
}

void UIRewardDetail::InitExperience(const Reward& experience, std::int64_t count) {
    Init(Translate("BaseTranslation/Experience"), ToText(count, "n0"), experience.GetRewardSprite());
}

void UIRewardDetail::InitWorker(bool isDeliverer, bool isTemporary, int count, TimeSpan duration) {
    // The count is followed by an inline sprite, 20 for a deliverer and 21 otherwise. For a
    // temporary worker this whole text then replaces #COUNT in a translated sentence, and the
    // duration replaces #TIME; a permanent one ignores the duration.
    std::string description = fmt::format("{} <sprite={} tint=1>", count, isDeliverer ? 20 : 21);
    if (isTemporary) {
        description = ReplaceAll(Translate("IAP/PurchaseDone/Description/TempDetail"), "#COUNT", description);
        description = ReplaceAll(description, "#TIME", Utils::FormatTime(duration, true));
    }
    // The key is put together from two parts, so a temporary worker gives
    // IAP/PurchaseDone/Title/TempWorker and a permanent deliverer ends in PermDeliverer. Each of
    // the four combinations needs its own translation.
    const std::string title =
        fmt::format("IAP/PurchaseDone/Title/{}{}", isTemporary ? "Temp" : "Perm", isDeliverer ? "Deliverer" : "Worker");
    Init(Translate(title), description, UiIconNamed(isDeliverer ? "SP_Icon_Delivery" : "SP_Icon_Worker1"), isTemporary);
}

// The icon's name ends in the category's own text, so renaming a category also changes which
// sprite is looked up.
void UIRewardDetail::InitBuildable(const BuildableConfiguration& buildable) {
    Init(EnumHelper::ToLocalizedString(buildable.Category()), buildable.BuildableName(),
         UiIconNamed("SP_Icon_Category_" + ToString(buildable.Category())));
}

void UIRewardDetail::InitAirline(const Airline& airline) {
    Init(Translate("Menus/AirlineUnlock/Title"), airline.BaseName(), UiIconNamed("SP_Icon_AirlinesUnlock"));
}

void UIRewardDetail::InitAirlinePassRank(const Airline& airline, int amount) {
    Init(Translate("Menus/Shop/AirlinePassRanks"), fmt::format("+{}", amount), airline.GetLogoSmall());
}

void UIRewardDetail::InitAirlinePassExtraSegment(const Airline& airline, int amount) {
    Init("SEGMENT", fmt::format("+{}", amount), airline.GetLogoSmall());
}

void UIRewardDetail::InitTerminalExpansion() {
    Init(Translate("Popup/Shop/ExtensionMain"), Translate("Config/Buildables/Expansion"),
         UiIconNamed("SP_Icon_TerminalExpansion"));
}

void UIRewardDetail::InitVehicle(const VehicleInfo& vehicle) {
    Init(Translate(Utils::GetNameKey(vehicle.GetVehicleType())), {}, vehicle.ThumbnailSprite());
}

void UIAircraftRewardDetail::Init(const AircraftModel& model, const Airline& airline) {
    // Stays empty when none of the model's default liveries belongs to the airline; otherwise the
    // first match wins.
    Ref<Sprite> picture;
    for (const Ref<Livery>& livery : model.DefaultLiveries()) {
        if (livery->AirlineId() == airline.Id()) {
            picture = livery->Sprite3D();
            break;
        }
    }
    // An empty picture is set too, which removes that of an earlier fill, and the image is then
    // disabled so that no blank rectangle is drawn.
    _aircraftImage->SetSprite(picture);
    _aircraftImage->SetEnabled(static_cast<bool>(picture));
    _aircraftName->SetText(model.Name());
    _haul->SetText(GetHaulText(model.GetHaulType()));
    _haulIcon->SetSprite(HaulTypeExtensions::GetIcon(model.GetHaulType()));
}

std::string UIAircraftRewardDetail::GetHaulText(HaulType haul) {
    switch (haul) {
        case HaulType::ShortHaul: return Translate("Menus/AirlineUnlock/ShortHaul");
        case HaulType::MediumHaul: return Translate("Menus/AirlineUnlock/MediumHaul");
        case HaulType::LongHaul: return Translate("Menus/AirlineUnlock/LongHaul");
        // Any other haul leaves the label blank, though Init still asks for its icon.
        default: return {};
    }
}

}  // namespace paxhaven

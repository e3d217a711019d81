/*
 * Turns a condition's terms into a live counter and decides whether it is met. The data object
 * supplies the stream of counts and the icon, while the condition made by Create subscribes to
 * that stream and compares each count with its amount.
 */
#include "progression/licences/licence_condition.h"

#include "app/config/config_images.h"
#include "engine/art/sprite.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

REFLECT(LicenceScreenLicenceConditionData, _tooltipDescription, _iconType, OPTIONAL(_iconSprite), _iconUrl,
        OPTIONAL(_iconBottomRight), OPTIONAL(_redirection), _redirectionSprite, _redirectionButtonTarget);
REFLECT(LicenceScreenLicenceSingleCondition, ConditionData, Amount, Position, LinkedToPreviousCondition);

Ref<Sprite> LicenceScreenLicenceConditionData::IconSprite() const {
    if (_iconType == IconType::DefaultIcon) return DefaultIcon();
    return _iconType == IconType::SpecificIcon ? _iconSprite : nullptr;
}

std::optional<std::string> LicenceScreenLicenceConditionData::IconUrl() const {
    if (_iconType != IconType::S3Url) return std::nullopt;
    return BucketImageUrl("licences", _iconUrl);
}

Ptr<LicenceScreenLicenceCondition> LicenceScreenLicenceConditionData::Create(int amount, bool linkedToPreviousCondition,
                                                                             int position) {
    // Designated initialisers must follow the order of the struct's fields, so the position
    // precedes the link although the parameters run the other way.
    return Make<LicenceScreenLicenceCondition>(
        LicenceScreenLicenceSingleCondition{.ConditionData = this,
                                            .Amount = amount,
                                            .Position = position,
                                            .LinkedToPreviousCondition = linkedToPreviousCondition});
}

void LicenceScreenLicenceCondition::StartListening() {
    _listening = Data().ObserveValue().Subscribe([this](int value) { OnValueUpdate(value); });
}

void LicenceScreenLicenceCondition::OnValueUpdate(int value) {
    // Stored first, so whoever reacts to the change below reads the new count. For an amount of 3,
    // a count of 3 fulfils it and a fall to 2 undoes it.
    _currentValue = value;
    _fulfilled.SetValue(value >= Objective());
}

}  // namespace paxhaven

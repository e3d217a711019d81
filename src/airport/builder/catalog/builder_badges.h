#pragma once

#include "app/config/buildables/buildable_category.h"
#include "datastores/badges/path_holders.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class BuildableConfiguration;
class BuilderUICategoryButton;
class NotificationBadgeTreeElement;

/// Gives each buildable that can be built a badge, at "airport/view/category/id", until the player has seen it.
class UIBuilderNotificationManager final : public Behaviour {
    REFLECTED(UIBuilderNotificationManager, Behaviour);

public:
    static std::string GetInteriorExteriorName(bool isExterior) { return isExterior ? "exterior" : "interior"; }
    static std::string GetViewPath(bool isExterior);
    static std::string GetCategoryPath(BuildableCategory category);
    static std::string GetBuildableNotificationPath(const BuildableConfiguration& kind);

private:
    void OnCreate() override;

    Ref<NotificationBadgeTreeElement> _tree;
};

/// Tells the badges below it which card or category button they stand for.
class BuilderPathHolder : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(BuilderPathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const final { return _path; }
    void SetPath(std::string path) { _path.SetValue(std::move(path)); }

private:
    ReactiveProperty<std::optional<std::string>> _path;
};

/// Stands for the category of the catalogue's tab that it is on, on the side that is in view.
class BuilderCategoryNotificationPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(BuilderCategoryNotificationPathHolder, Behaviour);

public:
    /// Without a tab above it, never known.
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override { return _path; }

private:
    void OnStart() override;
    void OnEnable() override;

    ReactiveProperty<Ref<BuilderUICategoryButton>> _builderUICategoryButton;
    ReactiveProperty<std::optional<std::string>> _path;
};

/// Stands for everything on the side that is in view.
class HomepageBuilderNotificationPathHolder final : public BuilderPathHolder {
    REFLECTED(HomepageBuilderNotificationPathHolder, BuilderPathHolder);

    void OnStart() override;
};

}  // namespace paxhaven

#include "progression/tutorial/funnel_config.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(FTUETrigger);
REFLECT(FTUEUnlockCondition);
REFLECT(FTUECompletionEvent);
REFLECT(FTUEAutocompletionEvent);
REFLECT(FTUEAction);
REFLECT(FTUEBlockInfo, Actions, CompletionEvents);
REFLECT(FTUEFunnelInfo, Triggers, UnlockConditions, CanBeForced, ForceTriggerConditions, AutocompletionEvents, Blocks,
        FunnelType, Unskippable, FunnelsToAutoCompleteWhenSkipped);
REFLECT(FunnelManagerConfig, SkipButtonApparitionDelay, AllFunnels);
REFLECT(MandatoryFunnels, Funnels);

}  // namespace paxhaven

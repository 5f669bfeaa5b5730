/*
 * Ties a quest's fields to their names in the asset, and ends its watching in menus and levels
 * together.
 */
#include "progression/quests/DailyQuestData.h"

using namespace Engine;

void DailyQuestData::Describe(Type<DailyQuestData>& type) {
    type.Field("uniqueId", &DailyQuestData::_uniqueId)
        .Field("title", &DailyQuestData::_title)
        .Field("description", &DailyQuestData::_description)
        .Field("icon", &DailyQuestData::_icon)
        .Field("requireAmount", &DailyQuestData::_requireAmount)
        .Field("weight", &DailyQuestData::_weight);
}

// Both are called whichever was started, so an override must cope with being finalized without a
// start.
void DailyQuestData::FinalizeAction() {
    FinalizeAppAction();
    FinalizeLevelAction();
}

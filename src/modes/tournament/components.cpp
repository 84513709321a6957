/*
 * Registers the tournament's dialogs, its list and scroll components and its manager with the
 * component registry in one call, each type under a text name.
 */
#include "modes/tournament/components.h"

#include "modes/tournament/event_res_download_dialog.h"
#include "modes/tournament/general_rank_dialog.h"
#include "modes/tournament/guide_event_play_dialog.h"
#include "modes/tournament/i_scroll_rect.h"
#include "modes/tournament/recycling_list.h"
#include "modes/tournament/user_info_dialog.h"
#include "modes/tournament/weekend_event_dialog.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {

void RegisterTournamentComponents(engine::ComponentRegistry& registry) {
    // The name is a separate string that the compiler does not compare with the type, so renaming
    // a class leaves its registered name as it was.
    registry.Add<EventResDownloadDialog>("EventResDownloadDialog");
    registry.Add<GeneralRankDialog>("GeneralRankDialog");
    registry.Add<GuideEventPlayDialog>("GuideEventPlayDialog");
    registry.Add<IScrollRect>("IScrollRect");
    registry.Add<RecyclingList>("RecyclingList");
    registry.Add<UserInfoDialog>("UserInfoDialog");
    registry.Add<WeekendEventDialog>("WeekendEventDialog");
    registry.Add<WeekendEventManager>("WeekendEventManager");
}

}  // namespace lexivo

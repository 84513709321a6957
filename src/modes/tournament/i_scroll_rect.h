// One list of the ranking dialog: the leading players and, when the player is not among them, a second block with the
// players just above and below.
#pragma once

#include <string_view>

#include "core/common.h"
#include "modes/tournament/event_replies.h"

namespace lexivo {

class GeneralRankDialog;
class RecyclingList;

class IScrollRect : public Component {
public:
    // The list has been asked for since the dialog was last opened.
    bool init = false;

    void OnLoading();
    void HandleRankInfo(std::string_view rankInfo);

    void Bind(Fields& fields) override;

private:
    // Gives the number of its rows, the separator's included.
    int AddPlayersBlock();
    void WireButtons(Object& row);
    void UpdateItem(Object& row, int index);
    void MarkRow(Object& row, bool isSelf) const;
    Object& AddExtraRow(int position, int rank, const RankEntry& entry);
    static void UpdateItemForExtra(Object& row, int rank, const RankEntry& entry);
    static void UpdateTexySize(Text& text);

    Ref<GeneralRankDialog> m_GeneralRankDialog;
    Ref<RecyclingList> m_List;
    Ref<Object> m_Loading;
    TemplatePtr m_RowTemplate;
    TemplatePtr m_SeparatorTemplate;
    Vec2 spacing{0};

    RankInfo m_Ranking;
    Job m_ScrollToPlayer;
};

}  // namespace lexivo

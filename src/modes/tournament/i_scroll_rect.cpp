/*
 * Fills one ranking list from the server's answer. GeneralRankDialog calls OnLoading when it sends
 * the request and HandleRankInfo when the answer arrives. The leaders go into the pooled rows of a
 * RecyclingList, whose callbacks wire and fill them from m_Ranking. A player ranked below them
 * gets a block of fixed rows after the list, and in both cases the view then scrolls to the
 * player's place.
 */
#include "modes/tournament/i_scroll_rect.h"

#include "core/color_util.h"
#include "core/prelude.h"
#include "modes/tournament/general_rank_dialog.h"
#include "modes/tournament/rank_row.h"
#include "modes/tournament/recycling_list.h"

namespace lexivo {
namespace {

constexpr int kPooledRows = 9;
// Once the list has scrolled, the player's row is the seventh in view.
constexpr int kPlayersRowInView = 7;
constexpr double kScrollDelay = 0.2;
constexpr char kOwnNameColor[] = "#347375";
constexpr char kOtherNameColor[] = "#8B3F5B";

struct NumberStyle {
    size_t minDigits;
    float fontSize;
    float outline;
};
// Ordered from the longest number down, because UpdateTexySize takes the first entry that fits:
// "12345" misses six digits and gets size 34 with outline 3.
constexpr NumberStyle kLongNumberStyles[] = {{6, 25, 2}, {5, 34, 3}, {4, 42, 4}};

}  // namespace

void IScrollRect::Bind(Fields& fields) {
    fields("m_GeneralRankDialog", m_GeneralRankDialog);
    fields("m_List", m_List);
    fields("m_Loading", m_Loading);
    fields("m_RowTemplate", m_RowTemplate);
    fields("m_SeparatorTemplate", m_SeparatorTemplate);
    fields("spacing", spacing);
}

void IScrollRect::OnLoading() {
    m_Loading->SetActive(true);
    init = true;
}

void IScrollRect::HandleRankInfo(std::string_view rankInfo) {
    auto ranking = RankInfo::Parse(rankInfo);
    // An answer that can't be read leaves the former ranking and the loading sign as they are.
    if (!ranking) return;
    // Stored before Show, which calls UpdateItem at once and again on later scrolling, and that
    // reads the users from here.
    m_Ranking = std::move(*ranking);
    m_Loading->SetActive(false);

    const int itemCount = std::ssize(m_Ranking.users);
    m_List->Show(
        {m_RowTemplate, spacing.y, kPooledRows, {this, &IScrollRect::WireButtons}, {this, &IScrollRect::UpdateItem}},
        itemCount);
    // A rank of 0 also passes, so such a player gets no extra block, and no row is marked as their
    // own.
    const bool amongLeaders = m_Ranking.rank <= itemCount;
    // Show has set the length to the leaders alone, so it has to be extended afterwards for the
    // block to be reachable.
    if (!amongLeaders) m_List->SetContentLength(itemCount + AddPlayersBlock());

    // For rank 20 the top is position 13, which holds rank 14, and the player is seventh in view.
    // Rank 3 gives -4, which ScrollTo clamps to the start. Below the leaders, the separator is the
    // target.
    const int top = amongLeaders ? m_Ranking.rank - kPlayersRowInView : itemCount;
    // A second answer within the delay replaces the pending scroll, whose target belonged to the
    // older ranking.
    m_ScrollToPlayer.Cancel();
    m_ScrollToPlayer = CallLater(kScrollDelay, [this, top] { m_List->ScrollTo(top); });
}

int IScrollRect::AddPlayersBlock() {
    const int itemCount = std::ssize(m_Ranking.users);
    const int myRank = m_Ranking.rank;
    // Those above the player who are among the leaders are not repeated.
    const int firstRank = std::max(myRank - static_cast<int>(m_Ranking.before.size()), itemCount + 1);
    // With 50 leaders, rank 52, three players before and two after, the block runs from 51 to 54:
    // max(52 - 3, 51) and 52 + 2.
    const int lastRank = myRank + std::ssize(m_Ranking.after);

    int position = itemCount;
    Object& separator = m_List->AddFixedRow(m_SeparatorTemplate, position++);
    SceneUtil::SetText(separator.Descendant("Text"), fmt::format("{}~{}", firstRank, lastRank));
    for (int rank = firstRank; rank < myRank; ++rank) {
        // The list of those before ends with the player's direct neighbour, so it is indexed back
        // from its end: rank 51 for a player at 52 is end()[-1].
        AddExtraRow(position++, rank, m_Ranking.before.end()[rank - myRank]);
    }
    Object& mine = AddExtraRow(position++, myRank, m_Ranking.me);
    MarkRow(mine, true);
    // RecyclingList prepares its pooled rows only, so this fixed row needs its buttons wired here.
    WireButtons(mine);
    for (int rank = myRank + 1; rank <= lastRank; ++rank) {
        AddExtraRow(position++, rank, m_Ranking.after[rank - myRank - 1]);
    }
    return position - itemCount;
}

void IScrollRect::WireButtons(Object& row) {
    // Clicks go to the dialog's OnClick, where the button "edit" opens the profile dialog.
    SceneUtil::AttachTapoButtonsInViewTree(row, {m_GeneralRankDialog.Get(), &GeneralRankDialog::OnClick});
}

void IScrollRect::UpdateItem(Object& row, int index) {
    MarkRow(row, m_Ranking.rank == index + 1);
    RankRow::ShowPlace(row, index + 1);
    RankRow::ShowPlayer(row, m_Ranking.users[index]);
}

void IScrollRect::MarkRow(Object& row, bool isSelf) const {
    // A pooled row may have shown the player before, so the look of both kinds is set in full each
    // time.
    row.Get<Image>().SetSprite(isSelf ? m_GeneralRankDialog->bgMy : m_GeneralRankDialog->bgOhters);
    Object& name = row.Descendant("name");
    SceneUtil::SetColor(name, ColorUtil::HexToColor(isSelf ? kOwnNameColor : kOtherNameColor));
    name.Find("edit").SetActive(isSelf);
    row.Find("edit").SetActive(isSelf);
}

Object& IScrollRect::AddExtraRow(int position, int rank, const RankEntry& entry) {
    Object& row = m_List->AddFixedRow(m_RowTemplate, position);
    UpdateItemForExtra(row, rank, entry);
    return row;
}

void IScrollRect::UpdateItemForExtra(Object& row, int rank, const RankEntry& entry) {
    RankRow::ShowPlayer(row, entry);
    UpdateTexySize(RankRow::ShowPlaceNumber(row, rank));
}

void IScrollRect::UpdateTexySize(Text& text) {
    for (const NumberStyle& style : kLongNumberStyles) {
        // Numbers under four digits match no entry and keep the style of the template.
        if (text.GetText().size() < style.minDigits) continue;
        text.SetFontSize(style.fontSize);
        text.SetOutlineWidth(style.outline);
        return;
    }
}

}  // namespace lexivo

/*
 * Writes a ranking entry into the named children of a row. A place is shown either as a medal or
 * as a number, and whichever function shows one also hides the other, since a recycled row may
 * move between the two.
 */
#include "modes/tournament/rank_row.h"

#include "core/prelude.h"

namespace lexivo::RankRow {
namespace {

constexpr int kMedals = 3;

void ShowSprite(Object& image, std::string_view family, int number) {
    image.Get<Image>().SetSprite(ResourceManager::LoadSprite(fmt::format("UIRes/WeekendEvent/{}{}", family, number)));
}

}  // namespace

void ShowAvatar(Object& image, int avatar) {
    // An id out of range falls to the nearest picture, so 0 shows avatar 1.
    ShowSprite(image, "avatar/head_", std::clamp(avatar, 1, RankEntry::kAvatarCount));
}

void ShowPlayer(Object& row, const RankEntry& entry) {
    SceneUtil::SetText(row.Descendant("name"), entry.name);
    SceneUtil::SetText(row.Descendant("score"), entry.score);
    ShowAvatar(row.Descendant("avatar"), entry.avatar);
}

void ShowPlace(Object& row, int rank) {
    // A rank of 0 or less means no place, and goes on to be shown as "-".
    if (rank < 1 || rank > kMedals) {
        ShowPlaceNumber(row, rank);
        return;
    }
    row.Descendant("rank_normal").SetActive(false);
    Object& medal = row.Descendant("rank_top");
    medal.SetActive(true);
    ShowSprite(medal, "rank", rank);
}

Text& ShowPlaceNumber(Object& row, int rank) {
    row.Descendant("rank_top").SetActive(false);
    Object& normal = row.Descendant("rank_normal");
    normal.SetActive(true);
    // Accepts two layouts: the number in a child called "Text", or on "rank_normal" itself.
    Object* label = normal.TryFind("Text");
    auto& number = (label ? *label : normal).Get<Text>();
    number.SetText(rank > 0 ? std::to_string(rank) : "-");
    return number;
}

}  // namespace lexivo::RankRow

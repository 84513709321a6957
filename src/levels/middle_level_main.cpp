/*
 * Builds a chapter's screen when a start message arrives: Init clears the earlier items, fills the
 * header and adds one item per level, with its letters set on a circle. The chapter shown last is
 * remembered, so that OnShow can build it again after the source data has changed. Unlocked items
 * carry their chapter and level index as tags, and PlayLevel reads these back to start the game.
 */
#include "levels/middle_level_main.h"

#include <numbers>

#include "core/prelude.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"
#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

// With five letters, and once more with six or more, the letters shrink and move outwards.
constexpr int kUncrowdedLetters = 4;
constexpr int kMostCrowdingSteps = 2;
constexpr float kRadiusStep = 3.3f;
constexpr float kScaleStep = 0.1f;

// Found by searching, since nothing else of the puzzle is needed here.
std::string_view LettersOf(std::string_view puzzle) {
    constexpr std::string_view kKey = R"("letters":")";
    const size_t key = puzzle.find(kKey);
    if (key == std::string_view::npos) return {};
    puzzle.remove_prefix(key + kKey.size());
    // The result is a view into the puzzle's text and lives no longer than that text. Without a
    // closing quote, find gives npos and the rest of the text is taken.
    return puzzle.substr(0, puzzle.find('"'));
}

}  // namespace

MiddleLevelMain::MiddleLevelMain() : LevelListMain(AwingCoinController::AWING_COIN_LAYER_MIDLEVELSMAIN) {}

void MiddleLevelMain::Bind(Fields& fields) {
    LevelListMain::Bind(fields);
    fields("m_LevelsContainer", m_LevelsContainer);
    fields("m_UnlockedLevelTemplate", m_UnlockedLevelTemplate);
    fields("m_LockedLevelTemplate", m_LockedLevelTemplate);
    fields("m_LetterTemplate", m_LetterTemplate);
    fields("m_LetterRadius", m_LetterRadius);
}

void MiddleLevelMain::OnShow() {
    // The exchange clears the flag even when no chapter has been shown yet, as there is then
    // nothing to rebuild.
    if (std::exchange(sourceDataChanged, false) && mCurrentTopLevelConfig)
        Init(*mCurrentTopLevelConfig, mCurrentMiddleLevelIndex);
    LevelListMain::OnShow();
}

bool MiddleLevelMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_START_MIDDLE_LEVEL) return LevelListMain::HandleMessage(msg);
    // TopLevelsMain::PlayMiddleLevel sends the chapter's index in arg1 and its top level as the
    // object.
    Init(*msg.Obj<TopLevelRef>(), msg.arg1);
    return true;
}

void MiddleLevelMain::PlayLevel(const Object& button) {
    // The cast needs exactly the type that AddLevel attaches; any other makes any_cast throw.
    const auto chapter = std::any_cast<MiddleLevelRef>(SceneUtil::GetTagObject(button));
    m_GameMain->PlayLevel(chapter->parentIndex, chapter->index, SceneUtil::GetTagData(button), true,
                          GameMain::kFromChapter);
}

void MiddleLevelMain::Init(const TopLevelConfig& topLevelConfig, int index) {
    SceneUtil::DestroyChildrenByTag(*m_LevelsContainer, TagDef::TAG_DYNAMIC_ATTACH);
    m_LevelsContainer->SetAnchoredPosition({0, 0});
    mCurrentTopLevelConfig = topLevelConfig;
    mCurrentMiddleLevelIndex = index;

    SceneUtil::SetTitle(GetObject(), topLevelConfig.name);
    SceneUtil::SetText(Child("subtitle"), fmt::format("Chapter {}", index + 1));
    SceneUtil::SetImage(Child("seal"), LandmarkData::Instance()->GetSeal(topLevelConfig.index));
    SceneUtil::SetImage(Child("backdrop"), LandmarkData::Instance()->GetLandmark(topLevelConfig.index));

    const std::deque<LevelConfig>& levels = topLevelConfig.middleLevels.at(index).levels;
    // Entering a chapter opens its first level. This comes before the loop because AddLevel picks
    // the template by the saved state.
    if (LevelProgress::StateOf(levels.front()) == LevelState::Locked)
        LevelProgress::SetState(levels.front(), LevelState::Normal);
    for (const LevelConfig& level : levels) AddLevel(level);
}

void MiddleLevelMain::AddLevel(const LevelConfig& level) {
    const LevelState state = LevelProgress::StateOf(level);
    const bool locked = state == LevelState::Locked;
    const int number = level.index + 1;
    Object& item = AddItem(locked ? m_LockedLevelTemplate : m_UnlockedLevelTemplate, *m_LevelsContainer,
                           fmt::format("level {}", number), fmt::format("Level {}", number));
    if (!locked) WirePlayButtons(item, level.index, MiddleLevelRef(level.parent), state == LevelState::Normal);
    AddLetters(engine::ToUpper(LevelManager::RearrangeLetters(LettersOf(level.json))), item.Descendant("icon"));
}

// Clockwise from the top.
void MiddleLevelMain::AddLetters(const std::string& letters, Object& wheel) const {
    const int count = static_cast<int>(letters.size());
    // Four letters or fewer give 0, five give 1, six or more give 2. At 2 the radius grows by 6.6
    // and the scale falls to 0.8.
    const auto crowding = static_cast<float>(std::clamp(count - kUncrowdedLetters, 0, kMostCrowdingSteps));
    const float radius = m_LetterRadius + crowding * kRadiusStep;
    for (int i = 0; i < count; ++i) {
        // For four letters the angles are 90, 0, -90 and -180 degrees: top, right, bottom, left.
        // The 2.0 keeps the division from being done in integers.
        const double angle = (0.5 - 2.0 * i / count) * std::numbers::pi;
        Object& letter = Instantiate(m_LetterTemplate, wheel);
        // Takes one byte per letter, so the letters must be single-byte characters.
        SceneUtil::SetText(letter, letters.substr(i, 1));
        letter.SetAnchoredPosition(radius * Vec2(std::cos(angle), std::sin(angle)));
        letter.SetScale(1 - crowding * kScaleStep);
    }
}

}  // namespace lexivo

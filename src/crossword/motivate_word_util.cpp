/*
 * Picks a ribbon, a word and two sounds from tables indexed by the grade, then starts the
 * animations and, from grade 2 up, the particles. ShowMotivateWord checks the grade before it
 * touches a table, and the helpers rely on that check.
 */
#include "crossword/motivate_word_util.h"

#include "core/prelude.h"
#include "core/ui/ui_animation_manager.h"

namespace lexivo::MotivateWordUtil {
namespace {

constexpr std::array REWARD_WORD_TEXT{"text_good",    "text_great",       "text_excellent",
                                      "text_amazing", "text_outstanding", "text_unbelivable"};
constexpr std::array REWARD_WORD_ROBBIN{"ribbon_green", "ribbon_skyblue", "ribbon_blue",
                                        "ribbon_pink",  "ribbon_purple",  "ribbon_red"};
constexpr std::array REWARD_SOUND{"combo_good",    "combo_great",       "combo_excellent",
                                  "combo_amazing", "combo_outstanding", "combo_unbelivable"};
// Unlike the tables above, these three also have an entry for 6, which ShowMotivateWord does not
// reach.
constexpr std::array MAX_PARTICLE{0, 0, 40, 50, 65, 90, 90};
constexpr std::array START_SIZE{0.0f, 0.0f, 0.05f, 0.05f, 0.08f, 0.1f, 0.1f};
constexpr std::array END_SIZE{0.0f, 0.0f, 0.2f, 0.2f, 0.21f, 0.22f, 0.22f};

constexpr int kFirstGradeWithParticles = 2;
constexpr int kFirstGrandGrade = 4;
// Above everything on the screen, and below a dialog over it.
constexpr int kOrderAboveScreen = 50;

void ShowPart(Object& screen, std::string_view child, std::string_view sprite, Object& part,
              std::string_view animation) {
    SceneUtil::SetImage(screen.Descendant(child),
                        ResourceManager::LoadSprite(fmt::format("UIRes/RewardWord/{}", sprite)));
    UIAnimationManager::StartAnimation(animation, part);
    auto& canvas = part.GetOrAdd<engine::Canvas>();
    canvas.SetOverridesSorting(true);
    // Relative to the screen's own order: over a screen at 100 the part is drawn at 150.
    canvas.SetSortingOrder(engine::Canvas::OrderOf(screen) + kOrderAboveScreen);
}

}  // namespace

void ShowMotivateWord(int type, Object& parentObject, Object& RewardWordBg, Object& RewardWord,
                      ParticleSystem& particle) {
    // The text table's length sets the range, so the ribbon and sound tables must be at least as
    // long.
    if (type < 0 || type >= std::ssize(REWARD_WORD_TEXT)) return;
    const bool grand = type >= kFirstGrandGrade;
    ShowPart(parentObject, "RewardWordBg", REWARD_WORD_ROBBIN[type], RewardWordBg,
             grand ? "reward_word_robbin2" : "reward_word_robbin");
    ShowPart(parentObject, "RewardWord", REWARD_WORD_TEXT[type], RewardWord,
             grand ? "reward_word_word2" : "reward_word_word");
    if (type >= kFirstGradeWithParticles) ShowParticle(type, particle);
    GameMain::PlaySound(fmt::format("RewardSound/{}", REWARD_SOUND[type]));
    GameMain::PlayOtherSound(fmt::format("RewardSound/sfx_{}", REWARD_SOUND[type]));
}

// Called directly, this takes 0 to 6, and at() throws outside that. Grade 3 allows 50 particles
// with start sizes between 0.05 and 0.2. The settings go in before Play so that the first
// particles already follow them.
void ShowParticle(int type, ParticleSystem& particle) {
    particle.SetMaxParticles(MAX_PARTICLE.at(type));
    particle.SetStartSize({START_SIZE.at(type), END_SIZE.at(type)});
    particle.Play();
}

}  // namespace lexivo::MotivateWordUtil

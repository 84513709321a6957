// The letter wheel. It lays a level's letters out on a circle, follows the finger from key to key with a trail, shows
// the word in the bar above it, and hands the word to the play screen when the finger lifts. Positions are in the
// wheel's own space, whose origin is its centre.
#pragma once

#include "crossword/letter_key.h"
#include "crossword/puzzle.h"

namespace VG {
class Path;
}

namespace lexivo {

class CrosswordMain;

class Keyboard : public Component, public engine::DragTarget {
public:
    static constexpr int MAX_KEY_COUNTS = Puzzle::kMaxLetters;

    // Clockwise from the top. Letters beyond the last key are dropped.
    void SetLetters(std::string_view letters, const LetterSprites& sprites);
    void reLayout();
    // Every key moves to the place of another.
    void Shuffle();
    // The answer to the word that was handed over; see LetterKey for the results.
    void OnSelectWordResult(int selectResult, bool playSound);
    // For each letter in turn, every key that bears it.
    std::vector<Object*> GetLettersRect(std::string_view word) const;

    bool BeginsOnPress() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddKey(char letter, const LetterSprites& sprites);
    bool IsBusy() const;
    // True when that changed the word.
    bool TouchKeys();
    void ShowCurrentWord();
    void HideCurrentWord();
    void DrawTrail();
    void ClearActiveKeys();
    void AnimateTrail();
    void AnimateShuffle();

    Ref<Object> m_CurrentWord;
    TemplatePtr m_KeyTemplate;
    TemplatePtr m_TileTemplate;
    Ref<CrosswordMain> m_CrosswordMain;
    float m_KeySize = 0;
    std::vector<SpritePtr> m_LineSprites;
    float m_LineTension = -0.25f;

    // A key and its tile have the same index.
    std::vector<Ref<LetterKey>> mLetterKeys;
    std::vector<Ref<LetterKey>> mCurrentWordLetters;
    // In the order chosen.
    std::vector<int> mActiveKeyIndices;
    std::string mWord;
    Vec2 mTouchPos{0};
    // Pending while the bar shows a result.
    Job mToHideCurrentWord;

    Ref<VG::Path> mPath;
    size_t mLineSpriteIndex = 0;
    // Real time, like the next.
    double mLastLineSpriteTime = 0;
    std::optional<double> mShuffleStartTime;
    std::array<Vec2, MAX_KEY_COUNTS> mShufflePosStart{};
    std::array<Vec2, MAX_KEY_COUNTS> mShufflePosEnd{};
};

}  // namespace lexivo

/*
 * Turns a drag over the letter keys into a word. OnBeginDrag clears the last choice, OnDrag adds
 * or takes off keys through TouchKeys, and OnEndDrag passes the word to CrosswordMain;
 * OnSelectWordResult takes the answer, plays it on the bar and hides the bar a second later.
 * mActiveKeyIndices is the record of the choice, from which mWord, the order of the tiles and the
 * trail are rebuilt. OnUpdate runs the trail's sprites and the shuffle, during which new touches
 * are ignored.
 */
#include "crossword/keyboard.h"

#include <numbers>

#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "vg/path.h"

namespace lexivo {
namespace {

constexpr double LINE_SPRITE_FRAME_INTERVAL = 0.025;
constexpr double kShuffleTime = 0.35;
constexpr double kResultTime = 1;
constexpr Vec2 kWideTileSize{75, 96};

float KeyScale(size_t keyCount) {
    return keyCount <= 4 ? 1.0f : keyCount == 5 ? 0.92f : 0.88f;
}

const char* SoundOf(int selectResult) {
    switch (selectResult) {
        case LetterKey::SELECT_RESULT_WRONG: return ResourceDef::MUSIC_SPELL_ERROR;
        case LetterKey::SELECT_RESULT_EXIST: return ResourceDef::MUSIC_SPELL_WORD_EXIST;
        default: return ResourceDef::MUSIC_SPELL_CORRECT;
    }
}

}  // namespace

void Keyboard::Bind(Fields& fields) {
    fields("m_CurrentWord", m_CurrentWord);
    fields("m_KeyTemplate", m_KeyTemplate);
    fields("m_TileTemplate", m_TileTemplate);
    fields("m_CrosswordMain", m_CrosswordMain);
    fields("m_KeySize", m_KeySize);
    fields("m_LineSprites", m_LineSprites);
    fields("m_LineTension", m_LineTension);
}

void Keyboard::OnCreate() {
    mPath = GetObject().Find("Path").Get<VG::Path>();
}

void Keyboard::SetLetters(std::string_view letters, const LetterSprites& sprites) {
    ClearActiveKeys();
    HideCurrentWord();
    // A shuffle still running would go on moving the new keys to the old keys' places.
    mShuffleStartTime.reset();
    SceneUtil::DestroyChildrenByTag(GetObject(), TagDef::TAG_DYNAMIC_ATTACH);
    SceneUtil::DestroyChildrenByTag(*m_CurrentWord, TagDef::TAG_DYNAMIC_ATTACH);
    mLetterKeys.clear();
    mCurrentWordLetters.clear();

    for (const char letter : letters.substr(0, MAX_KEY_COUNTS)) AddKey(letter, sprites);
    reLayout();
    // The new keys have joined the trail's object under the wheel, so its place among them is set
    // again last.
    mPath->GetObject().MoveToFront();
}

void Keyboard::AddKey(char letter, const LetterSprites& sprites) {
    mLetterKeys.emplace_back(Instantiate(m_KeyTemplate, GetObject()).Get<LetterKey>())->SetLetter(letter, sprites);

    Object& tile = Instantiate(m_TileTemplate, *m_CurrentWord);
    mCurrentWordLetters.emplace_back(tile.Get<LetterKey>())->SetLetter(letter, sprites);
    if (letter == 'w') tile.SetSize(kWideTileSize);
    tile.SetActive(false);
}

void Keyboard::reLayout() {
    const Vec2 size = GetObject().Size();
    const float scale = KeyScale(mLetterKeys.size());
    // Leaves half a scaled key between the circle and the wheel's edge, so that the keys do not
    // stick out.
    const float radius = (std::min(size.x, size.y) - m_KeySize * scale) / 2;
    for (size_t i = 0; i < mLetterKeys.size(); ++i) {
        const float turns = static_cast<float>(i) / static_cast<float>(mLetterKeys.size());
        // Key 0 stands at half pi, the top. Of four keys, key 1 has turns 0.25 and angle 0, the
        // right; the falling angle runs clockwise.
        const float angle = (0.5f - 2 * turns) * std::numbers::pi_v<float>;
        mLetterKeys[i]->SetPosition(radius * Vec2(std::cos(angle), std::sin(angle)));
        mLetterKeys[i]->SetScale(scale);
    }
}

std::vector<Object*> Keyboard::GetLettersRect(std::string_view word) const {
    std::vector<Object*> rects;
    for (const char letter : word) {
        for (const auto& key : mLetterKeys) {
            if (key->Letter() == letter) rects.push_back(&key->GetObject());
        }
    }
    return rects;
}

bool Keyboard::IsBusy() const {
    return mShuffleStartTime || m_CrosswordMain->isExtraAniming || m_CrosswordMain->IsLevelSwitching();
}

void Keyboard::OnBeginDrag(const engine::PointerEvent& event) {
    if (IsBusy()) return;
    ClearActiveKeys();
    // The press itself counts as the first move, so a key under the finger is chosen before the
    // finger moves.
    OnDrag(event);
}

void Keyboard::OnDrag(const engine::PointerEvent& event) {
    if (IsBusy()) return;
    mTouchPos = engine::GetScreen().ToLocal(GetObject(), event.position);
    // The bar is rebuilt only when the choice changed; the trail is redrawn each time because its
    // loose end follows the finger.
    if (TouchKeys()) ShowCurrentWord();
    DrawTrail();
}

void Keyboard::OnEndDrag(const engine::PointerEvent&) {
    // Copied first, since ClearActiveKeys empties mWord. The word is empty when no key was
    // touched.
    const std::string word = mWord;
    ClearActiveKeys();
    m_CrosswordMain->OnSelectWordFromKeyboard(word, true);
}

bool Keyboard::TouchKeys() {
    // Taken before the loop: with keys 3, 1, 4 chosen it is 3, and touching key 1 again takes key
    // 4 off. Resting on key 4, or touching key 3, changes nothing.
    const size_t chosen = mActiveKeyIndices.size();
    for (int index = 0; index < std::ssize(mLetterKeys); ++index) {
        LetterKey& key = *mLetterKeys[index];
        if (!key.Inside(mTouchPos)) continue;
        if (!key.IsKeyboardActive()) {
            key.SetKeyboardActive(true);
            mActiveKeyIndices.push_back(index);
        } else if (chosen >= 2 && index == mActiveKeyIndices[chosen - 2]) {
            // Going back onto the previous key takes the last letter off.
            mLetterKeys[mActiveKeyIndices.back()]->SetKeyboardActive(false);
            mActiveKeyIndices.pop_back();
        } else {
            continue;
        }
        if (chosen > 0) GameMain::PlaySound(ResourceDef::MUSIC_LINE_BY_LETTER);
        return true;
    }
    return false;
}

void Keyboard::ShowCurrentWord() {
    m_CurrentWord->SetActive(true);
    // An empty mWord means that a new word begins, so this test has to come before the clear
    // below.
    if (mWord.empty()) LetterKey::PlayWordShow(m_CurrentWord->Get<Animator>());
    // Otherwise the hide left pending by the last result would blank the new word within a second.
    mToHideCurrentWord.Cancel();

    mWord.clear();
    for (const int index : mActiveKeyIndices) {
        // The length of mWord is the next free place: keys 2 and 0 chosen in that order put tile 2
        // first and tile 0 second.
        mCurrentWordLetters[index]->GetObject().SetSiblingIndex(static_cast<int>(mWord.size()));
        mWord += mLetterKeys[index]->Letter();
    }
    for (size_t i = 0; i < mLetterKeys.size(); ++i) {
        LetterKey& tile = *mCurrentWordLetters[i];
        const bool chosen = mLetterKeys[i]->IsKeyboardActive();
        // A tile still playing its hide counts as not shown, so that it plays its show again when
        // its letter is reused.
        const bool wasShown = tile.GetObject().IsActiveSelf() && !tile.IsHidingWord();
        tile.GetObject().SetActive(chosen);
        if (chosen && !wasShown) tile.WordShow();
    }
}

void Keyboard::OnSelectWordResult(int selectResult, bool playSound) {
    // A touch that misses the keys must not turn the result on show into an error.
    if (!m_CurrentWord || !m_CurrentWord->IsActiveSelf() || mToHideCurrentWord.IsPending()) return;
    if (playSound) GameMain::PlaySound(SoundOf(selectResult));
    LetterKey::PlayWordHide(m_CurrentWord->Get<Animator>(), selectResult);
    for (const auto& tile : mCurrentWordLetters) {
        if (tile->GetObject().IsActiveSelf()) tile->WordHide(selectResult);
    }
    mToHideCurrentWord = CallLater(kResultTime, [this] { HideCurrentWord(); });
}

void Keyboard::HideCurrentWord() {
    for (const auto& tile : mCurrentWordLetters) tile->GetObject().SetActive(false);
    m_CurrentWord->SetActive(false);
}

void Keyboard::DrawTrail() {
    mPath->Rewind();
    if (mActiveKeyIndices.empty()) return;

    // Room for each key once and for the finger. count is in floats, so two keys and the finger
    // bring it to 6.
    std::array<float, 2 * (MAX_KEY_COUNTS + 1)> points{};
    int count = 0;
    const auto add = [&](Vec2 point) {
        points[count++] = point.x;
        points[count++] = point.y;
    };
    for (const int index : mActiveKeyIndices) add(mLetterKeys[index]->Position());
    add(mTouchPos);
    mPath->CatmullRomCurve(points, count, m_LineTension, true);
}

void Keyboard::ClearActiveKeys() {
    mWord.clear();
    mActiveKeyIndices.clear();
    for (const auto& key : mLetterKeys) key->SetKeyboardActive(false);
    mPath->ClearPath();
}

void Keyboard::Shuffle() {
    if (mShuffleStartTime) return;
    mShuffleStartTime = engine::RealTime();
    for (size_t i = 0; i < mLetterKeys.size(); ++i) {
        mShufflePosStart[i] = mShufflePosEnd[i] = mLetterKeys[i]->Position();
        mLetterKeys[i]->KeyboardShuffle();
    }
    // Never swapping a place with itself makes one cycle through all of them.
    for (int i = static_cast<int>(mLetterKeys.size()) - 1; i > 0; --i)
        std::swap(mShufflePosEnd[i], mShufflePosEnd[engine::GetRandom().Range(0, i)]);
}

void Keyboard::OnUpdate() {
    if (!mActiveKeyIndices.empty()) AnimateTrail();
    if (mShuffleStartTime) AnimateShuffle();
}

void Keyboard::AnimateTrail() {
    if (engine::RealTime() - mLastLineSpriteTime <= LINE_SPRITE_FRAME_INTERVAL) return;
    mLastLineSpriteTime = engine::RealTime();
    mPath->SetSprite(m_LineSprites.at(mLineSpriteIndex));
    mLineSpriteIndex = (mLineSpriteIndex + 1) % m_LineSprites.size();
}

void Keyboard::AnimateShuffle() {
    // Clamped to 1, so the last frame puts each key exactly on its end; the loop below still runs
    // after the reset. At 0.175 seconds t is 0.5.
    const auto t = static_cast<float>(std::min((engine::RealTime() - *mShuffleStartTime) / kShuffleTime, 1.0));
    if (t >= 1) mShuffleStartTime.reset();
    for (size_t i = 0; i < mLetterKeys.size(); ++i)
        mLetterKeys[i]->SetPosition(engine::Lerp(mShufflePosStart[i], mShufflePosEnd[i], t));
}

}  // namespace lexivo

// What the board's cells, the wheel's keys and the word bar's tiles have in common: they show one letter.
#pragma once

#include "core/common.h"
#include "engine/ui/sprite_renderer.h"

namespace lexivo {

// The pictures of "a" to "z".
using LetterSprites = std::vector<SpritePtr>;

class LetterView : public Component {
public:
    // 0 while it has none.
    char Letter() const { return mLetter; }
    // The object takes the letter as its name. Anything but "a" to "z" is ignored.
    void SetLetter(char letter, const LetterSprites& images);

    void Bind(Fields& fields) override;

protected:
    // The size for which the template was drawn. For a key it is the diameter of its touch circle.
    float m_Size = 210;
    Ref<Animator> m_Animator;

private:
    std::vector<Ref<engine::SpriteRenderer>> m_LetterSprites;
    char mLetter = 0;
};

}  // namespace lexivo

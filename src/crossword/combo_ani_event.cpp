/*
 * Adds an event at the end of the clip "mov3" that calls AnimationEnd, which hands this object to
 * the play screen.
 */
#include "crossword/combo_ani_event.h"

#include "crossword/crossword_main.h"

namespace lexivo {

void ComboAniEvent::OnStart() {
    auto& animator = GetObject().Get<Animator>();
    for (const engine::AnimationClip& clip : animator.Clips()) {
        if (clip.name == "mov3") animator.AddEvent(clip, {clip.length, "AnimationEnd"});
    }
}

void ComboAniEvent::AnimationEnd() {
    crosswordMain->AnimationEnd(GetObject());
}

}  // namespace lexivo

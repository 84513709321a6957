// Plays the states written in a template, one at a time, starting with the first. Code steers it by triggers and
// parameters, or names a state outright; the new state's first pose shows at once.
//
// Leaving a state puts back everything that it changed, and so does deactivating the object, after which the
// animator begins again with its first state. Disabling only the animator freezes it. An event calls the exposed
// method of that name on the animator's object, or else on the nearest ancestor that has one.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
public:
    // These throw for a name that the template does not know. What is asked of an inactive or disabled animator
    // happens when it next runs; a trigger that leads nowhere from the present state is dropped.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void SetInteger(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    int GetInteger(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Null before it first runs.
    const AnimationClip* CurrentClip() const { return m_Current; }
    std::span<const AnimationClip> Clips() const;
    // For this animator only, not for other copies of its template.
    void AddEvent(const AnimationClip& clip, AnimationEvent event) {
        m_AddedEvents.emplace_back(&clip, std::move(event));
    }

    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Binding {
        const AnimationTrack* track;
        Ref<Object> target;
        // What to put back; for an offset, how far the target has been moved.
        AnimationTrack::Value saved;
    };

    const AnimationClip* FindClip(std::string_view name) const;
    void RequireKnown(std::string AnimationTransition::*kind, std::string_view name) const;
    void Follow(std::string_view trigger);
    void Enter(const AnimationClip& clip);
    void Leave();
    void ShowPose();
    void RaiseEvents(float after, float upTo);
    void Raise(const std::string& method);

    std::shared_ptr<const std::vector<AnimationClip>> m_Clips;
    float m_Speed = 1;

    std::map<std::string, int, std::less<>> m_Parameters;
    std::vector<std::pair<const AnimationClip*, AnimationEvent>> m_AddedEvents;
    const AnimationClip* m_WaitingClip = nullptr;
    std::vector<std::string> m_WaitingTriggers;

    const AnimationClip* m_Current = nullptr;
    std::vector<Binding> m_Bindings;
    float m_Time = 0;
    bool m_Ended = false;
    // Counts the states entered, so that a step can tell when a hook it called has changed the state under it.
    uint32_t m_Entries = 0;
};

}  // namespace engine

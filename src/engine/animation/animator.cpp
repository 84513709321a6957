/*
 * Plays one state at a time by binding its tracks to objects, writing their samples each frame and
 * raising the events that the step passed. Triggers and parameters go through Follow, which picks
 * a way, and Enter, which undoes the old state before it binds the new one. Writes and events can
 * call back into the animator and change the state, so a step compares m_Entries with the count it
 * started from and stops when they differ.
 */
#include "engine/animation/animator.h"

#include "engine/assets/markup.h"
#include "engine/base/errors.h"
#include "engine/scene/fields.h"
#include "engine/services.h"

namespace engine {
namespace {

// A state this close to its end has reached it, whatever the rounding of its steps.
constexpr float kEndTolerance = 1e-4f;
// Where the time of a state stands before its first frame, so that events at its very start are raised too.
constexpr float kBeforeStart = -1;

}  // namespace

std::span<const AnimationClip> Animator::Clips() const {
    return m_Clips ? std::span(*m_Clips) : std::span<const AnimationClip>();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto clips = Clips();
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::RequireKnown(std::string AnimationTransition::*kind, std::string_view name) const {
    for (const AnimationClip& clip : Clips()) {
        if (std::ranges::count(clip.transitions, name, kind) > 0) return;
    }
    throw std::runtime_error(fmt::format("The animator of {} does not know \"{}\"", GetObject().Path(), name));
}

void Animator::Play(std::string_view state) {
    const AnimationClip* clip = FindClip(state);
    if (!clip)
        throw std::runtime_error(fmt::format("The animator of {} has no state \"{}\"", GetObject().Path(), state));
    // Triggers that were waiting were meant for the state that this call replaces. Those set later
    // still count, and OnEnable follows them after entering the waiting state.
    m_WaitingTriggers.clear();
    m_WaitingClip = IsActiveAndEnabled() ? nullptr : clip;
    if (!m_WaitingClip) Enter(*clip);
}

void Animator::SetTrigger(std::string_view trigger) {
    RequireKnown(&AnimationTransition::trigger, trigger);
    if (IsActiveAndEnabled()) return Follow(trigger);
    // Keeps one entry for each trigger, at its latest place: a, b, a leaves b, a.
    std::erase(m_WaitingTriggers, trigger);
    m_WaitingTriggers.emplace_back(trigger);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    RequireKnown(&AnimationTransition::parameter, parameter);
    m_Parameters[std::string(parameter)] = value;
    if (IsActiveAndEnabled()) Follow("");
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = m_Parameters.find(parameter);
    return found == m_Parameters.end() ? 0 : found->second;
}

// Takes the first transition that the trigger opens; with no trigger, the first that needs none.
void Animator::Follow(std::string_view trigger) {
    // A first run, or one after Leave, has no state yet, and the "from" lists need one to compare
    // with.
    if (!m_Current && !Clips().empty()) Enter(Clips().front());
    if (!m_Current) return;
    for (const AnimationClip& clip : Clips()) {
        for (const AnimationTransition& way : clip.transitions) {
            if (way.trigger != trigger || (!way.parameter.empty() && GetInteger(way.parameter) != way.value)) continue;
            if (!way.from.empty() && std::ranges::count(way.from, m_Current->name) == 0) continue;
            // A trigger restarts the state that is already playing. A condition that merely still
            // holds does not, or each SetInteger would throw the state back to its start. Either
            // way the search ends here, so the order of states in the template decides between
            // several open ways.
            if (!trigger.empty() || &clip != m_Current) Enter(clip);
            return;
        }
    }
}

void Animator::Enter(const AnimationClip& clip) {
    // Must come before the reads below, or the old state's pose would be saved as the value to put
    // back.
    Leave();
    m_Current = &clip;
    m_Time = 0;
    m_Ended = false;
    // Reads the targets of all tracks before ShowPose writes to one, so two tracks on the same
    // property both save the untouched value. A path that leads to no object is skipped.
    for (const AnimationTrack& track : clip.tracks) {
        if (Object* target = GetObject().TryFind(track.path))
            m_Bindings.push_back({&track, target, track.Read(*target)});
    }
    ShowPose();
}

void Animator::Leave() {
    ++m_Entries;
    m_Current = nullptr;
    // Takes the list away first, because a write can call a hook that enters a state and fills
    // m_Bindings anew. An offset is undone by adding its negative, the rest by writing the saved
    // value.
    for (const auto bindings = std::exchange(m_Bindings, {}); const Binding& binding : bindings) {
        const bool isOffset = binding.track->property == AnimationTrack::Property::Offset;
        if (binding.target) binding.track->Write(*binding.target, isOffset ? -binding.saved : binding.saved);
    }
}

void Animator::ShowPose() {
    const uint32_t entries = m_Entries;
    for (size_t i = 0; entries == m_Entries && i < m_Bindings.size(); ++i) {
        Binding& binding = m_Bindings[i];
        if (!binding.target) continue;
        AnimationTrack::Value value = binding.track->Sample(m_Time);
        // Turns the whole offset into the step still to go, because Write adds it. With 6 already
        // applied and a sample of 10, it writes 4 and saves 10.
        if (binding.track->property == AnimationTrack::Property::Offset) value -= std::exchange(binding.saved, value);
        binding.track->Write(*binding.target, value);
    }
}

void Animator::OnLateUpdate() {
    // A state that has ended is no longer written, so its last pose stays without further work.
    if (!m_Current || m_Ended || m_Speed <= 0) return;
    const AnimationClip& clip = *m_Current;
    // A hook that the pose or an event calls may enter another state, after which this step is over.
    const auto stillHere = [this, entries = m_Entries] { return entries == m_Entries; };
    const float before = m_Time == 0 ? kBeforeStart : m_Time;
    const float now = m_Time + kDeltaTime * m_Speed;
    const bool atEnd = now >= clip.length - kEndTolerance;
    // A loop carries its overshoot into the next round: with a length of 1, a step from 0.9 to
    // 1.15 goes on at 0.15. The max covers a step that ends within the tolerance just short of the
    // end, where the difference is negative.
    m_Time = !atEnd ? now : clip.loops ? std::fmod(std::max(now - clip.length, 0.0f), clip.length) : clip.length;
    m_Ended = atEnd && !clip.loops;

    ShowPose();
    if (stillHere()) RaiseEvents(before, atEnd ? clip.length : now);
    // The start of the new round, here up to 0.15. If the loop lands exactly on 0, the next frame
    // starts from kBeforeStart and raises the events at 0; raising them here as well would call
    // them twice.
    if (stillHere() && atEnd && clip.loops && m_Time > 0) RaiseEvents(kBeforeStart, m_Time);
    if (stillHere() && m_Ended && !clip.next.empty()) {
        // Not null, since ReadMarkup rejects a "next" without a state. The parameters may already
        // open a way on from the new state, hence the Follow.
        Enter(*FindClip(clip.next));
        Follow("");
    }
}

// Leaves out the lower bound and includes the upper, so steps that meet at an event's time raise
// it once. The names are gathered first because a called method may change the state or add events
// while the lists are being read.
void Animator::RaiseEvents(float after, float upTo) {
    std::vector<std::string> due;
    const auto consider = [&](const AnimationEvent& event) {
        if (event.time > after && event.time <= upTo) due.push_back(event.method);
    };
    std::ranges::for_each(m_Current->events, consider);
    for (const auto& [clip, event] : m_AddedEvents) {
        if (clip == m_Current) consider(event);
    }
    for (const std::string& method : due) {
        if (IsAlive()) Raise(method);
    }
}

void Animator::Raise(const std::string& method) {
    for (Object* receiver = &GetObject(); receiver; receiver = receiver->Parent()) {
        if (receiver->Call(method)) return;
    }
    ReportError(this, "nothing handles the animation event \"" + method + "\"");
}

// The order matters: the state asked for by Play, then ways that the parameters open, then the
// waiting triggers, each judged from the state that the one before it led to.
void Animator::OnEnable() {
    if (const AnimationClip* clip = std::exchange(m_WaitingClip, nullptr)) Enter(*clip);
    Follow("");
    for (const std::string& trigger : std::exchange(m_WaitingTriggers, {})) Follow(trigger);
}

void Animator::OnDisable() {
    if (!GetObject().IsActive()) Leave();
}

void Animator::Bind(Fields& fields) {
    fields("speed", m_Speed);
    fields.Copied(m_Clips);
}

void Animator::ReadMarkup(const Markup& element, const BindContext& context) {
    std::vector<AnimationClip> clips;
    for (const Markup& state : element.children) clips.push_back(AnimationClip::Parse(state, context));
    // Complete before it is shared and constant afterwards, because the current state, the
    // bindings and the added events hold pointers into it.
    m_Clips = std::make_shared<const std::vector<AnimationClip>>(std::move(clips));

    // A second pass, since a state may name one that is written further down.
    for (size_t i = 0; i < element.children.size(); ++i) {
        const auto require = [&](const std::string& name) {
            if (!FindClip(name)) element.children[i].Fail("there is no state \"" + name + "\"");
        };
        if (!Clips()[i].next.empty()) require(Clips()[i].next);
        for (const AnimationTransition& way : Clips()[i].transitions) std::ranges::for_each(way.from, require);
    }
}

}  // namespace engine

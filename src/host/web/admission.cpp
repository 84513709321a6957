#include "host/web/admission.h"

#include <algorithm>

#include <sys/socket.h>

namespace host {
namespace {

// How long a newcomer is kept from being closed to make room, at most, while its thread is too busy to read it.
constexpr auto kFreshness = std::chrono::milliseconds(100);

}  // namespace

bool Admission::HasRoom() {
    const std::scoped_lock lock(m_Mutex);
    return HasRoomLocked();
}

Admission::Visit* Admission::LetIn(size_t thread, const std::function<int()>& accept) {
    const std::scoped_lock lock(m_Mutex);
    if (!HasRoomLocked()) return nullptr;
    const int socket = accept();
    if (socket < 0) return nullptr;
    if (m_Taken >= m_Limits.places) ShutDown(*Idlest());
    const Clock::time_point now = Clock::now();
    ++m_Taken;
    return &m_Visits.emplace_back(Visit{.socket = socket, .thread = thread, .opened = now, .idleSince = now});
}

void Admission::Started(Visit* visit) {
    const std::scoped_lock lock(m_Mutex);
    visit->started = true;
}

void Admission::Closed(Visit* visit) {
    if (!visit) return;
    const std::scoped_lock lock(m_Mutex);
    if (!visit->shutDown) --m_Taken;
    m_Visits.remove_if([visit](const Visit& known) { return &known == visit; });
}

bool Admission::BeginAnswer(Visit* visit) {
    if (!visit) return true;
    const std::scoped_lock lock(m_Mutex);
    visit->answering = true;
    ++visit->answers;
    return visit->shutDown || visit->answers >= m_Limits.requests ||
           Clock::now() - visit->opened >= m_Limits.lifetime / 2;
}

void Admission::EndAnswer(Visit* visit) {
    if (!visit) return;
    const std::scoped_lock lock(m_Mutex);
    visit->answering = false;
    visit->idleSince = Clock::now();
}

Admission::Clock::time_point Admission::Sweep(size_t thread) {
    const std::scoped_lock lock(m_Mutex);
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (Visit& visit : m_Visits) {
        if (!visit.started || visit.shutDown) continue;
        if (visit.thread == thread) visit.fresh = false;
        // A newcomer whose thread is busy can be closed to make room from then on.
        if (visit.fresh && visit.opened + kFreshness > now) next = std::min(next, visit.opened + kFreshness);
        const Clock::time_point deadline = DeadlineOf(visit);
        if (deadline <= now) {
            ShutDown(visit);
        } else {
            next = std::min(next, deadline);
        }
    }
    return next;
}

bool Admission::HasRoomLocked() {
    return m_Taken < m_Limits.places || (m_Visits.size() < MostOpen() && Idlest());
}

Admission::Clock::time_point Admission::DeadlineOf(const Visit& visit) const {
    const Clock::time_point end = visit.opened + m_Limits.lifetime;
    return visit.answering ? end : std::min(end, visit.idleSince + m_Limits.idle);
}

// Of those that could be shut down, the one without an answer under way for the longest. A newcomer is not among
// them until its thread has read the request that it may have sent at once, or has been too busy to for a while.
Admission::Visit* Admission::Idlest() {
    const Clock::time_point leftAlone = Clock::now() - kFreshness;
    Visit* idlest = nullptr;
    for (Visit& visit : m_Visits) {
        if (!visit.started || (visit.fresh && visit.opened > leftAlone) || visit.answering || visit.shutDown) continue;
        if (!idlest || visit.idleSince < idlest->idleSince) idlest = &visit;
    }
    return idlest;
}

void Admission::ShutDown(Visit& visit) {
    shutdown(visit.socket, SHUT_RDWR);
    visit.shutDown = true;
    --m_Taken;
}

}  // namespace host

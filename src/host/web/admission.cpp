#include "host/web/admission.h"

#include <algorithm>

#include <sys/socket.h>

namespace host {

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
        if (visit.thread != thread || !visit.started || visit.shutDown) continue;
        visit.fresh = false;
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
// them before its request, if it sent one at once, has been read.
Admission::Visit* Admission::Idlest() {
    Visit* idlest = nullptr;
    for (Visit& visit : m_Visits) {
        if (!visit.started || visit.fresh || visit.answering || visit.shutDown) continue;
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

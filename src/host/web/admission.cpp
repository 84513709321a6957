#include "host/web/admission.h"

#include <algorithm>

#include <sys/ioctl.h>
#include <sys/socket.h>

namespace host {
namespace {

// How long a connection has to have been idle before it is closed to make room. A client that keeps a connection alive
// sends its next request within moments of the last answer, and one that has just connected sends its first at once:
// neither must find its connection closed as its request arrives.
constexpr auto kQuietBeforeClosing = std::chrono::milliseconds(100);

// Whether the client has sent something that the server has yet to read.
bool HasUnread(int socket) {
    int unread = 0;
    return ioctl(socket, FIONREAD, &unread) != 0 || unread > 0;
}

}  // namespace

bool Admission::HasRoom() {
    const std::scoped_lock lock(m_Mutex);
    return HasRoomLocked();
}

Admission::Visit* Admission::LetIn(const std::function<int()>& accept) {
    const std::scoped_lock lock(m_Mutex);
    if (!HasRoomLocked()) return nullptr;
    const int socket = accept();
    if (socket < 0) return nullptr;
    if (m_Taken >= m_Limits.places) ShutDown(*Idlest());
    const Clock::time_point now = Clock::now();
    ++m_Taken;
    return &m_Visits.emplace_back(Visit{.socket = socket, .opened = now, .idleSince = now});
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

Admission::Clock::time_point Admission::Sweep() {
    const std::scoped_lock lock(m_Mutex);
    const Clock::time_point now = Clock::now();
    const bool full = m_Taken >= m_Limits.places;
    Clock::time_point next = Clock::time_point::max();
    for (Visit& visit : m_Visits) {
        if (!visit.started || visit.shutDown) continue;
        // Room may be made for a newcomer from then on.
        const Clock::time_point quiet = visit.idleSince + kQuietBeforeClosing;
        if (full && !visit.answering && quiet > now) next = std::min(next, quiet);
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

// A connection that opened or was last answered a while ago, with no answer under way. What its thread has yet to read
// may be a request, which is answered however long the thread takes to come to it; a request that its thread has read
// only in part has not arrived whole.
bool Admission::CanMakeRoom(const Visit& visit, Clock::time_point now) const {
    return visit.started && !visit.shutDown && !visit.answering && visit.idleSince + kQuietBeforeClosing <= now &&
           !HasUnread(visit.socket);
}

// Of those that could be shut down to make room, the one idle longest.
Admission::Visit* Admission::Idlest() {
    const Clock::time_point now = Clock::now();
    Visit* idlest = nullptr;
    for (Visit& visit : m_Visits) {
        if ((!idlest || visit.idleSince < idlest->idleSince) && CanMakeRoom(visit, now)) idlest = &visit;
    }
    return idlest;
}

void Admission::ShutDown(Visit& visit) {
    shutdown(visit.socket, SHUT_RDWR);
    visit.shutDown = true;
    --m_Taken;
}

}  // namespace host

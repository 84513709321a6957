#include "host/web/admission.h"

#include <sys/socket.h>

namespace host {
namespace {

// A server thread that has not taken up a connection by then has closed its socket without a word, as it does when
// short of memory. Until a connection is taken up, its socket may be closed at any time, so it is never shut down.
constexpr auto kLongestStart = std::chrono::seconds(10);
// How long a newcomer may wait for the room that is being made for it.
constexpr auto kLongestWaitForRoom = std::chrono::milliseconds(100);

size_t IndexOf(Door door) {
    return static_cast<size_t>(door);
}

}  // namespace

size_t Admission::KeptFree(size_t places) {
    constexpr size_t kShare = 8;
    return std::max<size_t>(1, places / kShare);
}

bool Admission::LetIn(int socket, Door door) {
    std::unique_lock lock(m_Mutex);
    const Clock::time_point now = Clock::now();
    // A number given out again means that the server closed the connection that had it, without a word.
    if (const auto old = m_Visits.find(socket); old != m_Visits.end() && !old->second.started) Remove(socket);

    const size_t at = IndexOf(door);
    const size_t places = m_Limits.places[at];
    const auto taken = [this, at] { return m_Open[at] - m_ShutDown[at]; };
    if (taken() + KeptFree(places) >= places) MakeRoom(door);
    // The server closes what was shut down, and takes up what it was handed, in a moment, unless it is very busy.
    const Clock::time_point deadline = now + kLongestWaitForRoom;
    while (taken() >= places || m_Open[at] >= MostOpen(places)) {
        if (taken() >= places) MakeRoom(door);
        if (!IsMakingRoom(door) || m_Changed.wait_until(lock, deadline) == std::cv_status::timeout) return false;
    }
    m_Visits[socket] = {.socket = socket, .door = door, .opened = now, .idleSince = now};
    ++m_Open[at];
    return true;
}

void Admission::Forget(int socket) {
    const std::scoped_lock lock(m_Mutex);
    Remove(socket);
}

Admission::Visit* Admission::Started(int socket) {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Visits.find(socket);
    if (found == m_Visits.end()) return nullptr;
    found->second.started = true;
    m_Changed.notify_all();
    return &found->second;
}

void Admission::Closed(Visit* visit) {
    if (!visit) return;
    const std::scoped_lock lock(m_Mutex);
    Remove(visit->socket);
}

bool Admission::BeginRequest(Visit* visit) {
    if (!visit) return true;
    const std::scoped_lock lock(m_Mutex);
    visit->busy = true;
    ++visit->requests;
    return visit->shutDown || visit->requests >= m_Limits.requests || Clock::now() - visit->opened >= m_Limits.lifetime;
}

void Admission::EndRequest(Visit* visit) {
    if (!visit) return;
    const std::scoped_lock lock(m_Mutex);
    visit->busy = false;
    visit->idleSince = Clock::now();
}

void Admission::Sweep() {
    const std::scoped_lock lock(m_Mutex);
    const Clock::time_point now = Clock::now();
    for (auto visit = m_Visits.begin(); visit != m_Visits.end();) {
        Visit& at = (visit++)->second;
        if (!at.started) {
            if (now - at.opened > kLongestStart) Remove(at.socket);
        } else if (!at.busy && !at.shutDown &&
                   (now - at.idleSince >= m_Limits.idle || now - at.opened >= m_Limits.lifetime)) {
            ShutDown(at);
        }
    }
}

void Admission::Remove(int socket) {
    const auto found = m_Visits.find(socket);
    if (found == m_Visits.end()) return;
    --m_Open[IndexOf(found->second.door)];
    if (found->second.shutDown) --m_ShutDown[IndexOf(found->second.door)];
    m_Visits.erase(found);
    m_Changed.notify_all();
}

void Admission::MakeRoom(Door door) {
    Visit* idlest = nullptr;
    for (auto& [socket, visit] : m_Visits) {
        if (visit.door != door || !visit.started || visit.busy || visit.shutDown) continue;
        if (!idlest || visit.idleSince < idlest->idleSince) idlest = &visit;
    }
    if (idlest) ShutDown(*idlest);
}

bool Admission::IsMakingRoom(Door door) const {
    return std::ranges::any_of(m_Visits, [door](const auto& entry) {
        const Visit& visit = entry.second;
        return visit.door == door && (visit.shutDown || !visit.started);
    });
}

void Admission::ShutDown(Visit& visit) {
    shutdown(visit.socket, SHUT_RDWR);
    visit.shutDown = true;
    ++m_ShutDown[IndexOf(visit.door)];
}

}  // namespace host

#include "host/web/admission.h"

#include <sys/socket.h>

namespace host {
namespace {

// A server thread that has not taken up a connection by then has closed its socket without a word, as it does when
// short of memory. Until a connection is taken up, its socket may be closed at any time, so it is never shut down.
constexpr auto kLongestStart = std::chrono::seconds(10);

size_t IndexOf(Door door) {
    return static_cast<size_t>(door);
}

// Of the places at each door, some are kept free: the connection that has been idle longest is closed as the last of
// them is taken. A small number of places keeps one free.
size_t KeptFree(size_t places) {
    constexpr size_t kShare = 8;
    return std::max<size_t>(1, places / kShare);
}

}  // namespace

bool Admission::LetIn(int socket, Door door) {
    const std::scoped_lock lock(m_Mutex);
    const Clock::time_point now = Clock::now();
    // A number given out again means that the server closed the connection that had it, without a word.
    if (const auto old = m_Visits.find(socket); old != m_Visits.end() && !old->second.started) Remove(socket);

    const size_t places = m_Limits.places[IndexOf(door)];
    size_t& open = m_Open[IndexOf(door)];
    if (open + KeptFree(places) >= places) MakeRoom(door);
    if (open >= places) return false;
    m_Visits[socket] = {.socket = socket, .door = door, .opened = now, .idleSince = now};
    ++open;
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
            shutdown(at.socket, SHUT_RDWR);
            at.shutDown = true;
        }
    }
}

size_t Admission::Open(Door door) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Open[IndexOf(door)];
}

void Admission::Remove(int socket) {
    const auto found = m_Visits.find(socket);
    if (found == m_Visits.end()) return;
    --m_Open[IndexOf(found->second.door)];
    m_Visits.erase(found);
}

void Admission::MakeRoom(Door door) {
    Visit* idlest = nullptr;
    for (auto& [socket, visit] : m_Visits) {
        if (visit.door != door || !visit.started || visit.busy || visit.shutDown) continue;
        if (!idlest || visit.idleSince < idlest->idleSince) idlest = &visit;
    }
    if (!idlest) return;
    shutdown(idlest->socket, SHUT_RDWR);
    idlest->shutDown = true;
}

}  // namespace host

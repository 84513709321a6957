// Which connections the local web server takes, and for how long. Every client is on this machine, so a client's
// address tells nothing of who it is: the game's own requests come in at a door of their own, whose address only the
// game is told, and each door has its own number of places.
//
// A newcomer takes a free place. As the places fill up, the connection that has been idle longest is closed to keep
// one free, so that clients which merely hold connections open cannot shut others out; and once every place is busy
// with a request, a newcomer is turned away at once rather than left to wait. A connection is closed, too, once it has
// been idle for too long (which includes sending a request's head too slowly) or has been open for too long.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <unordered_map>

namespace host {

enum class Door { kGame, kOthers };

struct AdmissionLimits {
    // Indexed by Door.
    std::array<size_t, 2> places{};
    std::chrono::milliseconds idle{0};
    std::chrono::milliseconds lifetime{0};
    int requests = 0;
};

// Safe on any number of threads. The sockets are the server's: this only ever shuts one down, which ends its
// connection but leaves its number taken until the server closes it.
class Admission {
public:
    using Clock = std::chrono::steady_clock;

    // One connection, from the moment that it is let in until the server has closed it.
    struct Visit {
        int socket = -1;
        Door door = Door::kOthers;
        Clock::time_point opened;
        // While no request is under way: since when.
        Clock::time_point idleSince;
        int requests = 0;
        bool started = false;
        bool busy = false;
        bool shutDown = false;
    };

    explicit Admission(const AdmissionLimits& limits) : m_Limits(limits) {}

    // Whether the connection on this socket may come in. One that has is handed to the server, which reports it with
    // Started, or with Forget if it could not take it after all.
    bool LetIn(int socket, Door door);
    void Forget(int socket);

    // From the server's threads. Started gives what they pass back later: nothing when the connection was forgotten.
    Visit* Started(int socket);
    void Closed(Visit* visit);
    // Whether the request that begins has to be the connection's last.
    bool BeginRequest(Visit* visit);
    void EndRequest(Visit* visit);

    // Closes the connections that have been idle, or open, for too long.
    void Sweep();

    size_t Open(Door door) const;

private:
    void Remove(int socket);
    void MakeRoom(Door door);

    const AdmissionLimits m_Limits;
    mutable std::mutex m_Mutex;
    std::unordered_map<int, Visit> m_Visits;
    std::array<size_t, 2> m_Open{};
};

}  // namespace host

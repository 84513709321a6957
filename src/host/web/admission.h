// Which connections the local web server takes, and for how long. Every client is on this machine, so a client's
// address tells nothing of who it is: the game's own requests come in at a door of their own, whose address only the
// game is told, and each door has its own number of places.
//
// A newcomer takes a free place. As the places fill up, the connection that has been idle longest is closed to keep
// one free, so that clients which merely hold connections open cannot shut others out; and once every place is busy
// with a request, a newcomer is turned away at once rather than left to wait. Letting one in waits at most a tenth of
// a second, for room that is being made. A connection is closed, too, once it has
// been idle for too long (which includes sending a request's head too slowly) or has been open for too long.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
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

    // Whether the connection on this socket may come in. Each door wants a thread of its own for this. One that has is
    // handed to the server, which reports it with Started, or with Forget if it could not take it after all.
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

    // Of the places at a door, some are kept free: the connection that has been idle longest is closed as the last of
    // them is taken. As many connections again may be open for a moment, while those shut down are still being closed.
    static size_t KeptFree(size_t places);
    static size_t MostOpen(size_t places) { return places + KeptFree(places); }

private:
    void Remove(int socket);
    void MakeRoom(Door door);
    // Whether a connection at that door is being closed, or may soon be idle enough to be.
    bool IsMakingRoom(Door door) const;
    void ShutDown(Visit& visit);

    const AdmissionLimits m_Limits;
    std::mutex m_Mutex;
    // Whenever a connection is taken up or closed.
    std::condition_variable m_Changed;
    std::unordered_map<int, Visit> m_Visits;
    std::array<size_t, 2> m_Open{};
    // Of those, the connections that were shut down and are yet to be closed.
    std::array<size_t, 2> m_ShutDown{};
};

}  // namespace host

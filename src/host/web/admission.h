// Which connections the local web server takes, and when it closes them.
//
// A newcomer takes a free place. Once every place is taken, a connection that opened or was last answered a while ago,
// with no answer under way and nothing unread at its socket, is closed to make room, the one idle longest first, so
// that clients which merely hold connections open cannot shut others out. A request that has arrived whole is
// answered, however busy its thread: while no connection can be closed, newcomers wait to be accepted, in the order in
// which they came.
//
// A connection has the idle time, from when it opens or its last answer has been sent, to send its next request whole,
// however slowly it trickles in. It is closed once it has been open for its lifetime, whatever it is doing; its
// answers say that it closes once half of that has passed, so that an answer begun in good time is not cut short.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>

namespace host {

struct AdmissionLimits {
    size_t places = 1;
    std::chrono::milliseconds idle{0};
    std::chrono::milliseconds lifetime{0};
    int requests = 0;
};

// Safe on any number of threads. Each connection belongs to one of the server's threads, which tells what becomes of
// it; any thread may close the connections of another that is busy. The sockets are the server's: this only ever shuts
// one down, which ends its connection but leaves it open until the server closes it.
class Admission {
public:
    using Clock = std::chrono::steady_clock;

    // One connection, from the moment that it is let in until the server has closed it.
    struct Visit {
        int socket = -1;
        Clock::time_point opened;
        // While no answer is under way: since when.
        Clock::time_point idleSince;
        int answers = 0;
        // Until the server has taken it up, its socket may be closed at any time, and is never shut down.
        bool started = false;
        bool answering = false;
        bool shutDown = false;
    };

    explicit Admission(const AdmissionLimits& limits) : m_Limits(limits) {}

    // Whether a newcomer would be let in now.
    bool HasRoom();
    // Takes a newcomer with `accept`, which gives its socket or -1, when there is room for it, and makes the room if
    // need be. Nothing when there is no room or no newcomer.
    Visit* LetIn(const std::function<int()>& accept);
    // When the server has taken it up, and when it has closed it. A connection that the server could not take is
    // closed without being started.
    void Started(Visit* visit);
    void Closed(Visit* visit);

    // Whether the answer that begins has to be the connection's last.
    bool BeginAnswer(Visit* visit);
    void EndAnswer(Visit* visit);

    // Shuts down the connections that are past their limits, and tells when the next of them will be, or when room may
    // be made otherwise.
    Clock::time_point Sweep();

    // The places, and as many again for the connections that have been shut down and are being closed.
    size_t MostOpen() const { return 2 * m_Limits.places; }

private:
    bool HasRoomLocked();
    Clock::time_point DeadlineOf(const Visit& visit) const;
    bool CanMakeRoom(const Visit& visit, Clock::time_point now) const;
    Visit* Idlest();
    void ShutDown(Visit& visit);

    const AdmissionLimits m_Limits;
    std::mutex m_Mutex;
    std::list<Visit> m_Visits;
    // Of those, the connections that have not been shut down.
    size_t m_Taken = 0;
};

}  // namespace host

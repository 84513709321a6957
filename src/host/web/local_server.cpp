#include "host/web/local_server.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include "engine/base/log.h"
#include "engine/storage/file_descriptor.h"
#include "host/web/admission.h"
#include "host/web/microhttpd_library.h"
#include "host/web/percent_decoding.h"

namespace host {
namespace {

// Each door's connections are shared out among its threads, indexed by Door, so that a slow answer, such as a spoken
// word, holds up only the connections of its own thread.
constexpr std::array<size_t, 2> kThreads = {2, 4};
// The server takes at most this share of the process's file descriptors, whatever the settings say.
constexpr rlim_t kShareOfDescriptors = 4;
// What the threads' event queues and wake-ups, the listening sockets and the accepting threads' wake-up take besides
// the connections.
constexpr size_t kDescriptorsOfItsOwn = 2 * (kThreads[0] + kThreads[1]) + 3;
// Of memory for each connection; it bounds the head of a request at about half.
constexpr size_t kConnectionMemory = 32 * 1024;
// How often the accepting thread looks for connections that have been idle or open too long.
constexpr int kSweepMilliseconds = 200;
// What the accepting thread waits when the system has no descriptor or memory left for another connection.
constexpr auto kPauseWhenShort = std::chrono::milliseconds(50);

struct Listener {
    int socket = -1;
    int port = 0;
};

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// A socket of its own on a free port: SO_REUSEADDR stays off, so no other program can share the port.
Listener Listen(const std::string& interfaceAddress) {
    const addrinfo hints{
        .ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(interfaceAddress.c_str(), "0", &hints, &found) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int socket =
            ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
        if (socket < 0) continue;
        const int port = bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0
                             ? PortOf(socket)
                             : 0;
        if (port > 0) return {socket, port};
        close(socket);
    }
    return {};
}

std::string AddressOf(const std::string& interfaceAddress, const Listener& listener) {
    if (listener.socket < 0) return "";
    // An address of IPv6 is written in brackets, apart from the port.
    const bool bracketed = interfaceAddress.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", bracketed ? "[" + interfaceAddress + "]" : interfaceAddress, listener.port);
}

bool IsShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

size_t AtLeastOne(int count) {
    return static_cast<size_t>(std::max(count, 1));
}

// The most places that fit into so many descriptors.
size_t PlacesWithin(size_t descriptors) {
    size_t places = 1;
    while (Admission::MostOpen(places + 1) <= descriptors) ++places;
    return places;
}

// The settings, within the share of descriptors. The game's places come first.
AdmissionLimits LimitsOf(const HostSettings::WebServer& settings) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const size_t share = files.rlim_cur / kShareOfDescriptors;
    const size_t budget = std::max<size_t>(share, kDescriptorsOfItsOwn + 4) - kDescriptorsOfItsOwn;
    const size_t game = std::min(AtLeastOne(settings.gameConnections), PlacesWithin(budget / 2));
    const size_t others = std::min(AtLeastOne(settings.connections), PlacesWithin(budget - Admission::MostOpen(game)));
    return {.places = {game, others},
            .idle = std::chrono::seconds(AtLeastOne(settings.idleSeconds)),
            .lifetime = std::chrono::seconds(AtLeastOne(settings.connectionSeconds)),
            .requests = static_cast<int>(AtLeastOne(settings.requestsPerConnection))};
}

const MicrohttpdLibrary& Mhd() {
    return MicrohttpdLibrary::Get();
}

}  // namespace

class LocalServer::Http final {
public:
    Http(std::array<Listener, 2> listeners, const AdmissionLimits& limits)
        : m_Listeners{engine::FileDescriptor(listeners[0].socket), engine::FileDescriptor(listeners[1].socket)},
          m_Admission(limits),
          m_Limits(limits) {}

    ~Http() {
        const uint64_t one = 1;
        if (write(m_Wake.Get(), &one, sizeof one) < 0) engine::log::Warning("The local web server hangs on");
        for (std::thread& thread : m_Accepting) {
            if (thread.joinable()) thread.join();
        }
        for (auto& daemons : m_Daemons) {
            for (MHD_Daemon* daemon : daemons) Mhd().stop_daemon(daemon);
        }
    }

    // Throws std::runtime_error when the library cannot be loaded or will not start.
    void Start(Handler handler) {
        m_Handler = std::move(handler);
        for (const Door door : {Door::kGame, Door::kOthers}) {
            for (size_t i = 0; i < kThreads[Index(door)]; ++i) m_Daemons[Index(door)].push_back(StartDaemon(door));
        }
        for (const Door door : {Door::kGame, Door::kOthers})
            m_Accepting[Index(door)] = std::thread([this, door] { Accept(door); });
    }

private:
    static size_t Index(Door door) { return static_cast<size_t>(door); }

    MHD_Daemon* StartDaemon(Door door) {
        const MicrohttpdLibrary& mhd = Mhd();
        MHD_Daemon* daemon = mhd.start_daemon(
            MHD_USE_NO_LISTEN_SOCKET | MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &OnRequest,
            this, MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(m_Limits.places[Index(door)]),
            MHD_OPTION_CONNECTION_TIMEOUT,
            static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(m_Limits.idle).count()),
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this,
            MHD_OPTION_NOTIFY_COMPLETED, &OnCompleted, this, MHD_OPTION_UNESCAPE_CALLBACK, &Unescape, nullptr,
            MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error("libmicrohttpd will not start");
        return daemon;
    }

    // Takes every connection that waits at the door, sweeps now and then, and ends when woken. A door has a thread of
    // its own, so that one does not wait while room is made at the other.
    void Accept(Door door) {
        std::array<pollfd, 2> watched{
            {{.fd = m_Listeners[Index(door)].Get(), .events = POLLIN}, {.fd = m_Wake.Get(), .events = POLLIN}}};
        while (true) {
            if (poll(watched.data(), watched.size(), kSweepMilliseconds) < 0 && errno != EINTR) {
                engine::log::Warning("The local web server stopped accepting connections: {}", std::strerror(errno));
                return;
            }
            if (watched[1].revents) return;
            if (watched[0].revents) TakeAll(door);
            if (door == Door::kOthers) m_Admission.Sweep();
        }
    }

    void TakeAll(Door door) {
        while (true) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            const int connection = accept4(m_Listeners[Index(door)].Get(), reinterpret_cast<sockaddr*>(&address), &size,
                                           SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) {
                const int error = errno;
                if (error == EINTR || error == ECONNABORTED) continue;
                if (IsShortOfResources(error)) std::this_thread::sleep_for(kPauseWhenShort);
                return;
            }
            if (!m_Admission.LetIn(connection, door)) {
                close(connection);
                continue;
            }
            std::vector<MHD_Daemon*>& daemons = m_Daemons[Index(door)];
            MHD_Daemon* daemon = daemons[m_Next[Index(door)]++ % daemons.size()];
            if (Mhd().add_connection(daemon, connection, reinterpret_cast<sockaddr*>(&address), size) != MHD_YES)
                m_Admission.Forget(connection);
        }
    }

    static Admission::Visit* VisitOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = Mhd().get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Admission::Visit*>(info->socket_context) : nullptr;
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** visit,
                             MHD_ConnectionNotificationCode what) {
        Admission& admission = static_cast<Http*>(self)->m_Admission;
        if (what == MHD_CONNECTION_NOTIFY_CLOSED) return admission.Closed(static_cast<Admission::Visit*>(*visit));
        const MHD_ConnectionInfo* info = Mhd().get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        *visit = info ? admission.Started(info->connect_fd) : nullptr;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** /*request*/,
                            MHD_RequestTerminationCode /*why*/) {
        static_cast<Http*>(self)->m_Admission.EndRequest(VisitOf(connection));
    }

    // Called first with the head, and then with each piece of a body, or once more when the request is whole. Only GET
    // and HEAD are served, once they are whole; any other method has the answer of a path that is not there, at once.
    // A body is never read: a connection that sends one with a GET is closed, and one that comes with another method
    // ends with the answer.
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* /*version*/, const char* /*body*/, size_t* bodySize, void** request) {
        static char last, notLast;
        Http& http = *static_cast<Http*>(self);
        const std::string_view verb = method;
        const bool served = verb == "GET" || verb == "HEAD";
        if (!*request) {
            *request = http.m_Admission.BeginRequest(VisitOf(connection)) ? &last : &notLast;
            if (served) return MHD_YES;
        }
        if (*bodySize > 0) return MHD_NO;
        const std::string_view path = url;
        // A path that did not decode arrives empty.
        Reply reply = !path.starts_with('/') ? Reply{Reply::kBadRequest} : served ? http.m_Handler(path) : Reply{};
        return Queue(connection, std::move(reply), *request == &last || reply.status == Reply::kBadRequest);
    }

    static MHD_Result Queue(MHD_Connection* connection, Reply reply, bool last) {
        const MicrohttpdLibrary& mhd = Mhd();
        auto* body = new std::string(std::move(reply.body));
        MHD_Response* response = mhd.create_response_from_buffer(
            body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
        if (!response) {
            delete body;
            return MHD_NO;
        }
        mhd.add_response_header(response, "Content-Type", reply.contentType.c_str());
        if (last) mhd.add_response_header(response, "Connection", "close");
        const MHD_Result queued = mhd.queue_response(connection, static_cast<unsigned>(reply.status), response);
        mhd.destroy_response(response);
        return queued;
    }

    static size_t Unescape(void* /*unused*/, MHD_Connection* /*connection*/, char* text) {
        const std::optional<std::string> decoded = PercentDecode(text);
        const size_t size = decoded ? decoded->size() : 0;
        if (decoded) std::memcpy(text, decoded->data(), size);
        text[size] = '\0';
        return size;
    }

    // Indexed by Door, as the daemons are.
    const std::array<engine::FileDescriptor, 2> m_Listeners;
    const engine::FileDescriptor m_Wake{eventfd(0, EFD_CLOEXEC)};
    Admission m_Admission;
    const AdmissionLimits m_Limits;
    Handler m_Handler;
    std::array<std::vector<MHD_Daemon*>, 2> m_Daemons;
    std::array<size_t, 2> m_Next{};
    std::array<std::thread, 2> m_Accepting;
};

LocalServer::LocalServer(const std::string& interfaceAddress, const HostSettings::WebServer& limits) {
    const std::array listeners{Listen(interfaceAddress), Listen(interfaceAddress)};
    m_Http = std::make_unique<Http>(listeners, LimitsOf(limits));
    if (listeners[0].socket < 0 || listeners[1].socket < 0) {
        engine::log::Warning(
            "The local web server cannot bind to {}; the dictionary, downloads and legal pages are unavailable",
            interfaceAddress);
        m_Http.reset();
        return;
    }
    m_Address = AddressOf(interfaceAddress, listeners[0]);
    m_PublicAddress = AddressOf(interfaceAddress, listeners[1]);
}

LocalServer::~LocalServer() {
    const std::scoped_lock lock(m_Mutex);
    m_Http.reset();
}

void LocalServer::Start(Handler handler) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_Http || m_Started) return;
    m_Started = true;
    try {
        m_Http->Start(std::move(handler));
    } catch (const std::runtime_error& error) {
        // Closing the ports turns clients away at once, where they would otherwise wait for an answer.
        engine::log::Warning(
            "The local web server cannot start: {}; the dictionary, downloads and legal pages are "
            "unavailable",
            error.what());
        m_Http.reset();
    }
}

}  // namespace host

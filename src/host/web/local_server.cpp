#include "host/web/local_server.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/file_descriptor.h"
#include "host/web/admission.h"
#include "host/web/microhttpd_library.h"
#include "host/web/percent_decoding.h"
#include "host/web/private_socket.h"

namespace host {
namespace {

using Clock = Admission::Clock;

// Each takes newcomers while it is free and serves them from then on, so that a slow answer, such as a spoken word,
// holds up only the connections of its own thread.
constexpr size_t kThreads = 4;
// The server takes at most this share of the process's file descriptors, whatever the settings say.
constexpr rlim_t kShareOfDescriptors = 4;
// What the threads' event queues, the wake-up that ends them and the listening socket take besides the connections.
constexpr size_t kDescriptorsOfItsOwn = kThreads + 2;
// A place's socket, one more that is being closed, and a file that is being sent.
constexpr size_t kDescriptorsOfAPlace = 3;
// Of memory for each connection; it bounds the head of a request at about half.
constexpr size_t kConnectionMemory = 32 * 1024;
// How many newcomers a thread takes before it serves its connections again.
constexpr int kNewcomersAtOnce = 16;
// The most parameters of a query that a connection's memory keeps, with room to spare; the game sends two. The library
// would otherwise run out of memory keeping a longer one, and neither answer nor close.
constexpr std::ptrdiff_t kMostParameters = 64;
// What a thread waits when the system has no descriptor or memory left for another connection.
constexpr auto kPauseWhenShort = std::chrono::milliseconds(50);

bool IsShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

size_t AtLeastOne(int count) {
    return static_cast<size_t>(std::max(count, 1));
}

// The settings, within the share of descriptors.
AdmissionLimits LimitsOf(const HostSettings::WebServer& settings) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const size_t share =
        std::max<size_t>(files.rlim_cur / kShareOfDescriptors, kDescriptorsOfItsOwn + kDescriptorsOfAPlace);
    const size_t mostPlaces = (share - kDescriptorsOfItsOwn) / kDescriptorsOfAPlace;
    return {.places = std::min(AtLeastOne(settings.connections), mostPlaces),
            .idle = std::chrono::seconds(AtLeastOne(settings.idleSeconds)),
            .lifetime = std::chrono::seconds(AtLeastOne(settings.connectionSeconds)),
            .requests = static_cast<int>(AtLeastOne(settings.requestsPerConnection))};
}

int MillisecondsUntil(Clock::time_point deadline) {
    if (deadline == Clock::time_point::max()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// A client that goes away while a file is being sent would otherwise end the program.
void BlockBrokenPipes() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

const MicrohttpdLibrary& Mhd() {
    return MicrohttpdLibrary::Get();
}

}  // namespace

class LocalServer::Http final {
public:
    Http(const std::vector<std::filesystem::path>& socketFolders, const AdmissionLimits& limits)
        : m_Socket(socketFolders), m_Admission(limits), m_Limits(limits) {}

    ~Http() {
        const uint64_t one = 1;
        if (write(m_Stop.Get(), &one, sizeof one) < 0) engine::log::Warning("The local web server hangs on");
        for (const auto& thread : m_Threads) thread->Join();
        // Now that none of them runs, each daemon hangs up on its clients.
        m_Threads.clear();
    }

    bool IsListening() const { return m_Socket.IsOpen(); }
    const std::filesystem::path& SocketPath() const { return m_Socket.Path(); }

    // Throws std::runtime_error when the library cannot be loaded or will not start.
    void Start(Handler handler) {
        m_Handler = std::move(handler);
        for (size_t i = 0; i < kThreads; ++i) m_Threads.push_back(std::make_unique<Thread>(*this));
        for (const auto& thread : m_Threads) thread->Begin();
    }

private:
    // One of the server's threads, with a daemon of the library of its own that it runs.
    class Thread {
    public:
        explicit Thread(Http& http) : m_Http(http), m_Daemon(StartDaemon()) {}
        ~Thread() { Mhd().stop_daemon(m_Daemon); }

        void Begin() {
            m_Thread = std::thread([this] { Run(); });
        }
        void Join() {
            if (m_Thread.joinable()) m_Thread.join();
        }

    private:
        MHD_Daemon* StartDaemon() {
            const unsigned idleSeconds =
                static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(m_Http.m_Limits.idle).count());
            MHD_Daemon* daemon = Mhd().start_daemon(
                MHD_USE_NO_LISTEN_SOCKET | MHD_USE_EPOLL, 0, nullptr, nullptr, &OnRequest, this,
                // The admission's bound is the one that counts.
                MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(m_Http.m_Admission.MostOpen() + 1),
                MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
                MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED, &OnCompleted, this,
                MHD_OPTION_URI_LOG_CALLBACK, &OnTarget, nullptr, MHD_OPTION_UNESCAPE_CALLBACK, &Unescape, nullptr,
                MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, MHD_OPTION_END);
            if (!daemon) throw std::runtime_error("libmicrohttpd will not start");
            return daemon;
        }

        // Until the server ends: takes newcomers while there is room, closes what is past its limits, and runs the
        // daemon's connections.
        void Run() {
            BlockBrokenPipes();
            const int events = Mhd().get_daemon_info(m_Daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
            while (true) {
                Admission& admission = m_Http.m_Admission;
                const Clock::time_point next = std::min(admission.Sweep(), DaemonDeadline());
                const int listening = admission.HasRoom() ? m_Http.m_Socket.Get() : -1;
                std::array<pollfd, 3> watched{{{.fd = m_Http.m_Stop.Get(), .events = POLLIN},
                                               {.fd = events, .events = POLLIN},
                                               {.fd = listening, .events = POLLIN}}};
                if (poll(watched.data(), watched.size(), MillisecondsUntil(next)) < 0 && errno != EINTR) {
                    engine::log::Warning("The local web server stopped serving: {}", std::strerror(errno));
                    return;
                }
                if (watched[0].revents) return;
                if (watched[2].revents) TakeNewcomers();
                Mhd().run(m_Daemon);
            }
        }

        Clock::time_point DaemonDeadline() const {
            MHD_UNSIGNED_LONG_LONG milliseconds = 0;
            if (Mhd().get_timeout(m_Daemon, &milliseconds) != MHD_YES) return Clock::time_point::max();
            return Clock::now() + std::chrono::milliseconds(milliseconds);
        }

        // Those that wait, as long as there is room, up to a few at a time.
        void TakeNewcomers() {
            for (int taken = 0; taken < kNewcomersAtOnce && TakeNewcomer(); ++taken) {
            }
        }

        bool TakeNewcomer() {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            int error = 0;
            Admission::Visit* visit = m_Http.m_Admission.LetIn([&] {
                const int socket = accept4(m_Http.m_Socket.Get(), reinterpret_cast<sockaddr*>(&address), &size,
                                           SOCK_CLOEXEC | SOCK_NONBLOCK);
                error = socket < 0 ? errno : 0;
                return socket;
            });
            if (!visit) {
                if (IsShortOfResources(error)) std::this_thread::sleep_for(kPauseWhenShort);
                return false;
            }
            // The daemon takes it up, or closes it, before it returns, and tells OnConnection of it.
            m_Arriving = visit;
            m_ArrivingStarted = false;
            const int socket = visit->socket;
            const bool added =
                Mhd().add_connection(m_Daemon, socket, reinterpret_cast<sockaddr*>(&address), size) == MHD_YES;
            if (!added && !m_ArrivingStarted) m_Http.m_Admission.Closed(visit);
            m_Arriving = nullptr;
            return true;
        }

        static Admission::Visit* VisitOf(MHD_Connection* connection) {
            const MHD_ConnectionInfo* info = Mhd().get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
            return info ? static_cast<Admission::Visit*>(info->socket_context) : nullptr;
        }

        static void OnConnection(void* self, MHD_Connection* /*connection*/, void** visit,
                                 MHD_ConnectionNotificationCode what) {
            Thread& thread = *static_cast<Thread*>(self);
            Admission& admission = thread.m_Http.m_Admission;
            if (what == MHD_CONNECTION_NOTIFY_CLOSED) return admission.Closed(static_cast<Admission::Visit*>(*visit));
            *visit = thread.m_Arriving;
            thread.m_ArrivingStarted = true;
            if (thread.m_Arriving) admission.Started(thread.m_Arriving);
        }

        static void OnCompleted(void* self, MHD_Connection* connection, void** /*request*/,
                                MHD_RequestTerminationCode /*why*/) {
            static_cast<Thread*>(self)->m_Http.m_Admission.EndAnswer(VisitOf(connection));
        }

        // What is known of a request, in the library's pointer for it: its target has been seen, with a query too long
        // to keep or not, and then its head has been read.
        static inline char targetSeen, queryTooLong, headRead;

        // Called with the request's line as it stands in the connection's memory, before the library takes the query
        // apart. A query that is too long is cut off, so that the library keeps nothing of it.
        static void* OnTarget(void* /*unused*/, const char* target, MHD_Connection* /*connection*/) {
            char* query = std::strchr(const_cast<char*>(target), '?');
            if (!query || std::count(query, query + std::strlen(query), '&') < kMostParameters) return &targetSeen;
            query[1] = '\0';
            return &queryTooLong;
        }

        // Called first with the head, and then with each piece of a body, or once more when the request is whole. Only
        // a GET or a HEAD without a body is served, once it is whole. Anything else is answered at once, which has the
        // library read no body and close the connection after the answer: a head that breaks the rules or a GET or a
        // HEAD with a body is a bad request, a query too long to keep is refused, and any other method has the answer
        // of a path that is not there.
        static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                    const char* /*version*/, const char* /*body*/, size_t* bodySize, void** request) {
            Thread& thread = *static_cast<Thread*>(self);
            const std::string_view verb = method;
            const bool served = verb == "GET" || verb == "HEAD";
            if (*request != &headRead) {
                const bool tooLong = *request == &queryTooLong;
                *request = &headRead;
                const Head head = LookAt(connection);
                if (served && !head.badName && !head.body && !tooLong) return MHD_YES;
                thread.m_Http.m_Admission.BeginAnswer(VisitOf(connection));
                const bool bad = head.badName || (served && head.body);
                const int status = bad ? Reply::kBadRequest : tooLong ? Reply::kUriTooLong : Reply::kNotFound;
                return Answer(connection, Reply{status}, true);
            }
            if (*bodySize > 0) return MHD_NO;
            // From now on, until the answer has been sent, the connection is not idle.
            const bool last = thread.m_Http.m_Admission.BeginAnswer(VisitOf(connection));
            const std::string_view path = url;
            // A path that did not decode arrives empty.
            Reply reply = path.starts_with('/') ? thread.m_Http.m_Handler(path) : Reply{Reply::kBadRequest};
            const bool refused = reply.status == Reply::kBadRequest;
            return Answer(connection, std::move(reply), last || refused);
        }

        struct Head {
            // White space in a header's name, which the library keeps as part of it: "Content-Length " would hide a
            // body, which would be taken for the next request.
            bool badName = false;
            // Or a second length, which the library would not read.
            bool body = false;
        };

        // Every header is looked at.
        static Head LookAt(MHD_Connection* connection) {
            struct Framing {
                int lengths = 0;
                Head head;
            } framing;
            const auto look = [](void* seen, MHD_ValueKind, const char* key, const char* value) {
                Framing& found = *static_cast<Framing*>(seen);
                const std::string name = engine::ToLower(key ? key : "");
                if (name.find_first_of(" \t") != std::string::npos) found.head.badName = true;
                if (name == engine::ToLower(MHD_HTTP_HEADER_TRANSFER_ENCODING)) found.head.body = true;
                if (name != engine::ToLower(MHD_HTTP_HEADER_CONTENT_LENGTH)) return MHD_YES;
                if (++found.lengths > 1 || !value || engine::ParseLong(value).value_or(1) != 0) found.head.body = true;
                return MHD_YES;
            };
            Mhd().get_connection_values(connection, MHD_HEADER_KIND, look, &framing);
            return framing.head;
        }

        static MHD_Result Answer(MHD_Connection* connection, Reply reply, bool last) {
            MHD_Response* response = reply.file.empty() ? FromBody(std::move(reply.body)) : FromFile(reply.file);
            if (!response && !reply.file.empty()) {
                reply = {};
                response = FromBody("");
            }
            if (!response) return MHD_NO;
            const MicrohttpdLibrary& mhd = Mhd();
            mhd.add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
            if (last) mhd.add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
            const MHD_Result queued = mhd.queue_response(connection, static_cast<unsigned>(reply.status), response);
            mhd.destroy_response(response);
            return queued;
        }

        static MHD_Response* FromBody(std::string text) {
            auto* body = new std::string(std::move(text));
            MHD_Response* response = Mhd().create_response_from_buffer(
                body->size(), body->data(), [](void* owned) { delete static_cast<std::string*>(owned); }, body);
            if (!response) delete body;
            return response;
        }

        // The response owns the descriptor from then on, and the file is sent straight from it. Opening waits for
        // nothing, so that a FIFO or a device under that name cannot hold up the thread; it is not there.
        static MHD_Response* FromFile(const std::filesystem::path& file) {
            const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            struct stat status {};
            MHD_Response* response =
                descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                    ? Mhd().create_response_from_fd(static_cast<size_t>(status.st_size), descriptor)
                    : nullptr;
            if (!response && descriptor >= 0) close(descriptor);
            return response;
        }

        static size_t Unescape(void* /*unused*/, MHD_Connection* /*connection*/, char* text) {
            const std::optional<std::string> decoded = PercentDecode(text);
            const size_t size = decoded ? decoded->size() : 0;
            if (decoded) std::memcpy(text, decoded->data(), size);
            text[size] = '\0';
            return size;
        }

        Http& m_Http;
        MHD_Daemon* const m_Daemon;
        // The connection that is being handed to the daemon, and whether the daemon has taken it up.
        Admission::Visit* m_Arriving = nullptr;
        bool m_ArrivingStarted = false;
        std::thread m_Thread;
    };

    PrivateSocket m_Socket;
    const engine::FileDescriptor m_Stop{eventfd(0, EFD_CLOEXEC)};
    Admission m_Admission;
    const AdmissionLimits m_Limits;
    Handler m_Handler;
    std::vector<std::unique_ptr<Thread>> m_Threads;
};

LocalServer::LocalServer(const std::vector<std::filesystem::path>& socketFolders, const HostSettings::WebServer& limits)
    : m_Http(std::make_unique<Http>(socketFolders, LimitsOf(limits))) {
    if (!m_Http->IsListening()) {
        engine::log::Warning("The local web server has no socket; the dictionary and downloads are unavailable");
        m_Http.reset();
        return;
    }
    m_Address = kOrigin;
    m_SocketPath = m_Http->SocketPath();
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
        // Closing the socket turns clients away at once, where they would otherwise wait for an answer.
        engine::log::Warning("The local web server cannot start: {}; the dictionary and downloads are unavailable",
                             error.what());
        m_Http.reset();
    }
}

}  // namespace host

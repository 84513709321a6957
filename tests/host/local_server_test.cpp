#include "host/web/local_server.h"

#include <array>
#include <atomic>
#include <iostream>
#include <latch>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "engine/storage/files.h"
#include "host/raw_client.h"
#include "host/web/admission.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

constexpr size_t kLargeBody = 8 * 1024 * 1024;
// Well beyond what a busy machine needs to close a connection after a limit.
constexpr auto kLeeway = 2s;

Reply Echo(std::string_view path) {
    return {Reply::kOk, "text/plain", std::string(path)};
}

std::string LargeBody() {
    std::string body(kLargeBody, 0);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
    return body;
}

// Tells each path back, and has a large body in memory and in a file.
class Server {
public:
    explicit Server(HostSettings::WebServer limits = {}, LocalServer::Handler handler = {})
        : m_Server({Folder()}, limits) {
        const std::filesystem::path file = m_Folder / "large.zip";
        EXPECT_TRUE(engine::WriteFileAtomically(file, LargeBody()));
        if (!handler) {
            handler = [file](std::string_view path) -> Reply {
                if (path == "/large") return {Reply::kOk, "application/zip", LargeBody()};
                if (path == "/large-file") return Reply::File(file, "application/zip");
                return {Reply::kOk, "text/plain", std::string(path)};
            };
        }
        m_Server.Start(std::move(handler));
    }

    const std::filesystem::path& Socket() const { return m_Server.SocketPath(); }

private:
    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

    support::TempFolder m_Folder;
    LocalServer m_Server;
};

TEST(LocalServer, KeepsTheConnectionUnlessTheClientEndsIt) {
    const support::TempFolder folder;
    LocalServer server({folder.Path()}, {});
    RawClient early(server.SocketPath());
    early.Say(GetRequest("/early"));
    server.Start([](std::string_view path) { return Reply{Reply::kOk, "text/plain", std::string(path)}; });
    EXPECT_EQ(early.Hear().body, "/early");

    struct Case {
        std::string_view request;
        bool keepAlive;
    };
    for (const auto& [request, keepAlive] :
         {Case{"GET /a HTTP/1.1\r\nHost: here\r\n\r\n", true},
          {"GET /a HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\n\r\n", true},
          {"GET /a HTTP/1.1\r\nHost: here\r\nConnection: Close\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\nconnection: keep-alive\r\n\r\n", true},
          {"POST /a HTTP/1.1\r\nHost: here\r\nContent-Length: 4\r\n\r\nbody", false},
          {"DELETE /a HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\n\r\n", false}}) {
        RawClient client(server.SocketPath());
        // Both at once, as a client that pipelines would send them.
        client.Say(std::string(request) + GetRequest("/b"));
        const Response first = client.Hear();
        EXPECT_EQ(first.status, request.starts_with("GET") ? 200 : 404) << request;
        EXPECT_EQ(first.body, request.starts_with("GET") ? "/a" : "") << request;
        if (keepAlive) {
            EXPECT_EQ(client.Hear().body, "/b") << request;
            client.Say(GetRequest("/c"));
            EXPECT_EQ(client.Hear().body, "/c") << request;
        } else {
            EXPECT_TRUE(client.IsHungUp()) << request;
        }
    }
}

TEST(LocalServer, SendsALargeBodyWholeFromMemoryAndFromItsFileAndItsSizeAloneForAHead) {
    Server server;
    const std::string body = LargeBody();
    for (const char* path : {"/large", "/large-file"}) {
        RawClient client(server.Socket());
        client.Say(fmt::format("HEAD {} HTTP/1.1\r\nHost: here\r\n\r\n", path) + GetRequest(path));
        const Response head = client.Hear(false);
        EXPECT_EQ(head.status, 200) << path;
        EXPECT_THAT(head.head, HasSubstr(fmt::format("Content-Length: {}\r\n", kLargeBody))) << path;
        EXPECT_THAT(head.head, HasSubstr("Content-Type: application/zip\r\n")) << path;
        // To a slow reader.
        std::this_thread::sleep_for(200ms);
        const Response whole = client.Hear();
        EXPECT_EQ(whole.body.size(), kLargeBody) << path;
        EXPECT_TRUE(whole.body == body) << path;
    }
}

// A FIFO would otherwise hold up a thread until something wrote into it, and the server could not end.
TEST(LocalServer, AnswersAFileThatIsGoneOrIsNoRegularFileAsNotThere) {
    const support::TempFolder folder;
    const std::filesystem::path fifo = folder / "fifo.zip";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Server server({},
                  [&folder](std::string_view path) { return Reply::File(folder / path.substr(1), "application/zip"); });
    RawClient client(server.Socket(), 3s);
    client.Say(GetRequest("/gone.zip") + GetRequest("/fifo.zip") + GetRequest("/fifo.zip"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Hear().status, 404) << i;
    // Lets a thread that waits go, so that the server can end.
    const engine::FileDescriptor writer(open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
}

TEST(LocalServer, HandsOverTheDecodedPathWithoutItsQuery) {
    Server server;
    RawClient client(server.Socket());
    for (const auto& [target, path] :
         {std::pair{"/v4/word.json/cat/definitions?limit=200&api_key=", "/v4/word.json/cat/definitions"},
          {"/two%20words/%2e%2E%2fup", "/two words/../up"},
          {"/caf%C3%A9+cr%c3%A8me", "/café+crème"},
          {"/?", "/"}}) {
        client.Say(GetRequest(target));
        EXPECT_EQ(client.Hear().body, path) << target;
    }
}

// A status of 0 is a connection closed without an answer. The library tells some faults of framing apart from others,
// and goes on after them; the server itself hangs up after a target that it refuses, and after a GET or a HEAD with a
// body, which it does not read.
TEST(LocalServer, RefusesARequestThatBreaksTheRules) {
    Server server;
    const std::string longHeader = "Cookie: " + std::string(32 * 1024, 'x') + "\r\n";
    std::string manyParameters = "p=0";
    for (int i = 1; i < 500; ++i) manyParameters += fmt::format("&p={}", i);
    struct Case {
        std::string request;
        int status;
        bool hangsUp = true;
    };
    for (const auto& [request, status, hangsUp] :
         {Case{GetRequest("/pages/privacy.html%00.css"), 400},
          {GetRequest("/50%"), 400},
          {GetRequest("/%4g"), 400},
          {GetRequest("levels/1000.zip"), 400},
          {GetRequest("http://here/levels/1000.zip"), 400},
          {GetRequest("/a", "Content-Length: 4\r\n") + "body", 400},
          {GetRequest("/a", "Transfer-Encoding: chunked\r\n") + "4\r\nbody\r\n0\r\n\r\n", 400},
          {GetRequest("/a", "Transfer-Encoding: chunked\r\n") + "0", 400},
          {"HEAD /a HTTP/1.1\r\nHost: here\r\nContent-Length: 1\r\n\r\nx", 400},
          // Only the first of two lengths would otherwise be read, and the body taken for another request.
          {GetRequest("/a", "Content-Length: 0\r\nContent-Length: 12\r\n") + "GET /b HTTP/", 400},
          {"HEAD /a HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\nContent-Length: 0\r\n\r\n", 400},
          {"GET /a b HTTP/1.1\r\nHost: here\r\n\r\n", 0},
          {"GET /a HTTP/2.0\r\nHost: here\r\n\r\n", 505},
          {"GET /a\r\n\r\n", 400},
          {GetRequest("/a", " more: x\r\n"), 400, false},
          // The space would hide the length, and the body be taken for another request.
          {GetRequest("/a", "Content-Length : 14\r\n") + "GET /b HTTP/1.", 400},
          {GetRequest("/a", "Host\t: there\r\n"), 400},
          {GetRequest("/a?" + manyParameters), 414},
          {GetRequest("/a", "Content-Length: -1\r\n"), 400, false},
          {GetRequest("/a", longHeader), 431}}) {
        RawClient client(server.Socket());
        client.Say(request + GetRequest("/after"));
        const Response response = client.Hear();
        EXPECT_EQ(response.status, status) << request.substr(0, 60);
        if (hangsUp) {
            EXPECT_TRUE(client.IsHungUp()) << request.substr(0, 60);
        }
    }
}

// Otherwise a client that connects and says nothing, or says it a byte at a time, each in good time, could keep a
// place to itself for good. A request has the idle time to arrive whole, from when the connection opens or its last
// answer has been sent.
TEST(LocalServer, GivesARequestTheIdleTimeToArriveHoweverItTrickles) {
    static constexpr auto kIdle = 1s;
    Server server({.idleSeconds = 1, .connectionSeconds = 60});
    struct Case {
        const char* name;
        std::string answered;
        std::string trickled;
    };
    const Case cases[] = {{"silent", "", ""},
                          {"half a head", "", "GET /half"},
                          {"a trickled head", "", GetRequest("/a")},
                          {"trickled headers", "", "GET /a HTTP/1.1\r\n" + std::string(100, 'X')},
                          {"after an answer", GetRequest("/a"), "GET /b HTTP/1.1\r\n" + std::string(100, 'X')}};
    std::vector<std::jthread> clients;
    for (const Case& trickler : cases) {
        clients.emplace_back([&server, &trickler] {
            RawClient client(server.Socket());
            if (!trickler.answered.empty()) {
                client.Say(trickler.answered);
                EXPECT_EQ(client.Hear().status, 200) << trickler.name;
            }
            const auto begin = Clock::now();
            for (const char c : trickler.trickled) {
                if (!client.Say({&c, 1})) break;
                std::this_thread::sleep_for(50ms);
            }
            EXPECT_TRUE(client.IsHungUp()) << trickler.name;
            EXPECT_GT(Clock::now() - begin, kIdle - 100ms) << trickler.name;
            EXPECT_LT(Clock::now() - begin, kIdle + kLeeway) << trickler.name;
        });
    }
    RawClient newcomer(server.Socket());
    newcomer.Say(GetRequest("/a"));
    EXPECT_EQ(newcomer.Hear().body, "/a");
}

// However it keeps busy. Its answers say that it will close once half its lifetime has passed, so that no answer that
// was begun in good time has to be cut short.
TEST(LocalServer, ClosesAConnectionAtTheEndOfItsLifetimeWhateverItIsDoing) {
    static constexpr auto kLifetime = 3s;
    Server server({.idleSeconds = 1, .connectionSeconds = 3});
    std::jthread slowReader([&server] {
        RawClient client(server.Socket());
        const auto begin = Clock::now();
        client.Say(GetRequest("/large-file"));
        size_t received = 0;
        for (size_t read = 1; read > 0; received += read) {
            std::this_thread::sleep_for(100ms);
            read = client.Drop(64 * 1024);
        }
        EXPECT_LT(received, kLargeBody);
        EXPECT_GT(Clock::now() - begin, kLifetime - 100ms);
        EXPECT_LT(Clock::now() - begin, kLifetime + kLeeway);
    });

    RawClient asking(server.Socket());
    const auto begin = Clock::now();
    Response answer;
    do {
        std::this_thread::sleep_for(200ms);
        asking.Say(GetRequest("/a"));
        answer = asking.Hear();
    } while (answer.status == 200 && answer.head.find("Connection: close") == std::string::npos);
    EXPECT_EQ(answer.status, 200);
    EXPECT_GT(Clock::now() - begin, kLifetime / 2 - 100ms);
    EXPECT_LT(Clock::now() - begin, kLifetime);
    EXPECT_TRUE(asking.IsHungUp());
}

TEST(LocalServer, EndsAtOnceWhateverItsClientsAreDoing) {
    std::vector<std::unique_ptr<RawClient>> clients;
    const auto begin = Clock::now();
    {
        Server server;
        for (int i = 0; i < 10; ++i) clients.push_back(std::make_unique<RawClient>(server.Socket()));
        clients[0]->Say(GetRequest("/a"));
        EXPECT_EQ(clients[0]->Hear().body, "/a");
        clients[1]->Say("GET /half");
        clients[2]->Say(GetRequest("/large"));
        clients[3]->Say(GetRequest("/large-file"));
    }
    // Well within the time that the server gives a silent client.
    EXPECT_LT(Clock::now() - begin, 3s);
    for (const auto& client : clients) {
        while (!client->Hear().head.empty()) {
        }
        EXPECT_TRUE(client->IsHungUp());
    }
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

bool IsAnswered(const std::filesystem::path& socket) {
    RawClient client(socket, 5s);
    client.Say(GetRequest("/a"));
    return client.Hear().body == "/a";
}

// A socket that is bound and does not listen yet, as when a game is making it, or no longer, as when the run that
// made it was killed.
std::unique_ptr<engine::FileDescriptor> Bind(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    auto socket = std::make_unique<engine::FileDescriptor>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(bind(socket->Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    return socket;
}

// A socket that listens until it is closed, and is left behind then, as a run that was killed leaves its own.
std::unique_ptr<engine::FileDescriptor> Listen(const std::filesystem::path& path) {
    auto socket = Bind(path);
    EXPECT_EQ(listen(socket->Get(), 1), 0) << path;
    return socket;
}

// Whether a socket is there and takes a connection.
bool IsListening(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const engine::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return !path.empty() && connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

size_t CountIn(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator(folder)));
}

// Ends the process once it has made a server, without ending the server, as if it were killed: the socket and its
// folder are left behind. It fails when it could make none.
[[noreturn]] void MakeAServerAndDie(const std::filesystem::path& folder) {
    const LocalServer killed({folder}, {});
    _exit(killed.SocketPath().empty() ? 1 : 0);
}

// The status of a process that does that, or of the function given.
template <class Run>
int ExitOf(Run run) {
    const pid_t child = fork();
    if (child == 0) run();
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int AnEndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(LocalServer, ListensOnlyInAFolderThatIsThisUsersAlone) {
    const support::TempFolder root;
    const std::filesystem::path made = root / "not/yet/made";
    {
        const LocalServer server({made}, {});
        EXPECT_EQ(server.SocketPath().parent_path(), made);
        EXPECT_EQ(ModeOf(made), 0700u);
        EXPECT_EQ(ModeOf(server.SocketPath()) & 077, 0u);
        EXPECT_EQ(server.Address(), LocalServer::kOrigin);
    }
    EXPECT_TRUE(std::filesystem::is_empty(made)) << "the socket was left behind";

    std::filesystem::permissions(made, std::filesystem::perms::all);
    // What a socket's name tells of its process is no guide: a game in another PID namespace has numbers of its own.
    const std::filesystem::path leftOver = made / fmt::format("web-{}-1234abcd.socket", AnEndedProcess());
    const std::filesystem::path leftOverOfTheFirst = made / "web-1-1234abcd.socket";
    const std::filesystem::path listening = made / fmt::format("web-{}-5678abcd.socket", AnEndedProcess());
    Listen(leftOver);
    Listen(leftOverOfTheFirst);
    const auto stillListening = Listen(listening);
    {
        LocalServer server({made}, {});
        server.Start(Echo);
        EXPECT_EQ(ModeOf(made), 0700u) << "a folder that others could open was left open";
        EXPECT_FALSE(std::filesystem::exists(leftOver));
        EXPECT_FALSE(std::filesystem::exists(leftOverOfTheFirst));
        EXPECT_TRUE(std::filesystem::exists(listening)) << "a socket that was listening was removed";
        EXPECT_TRUE(IsAnswered(server.SocketPath()));
        // Another game's socket in the same folder stays.
        LocalServer other({made}, {});
        EXPECT_NE(other.SocketPath(), server.SocketPath());
        EXPECT_TRUE(IsAnswered(server.SocketPath()));
    }

    // Beyond the length of a socket's address: a folder of its own among the temporary files.
    const std::filesystem::path deep = root / std::string(60, 'd') / std::string(60, 'e');
    std::filesystem::path temporary;
    {
        LocalServer server({deep}, {});
        server.Start(Echo);
        temporary = server.SocketPath().parent_path();
        EXPECT_EQ(ModeOf(temporary), 0700u);
        EXPECT_TRUE(IsAnswered(server.SocketPath()));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    std::filesystem::create_directory_symlink(made, root / "link");
    ASSERT_TRUE(engine::WriteFileAtomically(root / "file", ""));
    // Then among the temporary files.
    for (const std::filesystem::path& refused : {root / "link", root / "file"}) {
        LocalServer server({refused}, {});
        server.Start(Echo);
        EXPECT_EQ(server.SocketPath().parent_path().parent_path(), std::filesystem::temp_directory_path()) << refused;
        EXPECT_TRUE(IsAnswered(server.SocketPath())) << refused;
    }
}

// Where the data folder's path is too long for a socket's address.
TEST(LocalServer, RemovesTheTemporaryFoldersOfKilledRunsAndKeepsThoseOfLiveOnes) {
    const support::TempFolder temporary, data;
    const support::ScopedVariable variable("TMPDIR", temporary.Path());
    const std::filesystem::path deep = data / std::string(60, 'd') / std::string(60, 'e');
    const LocalServer running({deep}, {});
    for (int i = 0; i < 3; ++i) ASSERT_EQ(ExitOf([&deep] { MakeAServerAndDie(deep); }), 0);
    const LocalServer next({deep}, {});
    EXPECT_EQ(CountIn(temporary.Path()), 2u);
    EXPECT_TRUE(std::filesystem::exists(running.SocketPath()));
}

// A game in a container or a sandbox that shares the folder: the process numbers of one mean nothing to the other.
TEST(LocalServer, KeepsTheSocketOfALiveGameInAnotherPidNamespaceAndRemovesOneLeftThere) {
    static constexpr int kNoNamespace = 77;
    const support::TempFolder folder;
    LocalServer server({folder.Path()}, {});
    server.Start(Echo);
    const int status = ExitOf([&folder] {
        if (unshare(CLONE_NEWPID) != 0) _exit(kNoNamespace);
        // The namespace's first process, as a game in a container is: its socket bears the number 1.
        _exit(ExitOf([&folder] {
            if (getpid() != 1) _exit(1);
            MakeAServerAndDie(folder.Path());
        }));
    });
    if (status == kNoNamespace) GTEST_SKIP() << "this process may not make a PID namespace (unshare)";
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(IsAnswered(server.SocketPath())) << "the game in the other namespace removed the socket";
    EXPECT_EQ(CountIn(folder.Path()), 2u);
    const LocalServer next({folder.Path()}, {});
    EXPECT_EQ(CountIn(folder.Path()), 2u) << "what the other game left was not removed";
    EXPECT_TRUE(IsAnswered(server.SocketPath()));
}

// A game holds the lock of the folder from before it binds its socket until it listens, when it refuses a connection
// as a left-over does. Another game that starts meanwhile, in the same folder or in one of its own among the
// temporary files, keeps it.
TEST(LocalServer, KeepsTheSocketThatAnotherGameIsMaking) {
    const support::TempFolder temporary, data;
    const support::ScopedVariable variable("TMPDIR", temporary.Path());
    const std::filesystem::path another = temporary / "lexivo-web-abcdef";
    std::filesystem::create_directory(another);
    const std::filesystem::path deep = data / std::string(60, 'd') / std::string(60, 'e');
    for (const auto& [folder, makingIn] : {std::pair{data.Path(), data.Path()}, {deep, another}}) {
        const engine::FileDescriptor lock(open(makingIn.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(flock(lock.Get(), LOCK_EX), 0);
        const std::filesystem::path path = makingIn / "web-1-1234abcd.socket";
        const auto making = Bind(path);
        std::jthread starting([&folder] { const LocalServer next({folder}, {}); });
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(listen(making->Get(), 1), 0);
        EXPECT_EQ(flock(lock.Get(), LOCK_UN), 0);
        starting.join();
        EXPECT_TRUE(IsListening(path)) << folder;
    }
}

// A handler that holds every request for "/busy" until it is let go, at the latest as it ends.
class Holding {
public:
    Reply operator()(std::string_view path) {
        if (path == "/busy") {
            ++m_Held;
            m_Gate.wait();
        }
        return {Reply::kOk, "text/plain", std::string(path)};
    }
    size_t Held() const { return m_Held; }
    void LetGo() {
        if (!m_LetGo.exchange(true)) m_Gate.count_down();
    }

private:
    std::atomic<size_t> m_Held = 0;
    std::atomic<bool> m_LetGo = false;
    std::latch m_Gate{1};
};

TEST(LocalServer, MakesRoomForANewcomerAndLetsItWaitWhileEveryPlaceIsBusy) {
    Holding holding;
    Server server({.connections = 2}, std::ref(holding));
    const std::unique_ptr<Holding, decltype([](Holding* held) { held->LetGo(); })> letGoBeforeTheServerEnds(&holding);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<RawClient>(server.Socket()));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsAnswered(server.Socket()));

    // A thread that is busy with one of them makes no one else wait for room.
    std::vector<std::unique_ptr<RawClient>> busy;
    for (int i = 0; i < 2; ++i) {
        const auto sent = Clock::now();
        busy.push_back(std::make_unique<RawClient>(server.Socket()));
        busy.back()->Say(GetRequest("/busy"));
        ASSERT_TRUE(support::WaitUntil([&] { return holding.Held() == busy.size(); }));
        EXPECT_LT(Clock::now() - sent, 1s);
    }
    RawClient waiting(server.Socket(), 500ms);
    waiting.Say(GetRequest("/a"));
    EXPECT_EQ(waiting.Hear().status, 0) << "a connection that was busy was closed to make room";
    holding.LetGo();
    for (const auto& client : busy) EXPECT_EQ(client->Hear().body, "/busy");
    RawClient patient(server.Socket(), 5s);
    patient.Say(GetRequest("/a"));
    EXPECT_EQ(patient.Hear().body, "/a");
}

// A client such as the game sends its request as soon as it has connected, and may be taken in among many others.
TEST(LocalServer, ClosesNoNewcomerToMakeRoomBeforeReadingWhatItSentAtOnce) {
    Server server({.connections = 2});
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 40; ++i) {
        clients.push_back(std::make_unique<RawClient>(server.Socket()));
        clients.back()->Say(GetRequest("/a"));
    }
    for (const auto& client : clients) EXPECT_EQ(client->Hear().body, "/a");
}

// Once every place is taken, what makes room is a connection that has nothing for its thread to do: not one that has
// just been answered, and may ask again at once, nor one whose answer is under way, nor one whose request waits whole
// at its socket for a thread that is busy, however long it has been idle.
TEST(LocalServer, ClosesToMakeRoomOnlyAConnectionThatHasNothingForItsThread) {
    Admission admission({.places = 1, .idle = 60s, .lifetime = 60s, .requests = 100});
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    const engine::FileDescriptor server(ends[0]), client(ends[1]);
    Admission::Visit* visit = admission.LetIn([&server] { return server.Get(); });
    ASSERT_NE(visit, nullptr);
    admission.Started(visit);
    static constexpr auto kQuiet = 300ms;
    std::this_thread::sleep_for(kQuiet);
    EXPECT_TRUE(admission.HasRoom()) << "an idle connection made no room";
    admission.BeginAnswer(visit);
    std::this_thread::sleep_for(kQuiet);
    EXPECT_FALSE(admission.HasRoom()) << "while it is answered";
    admission.EndAnswer(visit);
    EXPECT_FALSE(admission.HasRoom()) << "as it has just been answered";
    std::this_thread::sleep_for(kQuiet);
    ASSERT_EQ(write(client.Get(), "GET / HTTP/1.1\r\n\r\n", 18), 18);
    EXPECT_FALSE(admission.HasRoom()) << "with its request waiting to be read";
    admission.Closed(visit);
    EXPECT_TRUE(admission.HasRoom());
}

// As the game does when the player cancels a download.
TEST(LocalServer, FreesThePlaceOfAnAnswerThatItsClientLeftAtOnce) {
    Server server({.connections = 2, .idleSeconds = 30});
    std::vector<std::unique_ptr<RawClient>> downloading;
    for (int i = 0; i < 2; ++i) {
        downloading.push_back(std::make_unique<RawClient>(server.Socket()));
        downloading.back()->Say(GetRequest("/large-file"));
        EXPECT_EQ(downloading.back()->Hear(false).status, 200);
    }
    RawClient newcomer(server.Socket(), 10s);
    newcomer.Say(GetRequest("/a"));
    Clock::time_point answered;
    std::jthread hearing([&newcomer, &answered] {
        EXPECT_EQ(newcomer.Hear().body, "/a");
        answered = Clock::now();
    });
    std::this_thread::sleep_for(500ms);
    const auto cancelled = Clock::now();
    downloading.front().reset();
    hearing.join();
    EXPECT_GT(answered, cancelled) << "a download under way was closed to make room";
    EXPECT_LT(answered - cancelled, 1s);
}

TEST(LocalServer, EndsAConnectionWithItsLastRequest) {
    Server server({.requestsPerConnection = 3});
    RawClient client(server.Socket());
    client.Say(GetRequest("/1") + GetRequest("/2") + GetRequest("/3") + GetRequest("/4"));
    for (const char* path : {"/1", "/2", "/3"}) EXPECT_EQ(client.Hear().body, path);
    EXPECT_TRUE(client.IsHungUp());
}

// Programs of the player's own that ask as fast as they are answered, more of them than there are places: a request
// that has been sent whole is answered, though a newcomer may wait at the socket for a place.
TEST(LocalServer, AnswersEveryRequestThatArrivedWholeWhenEveryPlaceIsTaken) {
    static constexpr auto kAsking = 1500ms;
    Server server;
    struct Case {
        int clients;
        bool keepAlive;
    };
    for (const auto& [clients, keepAlive] : {Case{8, false}, {16, true}, {32, true}}) {
        std::atomic<size_t> answered = 0, unanswered = 0;
        const auto end = Clock::now() + kAsking;
        {
            std::vector<std::jthread> asking;
            for (int i = 0; i < clients; ++i) {
                asking.emplace_back([&, keepAlive] {
                    while (Clock::now() < end) {
                        RawClient client(server.Socket(), 10s);
                        bool open = true;
                        // A request that could not be sent had found the connection closed, as it may be after an
                        // answer: the client connects again.
                        while (open && client.Say(GetRequest("/a"))) {
                            const Response response = client.Hear();
                            ++(response.status == 200 ? answered : unanswered);
                            open = keepAlive && response.status == 200 && Clock::now() < end &&
                                   response.head.find("Connection: close") == std::string::npos;
                        }
                    }
                });
            }
        }
        const std::string load = fmt::format("{} clients, {}", clients, keepAlive ? "keep-alive" : "a connection each");
        std::cout << fmt::format("{}: {} answered, {} closed without an answer, {:.0f}/s\n", load, answered.load(),
                                 unanswered.load(), static_cast<double>(answered) / (kAsking / 1.0s));
        EXPECT_EQ(unanswered, 0u) << load;
        EXPECT_GT(answered, static_cast<size_t>(clients)) << load;
    }
}

}  // namespace
}  // namespace host

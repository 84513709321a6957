#include <set>

#include <arpa/inet.h>

#include "crossword/puzzle.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"
#include "host/host_test.h"
#include "host/raw_client.h"
#include "support/host_steps.h"

namespace host {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

class HostWeb : public HostTest {
protected:
    engine::HttpResponse Get(const std::string& path) { return Fetch(m_DesktopHost->ServerAddress() + path); }
    engine::HttpResponse Define(const std::string& word) {
        return Get("/v4/word.json/" + word + "/definitions?limit=200&api_key=");
    }
    std::string Say(const std::string& word) {
        return Fetch(json::parse(Get("/v4/word.json/" + word + "/audio?limit=50").body).at(0).at("fileUrl")).body;
    }
    json Packs() {
        Send(MSG_REQUEST_LEVEL_RES_CONFIG);
        return HeardJson("LevelManager", MSG_RESULT_LEVEL_RES_CONFIG).at("content");
    }
};

std::set<std::string> AllSlotWords() {
    const std::filesystem::path source = LEXIVO_SOURCE_DIR;
    std::vector sheets{source / "assets/Excel2Json/levels_Sheet1.json"};
    for (const auto& pack : std::filesystem::directory_iterator(source / "content/bundles/levels"))
        sheets.push_back(pack.path() / "Levels_Sheet.json");
    for (const auto& set : std::filesystem::directory_iterator(source / "content/tournament")) sheets.push_back(set);

    std::set<std::string> words;
    for (const std::filesystem::path& file : sheets) {
        const json sheet = json::parse(engine::ReadFile(file).value());
        for (const json& row : sheet.at("excel")) {
            const auto puzzle = lexivo::Puzzle::Read(lexivo::Json::parse(row.at("config").get<std::string>()));
            for (const lexivo::WordItem& slot : puzzle.slots) words.insert(slot.mWord);
        }
    }
    return words;
}

TEST_F(HostWeb, DefinesEverySlotWordOfEveryLevel) {
    StartHost();
    const std::set<std::string> words = AllSlotWords();
    ASSERT_GT(words.size(), 1000u);
    for (const std::string& word : words) EXPECT_THAT(Define(word).body, HasSubstr("partOfSpeech")) << word;

    const json geese = json::parse(Define("geese").body).at(0);
    EXPECT_EQ(geese["partOfSpeech"], "noun");
    EXPECT_THAT(geese["text"].get<std::string>(), HasSubstr("goose: web-footed"));
    EXPECT_THAT(geese["attributionText"].get<std::string>(), HasSubstr("Princeton"));
    EXPECT_EQ(Define("zzzq").body, "[]");
}

TEST_F(HostWeb, PronouncesWordsAlsoAfterARestart) {
    StartHost();
    const std::string cat = Say("cat");
    StartHost();
    const std::string longer = Say("terrace");
    EXPECT_TRUE(engine::AudioClip::IsPlayable(cat) && engine::AudioClip::IsPlayable(longer));
    EXPECT_GT(longer.size(), cat.size());
}

TEST_F(HostWeb, TellsTheEnginesTime) {
    StartHost();
    m_Clock.SkipWall(1e6);
    EXPECT_EQ(json::parse(Get("/adv_time/time/getSysTime?cid=251").body)["currentTime"], m_Clock.WallMillis());
}

TEST_F(HostWeb, ServesItsPacksAndPagesAndNothingElse) {
    StartHost();
    EXPECT_THAT(m_DesktopHost->ServerAddress(), testing::StartsWith("http://127.0.0.1:"));
    std::vector<std::string> names;
    for (const json& pack : Packs()) {
        names.push_back(pack["name"]);
        EXPECT_EQ(Fetch(pack["url"]).body,
                  engine::ReadFile(m_HostOptions.contentFolder / "levels" / (names.back() + ".zip")));
    }
    EXPECT_THAT(names, testing::ElementsAre("1000", "1001", "1100", "1101"));
    for (const std::string& page :
         {m_DesktopHost->PrivacyPage(), m_DesktopHost->TermsPage(), m_DesktopHost->AboutPage(),
          m_DesktopHost->ServerAddress() + "/quenby/lexivo_statement.html"})
        EXPECT_THAT(Fetch(page).body, HasSubstr("<h1>")) << page;

    for (const char* path : {"/", "/levels/", "/levels/9999.zip", "/tournament/set_01.json",
                             "/pages/..%2flevels%2f1000.zip", "/levels/..%2f..%2fcontent%2flevels%2f1000.zip",
                             "/v4/word.json/", "/v4/word.json/two%20words/sound.mp3", "/v4/word.json/cat/other"})
        EXPECT_EQ(Get(path).status, 404) << path;
    // A NUL could cut the name short where it is used as a C string; such a path never reaches the pages.
    EXPECT_EQ(Get("/pages/privacy.html%00.css").status, 400);
}

// Through the port that other programs reach, with requests that no library has tidied up on the way.
TEST_F(HostWeb, LeadsNoPathOutOfTheContentFolder) {
    StartHost();
    RawClient client(OriginOf(m_DesktopHost->PrivacyPage()));
    for (const char* target : {"/pages/../levels/1000.zip", "/pages/%2e%2e/levels/1000.zip",
                               "/pages/%2E%2E%2Flevels%2F1000.zip", "/pages/..%5clevels%5c1000.zip",
                               "/levels/..\\levels\\1000.zip", "//pages/privacy.html", "/pages/privacy.html/"}) {
        client.Say(GetRequest(target));
        EXPECT_EQ(client.Hear().status, 404) << target;
    }
    client.Say(GetRequest("/pages/privacy.html%00.css"));
    EXPECT_EQ(client.Hear().status, 400);
}

TEST_F(HostWeb, FollowsASymbolicLinkOnlyWhereItStaysInTheContentFolder) {
    const std::filesystem::path content = m_Folder / "content";
    std::filesystem::create_directories(content / "pages");
    std::filesystem::create_directories(m_Folder / "elsewhere");
    for (const auto& file : {content / "pages/page.html", m_Folder / "secret.html", m_Folder / "elsewhere/1000.zip"})
        ASSERT_TRUE(engine::WriteFileAtomically(file, "<h1>"));
    std::filesystem::create_symlink("page.html", content / "pages/inside.html");
    std::filesystem::create_symlink(m_Folder / "secret.html", content / "pages/outside.html");
    std::filesystem::create_symlink("../../secret.html", content / "pages/up.html");
    std::filesystem::create_directory_symlink(m_Folder / "elsewhere", content / "levels");
    m_HostOptions.contentFolder = content;
    StartHost();
    for (const auto& [path, status] : {std::pair{"/pages/page.html", 200},
                                       {"/pages/inside.html", 200},
                                       {"/pages/outside.html", 404},
                                       {"/pages/up.html", 404},
                                       {"/levels/1000.zip", 404}})
        EXPECT_EQ(Get(path).status, status) << path;
}

TEST_F(HostWeb, BundlesComeFromTheContentAddressWhenOneIsGiven) {
    m_HostOptions.contentAddress = "https://example.org/lexivo";
    StartHost();
    EXPECT_EQ(Packs().at(0)["url"], "https://example.org/lexivo/levels/1000.zip");
}

TEST_F(HostWeb, AMissingWordNetCostsOnlyTheDefinitions) {
    m_HostOptions.settings.wordNetFolder = m_Folder / "nowhere";
    StartHost();
    EXPECT_EQ(Define("cat").status, 503);
    EXPECT_TRUE(engine::AudioClip::IsPlayable(Say("cat")));
}

TEST_F(HostWeb, WithoutAServerNothingIsOfferedForDownloadAndTheRestGoesOn) {
    m_HostOptions.interfaceAddress = "192.0.2.1";  // reserved for documentation, so no machine has it
    SetTime(support::kFestivalWeekend);
    StartHost();
    EXPECT_EQ(m_DesktopHost->PrivacyPage(), "");
    EXPECT_THAT(Packs(), IsEmpty());
    Send(MSG_REQUEST_EVENT_INFO);
    EXPECT_EQ(HeardJson("WeekendEventManager", MSG_RESULT_EVENT_INFO).at(0)["name"], "DevIdeduRav");
    Send(MSG_REQUEST_EVENT_LEVELS);
    EXPECT_THAT(HeardJson("WeekendEventManager", MSG_RESULT_EVENT_LEVELS)["excel"], testing::Not(IsEmpty()));
}

// A server that waited would end up answering this client that its request was bad.
TEST_F(HostWeb, EndingHangsUpOnAClientThatIsStillTalking) {
    StartHost();
    const std::string address = m_DesktopHost->ServerAddress();
    const engine::FileDescriptor client(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    const std::string_view halfARequest = "GET / HTTP/1.1\r\n";
    ASSERT_GT(write(client.Get(), halfARequest.data(), halfARequest.size()), 0);
    ASSERT_EQ(Get("/").status, 404);

    RestartWithoutHost();
    m_DesktopHost.reset();
    char answer = 0;
    EXPECT_LE(read(client.Get(), &answer, 1), 0);
    EXPECT_EQ(Fetch(address).status, -1);
}

}  // namespace
}  // namespace host

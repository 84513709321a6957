/*
 * Checks the host's local web server and what stays usable without it: definitions, spoken words,
 * the time, level packs and pages for the browser. Requests go through Fetch to ServerAddress, or
 * through RawClient straight to the socket where the bytes have to arrive as written. Options and
 * environment variables are set before StartHost, which acts on them. To end the server, tests
 * first call RestartWithoutHost and then reset m_DesktopHost.
 */
#include <set>

#include "crossword/puzzle.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/files.h"
#include "host/host_test.h"
#include "host/raw_client.h"
#include "host/web/local_server.h"
#include "support/host_steps.h"
#include "support/scoped_variable.h"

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
    // Takes two requests: the first lists the recordings of the word, the second fetches the file
    // that the first entry names.
    std::string Say(const std::string& word) {
        return Fetch(json::parse(Get("/v4/word.json/" + word + "/audio?limit=50").body).at(0).at("fileUrl")).body;
    }
    // The packs are asked for by message and not over the web, so this also works when no server
    // is running.
    json Packs() {
        Send(MSG_REQUEST_LEVEL_RES_CONFIG);
        return HeardJson("LevelManager", MSG_RESULT_LEVEL_RES_CONFIG).at("content");
    }
};

// Collects the words from the built-in levels, every level bundle and every tournament set. A new
// level anywhere among these is therefore tested for definitions without a change here.
std::set<std::string> AllSlotWords() {
    const std::filesystem::path source = LEXIVO_SOURCE_DIR;
    std::vector sheets{source / "assets/Excel2Json/levels_Sheet1.json"};
    for (const auto& pack : std::filesystem::directory_iterator(source / "content/bundles/levels"))
        sheets.push_back(pack.path() / "Levels_Sheet.json");
    for (const auto& set : std::filesystem::directory_iterator(source / "content/tournament")) sheets.push_back(set);

    std::set<std::string> words;
    for (const std::filesystem::path& file : sheets) {
        // An unreadable sheet makes value() throw, so its words cannot go missing unnoticed.
        const json sheet = json::parse(engine::ReadFile(file).value());
        for (const json& row : sheet.at("excel")) {
            // The puzzle is JSON within JSON: the row holds it as text, which has to be parsed a
            // second time.
            const auto puzzle = lexivo::Puzzle::Read(lexivo::Json::parse(row.at("config").get<std::string>()));
            for (const lexivo::WordItem& slot : puzzle.slots) words.insert(slot.mWord);
        }
    }
    return words;
}

TEST_F(HostWeb, DefinesEverySlotWordOfEveryLevel) {
    StartHost();
    const std::set<std::string> words = AllSlotWords();
    // Without this check the loop would pass on an empty set.
    ASSERT_GT(words.size(), 1000u);
    for (const std::string& word : words) EXPECT_THAT(Define(word).body, HasSubstr("partOfSpeech")) << word;

    // A plural has to lead to the entry of its base word, here goose.
    const json geese = json::parse(Define("geese").body).at(0);
    EXPECT_EQ(geese["partOfSpeech"], "noun");
    EXPECT_THAT(geese["text"].get<std::string>(), HasSubstr("goose: web-footed"));
    EXPECT_THAT(geese["attributionText"].get<std::string>(), HasSubstr("Princeton"));
    // An unknown word is no error: the answer is an empty list.
    EXPECT_EQ(Define("zzzq").body, "[]");
}

TEST_F(HostWeb, PronouncesWordsAlsoAfterARestart) {
    StartHost();
    const std::string cat = Say("cat");
    StartHost();
    const std::string longer = Say("terrace");
    EXPECT_TRUE(engine::AudioClip::IsPlayable(cat) && engine::AudioClip::IsPlayable(longer));
    // The longer word has to sound longer, which a single clip played for every word would not.
    EXPECT_GT(longer.size(), cat.size());
}

TEST_F(HostWeb, TellsTheEnginesTime) {
    StartHost();
    // Moves the test's clock by a million seconds, more than eleven days, so an answer taken from
    // the system's clock could not match.
    m_Clock.SkipWall(1e6);
    EXPECT_EQ(json::parse(Get("/adv_time/time/getSysTime?cid=251").body)["currentTime"], m_Clock.WallMillis());
}

TEST_F(HostWeb, ServesItsPacksAndNothingElse) {
    StartHost();
    EXPECT_EQ(m_DesktopHost->ServerAddress(), LocalServer::kOrigin);
    std::vector<std::string> names;
    for (const json& pack : Packs()) {
        names.push_back(pack["name"]);
        // ReadFile gives an optional, and an empty one equals no body, so a missing pack file
        // fails here too.
        EXPECT_EQ(Fetch(pack["url"]).body,
                  engine::ReadFile(m_HostOptions.contentFolder / "levels" / (names.back() + ".zip")));
    }
    EXPECT_THAT(names, testing::ElementsAre("1000", "1001", "1100", "1101"));
    // Some of these exist in the content folder but are not offered, such as the page and the
    // tournament set; others climb out of their folder with an encoded slash, or ask for words and
    // services that do not exist.
    for (const char* path : {"/", "/levels/", "/levels/9999.zip", "/tournament/set_01.json", "/pages/privacy.html",
                             "/quenby/lexivo_statement.html", "/pages/..%2flevels%2f1000.zip",
                             "/levels/..%2f..%2fcontent%2flevels%2f1000.zip", "/v4/word.json/",
                             "/v4/word.json/two%20words/sound.mp3", "/v4/word.json/cat/other"})
        EXPECT_EQ(Get(path).status, 404) << path;
    // A NUL could cut the name short where it is used as a C string; such a path never reaches the files.
    EXPECT_EQ(Get("/levels/1000.zip%00.css").status, 400);
}

// Nothing has to listen for the browser.
TEST_F(HostWeb, TheBrowserOpensThePagesFromTheirFiles) {
    StartHost();
    const std::filesystem::path pages = m_HostOptions.contentFolder / "pages";
    for (const auto& [address, file] : {std::pair{m_DesktopHost->PrivacyPage(), "privacy.html"},
                                        {m_DesktopHost->TermsPage(), "terms.html"},
                                        {m_DesktopHost->AboutPage(), "about.html"}}) {
        EXPECT_EQ(address, "file://" + (pages / file).string());
        EXPECT_THAT(engine::ReadFile(pages / file).value_or(""), HasSubstr("<h1>")) << file;
        EXPECT_EQ(m_DesktopHost->ForBrowser(address), address);
    }
    // The consent dialog opens the privacy statement at the content address.
    EXPECT_EQ(m_DesktopHost->ForBrowser(m_DesktopHost->ServerAddress() + "/quenby/lexivo_statement.html"),
              m_DesktopHost->PrivacyPage());
    // Other addresses of the server have no page for the browser and come back empty. The same
    // path on a foreign site, below, is passed on unchanged, so the path alone does not decide.
    EXPECT_EQ(m_DesktopHost->ForBrowser(m_DesktopHost->ServerAddress() + "/levels/1000.zip"), "");
    EXPECT_EQ(m_DesktopHost->ForBrowser("https://example.org/quenby/lexivo_statement.html"),
              "https://example.org/quenby/lexivo_statement.html");
}

// With requests that no library has tidied up on the way.
TEST_F(HostWeb, LeadsNoPathOutOfTheContentFolder) {
    StartHost();
    RawClient client(m_DesktopHost->ServerSocket());
    // Each of these would reach levels/1000.zip if dots, encoded characters, backslashes or extra
    // slashes were tidied up. They are refused even where the result would lie within the content
    // folder.
    for (const char* target :
         {"/levels/../levels/1000.zip", "/events/%2e%2e/levels/1000.zip", "/events/%2E%2E%2Flevels%2F1000.zip",
          "/events/..%5clevels%5c1000.zip", "/levels/..\\levels\\1000.zip", "//levels/1000.zip", "/levels/1000.zip/"}) {
        // One connection serves all the targets, so each answer has to be read before the next
        // request goes out.
        client.Say(GetRequest(target));
        EXPECT_EQ(client.Hear().status, 404) << target;
    }
    client.Say(GetRequest("/levels/1000.zip%00.css"));
    EXPECT_EQ(client.Hear().status, 400);
}

TEST_F(HostWeb, FollowsASymbolicLinkOnlyWhereItStaysInTheContentFolder) {
    const std::filesystem::path content = m_Folder / "content";
    std::filesystem::create_directories(content / "gifts");
    std::filesystem::create_directories(m_Folder / "elsewhere");
    // Every link below leads to a file that exists, so a 404 means a refusal and not a missing
    // file.
    for (const auto& file : {content / "gifts/gift.zip", m_Folder / "secret.zip", m_Folder / "elsewhere/1000.zip"})
        ASSERT_TRUE(engine::WriteFileAtomically(file, "PK"));
    // A relative target counts from the link's own folder: this one stays in gifts, while
    // ../../secret.zip leads from content/gifts up to m_Folder.
    std::filesystem::create_symlink("gift.zip", content / "gifts/inside.zip");
    std::filesystem::create_symlink(m_Folder / "secret.zip", content / "gifts/outside.zip");
    std::filesystem::create_symlink("../../secret.zip", content / "gifts/up.zip");
    // Here the folder is the link and the file in it an ordinary one, so looking at the last part
    // of the path alone would miss it.
    std::filesystem::create_directory_symlink(m_Folder / "elsewhere", content / "levels");
    m_HostOptions.contentFolder = content;
    StartHost();
    for (const auto& [path, status] : {std::pair{"/gifts/gift.zip", 200},
                                       {"/gifts/inside.zip", 200},
                                       {"/gifts/outside.zip", 404},
                                       {"/gifts/up.zip", 404},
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
    // A missing dictionary is told apart from an unknown word, which gets an empty list. Speech
    // does not depend on it.
    EXPECT_EQ(Define("cat").status, 503);
    EXPECT_TRUE(engine::AudioClip::IsPlayable(Say("cat")));
}

// As after su without -, or sudo -E, whose variable names another user's folder.
TEST_F(HostWeb, TheServerFallsBackToTheDataFolderAndThenToTheTemporaryFilesFromAFolderThatCannotBeUsed) {
    const std::filesystem::path runtime = m_Folder / "runtime";
    const support::ScopedVariable variable("XDG_RUNTIME_DIR", runtime.string());
    struct Case {
        const char* name;
        // Receives the path runtime/lexivo, at which nothing exists yet. A failed ASSERT inside
        // leaves only this function and not the test, though the test still counts as failed.
        std::function<void(const std::filesystem::path&)> make;
    };
    std::vector<Case> cases = {
        {"a link", [this](const auto& folder) { std::filesystem::create_directory_symlink(m_Folder.Path(), folder); }},
        {"a file", [](const auto& folder) { ASSERT_TRUE(engine::WriteFileAtomically(folder, "")); }}};
    // Only root can make a folder another user's, and only others are kept out of a folder by its mode.
    if (geteuid() == 0) {
        cases.push_back({"another user's", [](const auto& folder) {
                             std::filesystem::create_directory(folder);
                             ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
                         }});
        cases.push_back({"in another user's folder",
                         [&runtime](const auto&) { ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0); }});
    } else {
        // Reading and entering are allowed but not writing, so the folder lexivo cannot be created
        // in it.
        cases.push_back({"in a folder that cannot be written", [&runtime](const auto&) {
                             std::filesystem::permissions(
                                 runtime, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
                         }});
    }
    for (const auto& [name, make] : cases) {
        // Each case starts from an empty folder, so that no obstacle is left over from the one
        // before.
        std::filesystem::remove_all(runtime);
        std::filesystem::create_directory(runtime);
        make(runtime / "lexivo");
        StartHost();
        EXPECT_EQ(m_DesktopHost->ServerSocket().parent_path(), m_Folder / "run") << name;
        // The 404 shows that a server is listening at the other place and answering.
        EXPECT_EQ(Get("/").status, 404) << name;
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    }

    // The host has to be gone before its folder is removed. The file put in that place then blocks
    // the second choice as well, which leaves only the temporary files.
    RestartWithoutHost();
    m_DesktopHost.reset();
    std::filesystem::remove_all(m_Folder / "run");
    ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "run", ""));
    StartHost();
    const std::filesystem::path socket = m_DesktopHost->ServerSocket();
    // The socket lies in a folder of its own directly below the temporary one, and that folder has
    // to disappear together with the server.
    EXPECT_EQ(socket.parent_path().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(Get("/").status, 404);
    RestartWithoutHost();
    m_DesktopHost.reset();
    EXPECT_FALSE(std::filesystem::exists(socket.parent_path()));
}

TEST_F(HostWeb, WithoutAServerNothingIsOfferedForDownloadAndTheRestGoesOn) {
    ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "file", ""));
    // No folder can be made below a plain file, so neither this place nor the temporary one can
    // hold a socket.
    m_HostOptions.socketFolder = m_Folder / "file";
    // Nor is there room among the temporary files.
    const support::ScopedVariable temporary("TMPDIR", (m_Folder / "file").string());
    // A festival weekend would have artwork and a name of its own. Without a server the artwork
    // cannot be fetched, so the event falls back to the plain name.
    SetTime(support::kFestivalWeekend);
    StartHost();
    EXPECT_EQ(m_DesktopHost->ServerAddress(), "");
    EXPECT_THAT(Packs(), IsEmpty());
    Send(MSG_REQUEST_EVENT_INFO);
    EXPECT_EQ(HeardJson("WeekendEventManager", MSG_RESULT_EVENT_INFO).at(0)["name"], "DevIdeduRav");
    // The tournament's levels travel in the message itself and need no server.
    Send(MSG_REQUEST_EVENT_LEVELS);
    EXPECT_THAT(HeardJson("WeekendEventManager", MSG_RESULT_EVENT_LEVELS)["excel"], testing::Not(IsEmpty()));
}

// A server that waited would end up answering this client that its request was bad.
TEST_F(HostWeb, EndingHangsUpOnAClientThatIsStillTalkingAndRemovesTheSocket) {
    StartHost();
    const std::filesystem::path socket = m_DesktopHost->ServerSocket();
    RawClient client(socket);
    // The blank line that ends a request's head is left out, so the server is still waiting for
    // the rest.
    ASSERT_TRUE(client.Say("GET / HTTP/1.1\r\n"));
    // Another client is answered meanwhile, which shows that the server is running when it is told
    // to end.
    ASSERT_EQ(Get("/").status, 404);

    RestartWithoutHost();
    m_DesktopHost.reset();
    EXPECT_TRUE(client.IsHungUp());
    EXPECT_FALSE(std::filesystem::exists(socket));
}

}  // namespace
}  // namespace host

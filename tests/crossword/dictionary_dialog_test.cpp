/*
 * Opens the dictionary dialog against a web server inside the test and checks what it shows, loads
 * again and plays. AddRoutes answers for definitions and sounds, and a test steers it through the
 * shared atomics: a status for all replies, a count of lookups and a switch that releases a held
 * reply. Open and Close go through the game's own layers, so loaded words can outlive a dialog.
 */
#include <atomic>

#include "core/game_main.h"
#include "core/json.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/storage/files.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/loopback_server.h"
#include "support/scoped_variable.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using support::Reply;
using testing::SizeIs;

// The tags in the first text and the missing source in the second are there on purpose.
constexpr char kDefinitions[] =
    R"([{"partOfSpeech":"noun","text":"A <b>small</b> feline.","attributionText":"From a book"},
                                    {"partOfSpeech":"verb","text":"To hoist an anchor."}])";

// Ten seconds of silence.
std::string Mp3() {
    std::string frame = "\xFF\xFB\x90";
    // Fills the rest of the frame with zero bytes; 400 such frames make up the clip.
    frame.resize(417);
    std::string bytes;
    for (int i = 0; i < 400; ++i) bytes += frame;
    return bytes;
}

class Dictionary : public support::GameTest {
protected:
    void SetUp() override {
        // Address and key are set before the game is brought to its home screen. The "&" in the
        // key has to be escaped in the request; unescaped, the server would read "k" and answer
        // 401.
        Options().settings.services.dictionary = m_Server.Url();
        Options().settings.services.dictionaryKey = "k&y";
        support::ReachHome(*this);
    }
    void Open(int levelId, const std::string& words, const std::string& first = "") {
        // The words travel in one string, separated by bars, and the last field names the word to
        // show first.
        GameMain::Instance()->PushLayer("DictionaryDialog",
                                        Message{MsgCode::MSG_SHOW_DICTIONARY, levelId, 0, words, first});
        Wait(0.5);
    }
    void Close() { support::TapTo(*this, "mask", "Home"); }

    void AddRoutes(httplib::Server& routes) {
        using httplib::Request, httplib::Response;
        // The server takes the first route that matches, so these fixed words must be added before
        // the general pattern below.
        routes.Get("/v4/word.json/none/definitions", Reply("[]"));
        routes.Get("/v4/word.json/html/definitions", Reply("<html>partOfSpeech</html>"));
        routes.Get("/v4/word.json/object/definitions", Reply(R"({"partOfSpeech":"noun"})"));
        routes.Get("/v4/word.json/numbers/definitions", Reply("[1,2]"));
        routes.Get("/v4/word.json/message/definitions", Reply(R"({"message":"Not found"})"));
        routes.Get(R"(/v4/word.json/\w+/definitions)", [this](const Request& in, Response& out) {
            // A word with "slow" in it is held back until the test releases it, then fails. It is
            // not counted as a lookup.
            if (in.path.find("slow") != std::string::npos && support::WaitUntil([this] { return m_Released.load(); }))
                return Reply("", 500)(in, out);
            // Counts failed lookups as well, since the status is chosen afterwards.
            ++m_Lookups;
            Reply(kDefinitions, in.get_param_value("api_key") == "k&y" ? m_Status.load() : 401)(in, out);
        });
        routes.Get(R"(/v4/word.json/(\w+)/audio)", [this](const Request& in, Response& out) {
            // "local" is given the address of a file on disk, any other word one on this server.
            const std::string url = in.matches[1] == "local" ? "file://" + (DataFolder() / "local.mp3").string()
                                                             : m_Server.Url("/" + in.matches[1].str() + ".mp3");
            Reply(Json::array({{{"fileUrl", url}}}).dump(), m_Status)(in, out);
        });
        routes.Get("/cat.mp3", Reply(Mp3()));
        routes.Get("/page.mp3", Reply("<html>This is not a sound.</html>"));
    }

    // Atomic, because the server's handlers read and write these on threads of their own.
    std::atomic<int> m_Status = 200;
    std::atomic<int> m_Lookups = 0;
    std::atomic<bool> m_Released = false;
    // Declared last, so the values above exist before a request can arrive and are still there
    // while the server shuts down.
    support::LoopbackServer m_Server{[this](httplib::Server& routes) { AddRoutes(routes); }};
};

TEST_F(Dictionary, RecoversThroughRetryShowsPlainDefinitionsAndSpeaks) {
    m_Status = 503;
    Open(7, "cat|act|");
    // A failed request is not counted as a search.
    EXPECT_THAT(SentStatistics("word_dictionary_search"), SizeIs(0));
    // Must be restored before the tap, or the retry would fail too.
    m_Status = 200;
    Tap("Retry");
    WaitFor("Sound");
    EXPECT_FALSE(IsVisible("Retry"));
    EXPECT_EQ(TextOf("Title"), "Cat");
    EXPECT_EQ(TextOf("Definition"), "1.(noun)A <b>small</b> feline.\n2.(verb)To hoist an anchor.\n");
    // The text is not rich, so the service's tags appear as plain characters and cannot change the
    // style.
    EXPECT_FALSE(See("Definition").object->Get<Text>().IsRich());
    EXPECT_EQ(TextOf("From"), "From a book");

    Tap("Sound");
    const engine::AudioSource& channel = *FindObject("GameMain").GetAll<engine::AudioSource>().at(2);
    // The clip arrives some time after the tap, so the test has to wait for it.
    WaitUntil([&] { return channel.Clip() != nullptr; });
    EXPECT_EQ(channel.Clip()->EncodedBytes(), Mp3());
    EXPECT_EQ(SentStatistics("word_dictionary_voice").at(0).tab, "7");

    // A played game is silent, so a mixer of its own shows that the clip decodes.
    const support::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    engine::Mixer mixer(true);
    ASSERT_TRUE(mixer.WaitForDevice());
    mixer.Play(0, channel.Clip(), false);
    EXPECT_TRUE(mixer.IsPlaying(0));
}

TEST_F(Dictionary, KeepsWhatItHasLoadedUntilAnotherLevel) {
    Open(7, "cat|act|", "act");
    EXPECT_EQ(TextOf("Title"), "Act");
    Close();
    Open(7, "cat|act|tac");
    EXPECT_EQ(FindObject("word_rows").ChildCount(), 3);
    EXPECT_EQ(TextOf("Title"), "Act");
    for (const char* word : {"cat/Choose", "act/Choose", "cat/Choose"}) {
        Tap(word);
        Wait(0.2);
    }
    // Opening fetched "act" and the first tap "cat". The other taps and the second opening were
    // served from what had been loaded.
    EXPECT_EQ(m_Lookups, 2);

    Close();
    Open(8, "cat");
    EXPECT_EQ(FindObject("word_rows").ChildCount(), 1);
    // A new level drops the old words, so "cat" is fetched again.
    EXPECT_EQ(m_Lookups, 3);

    // A tournament's level with the same number.
    Close();
    // The level number alone does not decide: other words under the same number replace the list
    // as well.
    Open(8, "dog");
    EXPECT_EQ(FindObject("word_rows").ChildCount(), 1);
    EXPECT_EQ(TextOf("Title"), "Dog");
}

// Whatever the service says, a reply that it gave defines nothing unless it names a part of speech.
TEST_F(Dictionary, OnlyAFailedRequestShowsTheErrorPanel) {
    // The level rises with each word, so nothing loaded for the one before can be reused.
    for (int level = 1; const std::string word : {"html", "object", "numbers", "message", "none"}) {
        Open(level++, word);
        EXPECT_FALSE(IsVisible("Retry")) << word;
        EXPECT_FALSE(IsVisible("Definition") || IsVisible("page/loading")) << word;
    }
    EXPECT_THAT(SentStatistics("word_dictionary_search"), SizeIs(5));

    m_Status = 503;
    Open(6, "cat");
    Wait(1);
    EXPECT_TRUE(IsVisible("Retry"));
    // Still the five from above, since those replies arrived even if they were useless, while the
    // 503 adds none.
    EXPECT_THAT(SentStatistics("word_dictionary_search"), SizeIs(5)) << "none more";
}

TEST_F(Dictionary, OffersNoSoundFromALocalFileOrAnErrorPage) {
    // The file really exists and holds a sound, so the missing button cannot come from a failed
    // read.
    ASSERT_TRUE(engine::WriteFileAtomically(DataFolder() / "local.mp3", Mp3()));
    for (const char* word : {"local", "page"}) {
        Open(1, "local|page", word);
        // Shows that the lookup worked and just the sound was turned down.
        EXPECT_TRUE(IsVisible("Definition"));
        EXPECT_FALSE(IsVisible("Sound")) << word;
    }
}

TEST_F(Dictionary, ALateFailureDoesNotDisturbAnotherWord) {
    Open(1, "cat|slow");
    // While the slow reply is held back, waiting for background work would block the test, so it
    // is switched off until the release.
    Options().waitsForBackground = false;
    Tap("slow/Choose");
    EXPECT_TRUE(IsVisible("page/loading"));
    Tap("cat/Choose");
    // The failure of "slow" arrives when "cat" is already chosen. It must neither change the title
    // nor bring up the error panel.
    m_Released = true;
    Options().waitsForBackground = true;
    Wait(0.5);
    EXPECT_EQ(TextOf("Title"), "Cat");
    EXPECT_FALSE(IsVisible("Retry"));
}

}  // namespace
}  // namespace lexivo

/*
 * Turns one line of JSON into a call on the Player and the outcome into one line of JSON. Execute
 * parses the line, and Run finds the word under "do" in one of two tables, starts the game where
 * the command needs it and calls the handler. Handlers read their arguments through Member and the
 * converters, which throw on bad input; Execute turns such an exception into the error reply. The
 * tables are constant, so whatever lasts from one command to the next lives in the Player.
 */
#include "playtest/shell.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest/player.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// Longer than anyone would wait for, and short enough to count in frames.
constexpr double kLongestWait = 1e7;

template <class T>
T Member(const Json& command, const char* name) {
    // Reading a missing key of a constant object is undefined in this library, so the check has to
    // come first. A line that is no object, such as [1], ends here too.
    if (!command.contains(name)) throw std::runtime_error(fmt::format("The command needs \"{}\"", name));
    // A member of the wrong type makes get throw, which becomes an error reply. Asking for Json
    // itself checks no more than that the member is there.
    return command[name].get<T>();
}

std::string Text(const Json& command, const char* name) {
    return Member<std::string>(command, name);
}

engine::Vec2 ToPoint(const Json& pair) {
    if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("A point is written [x,y]");
    return {pair[0].get<float>(), pair[1].get<float>()};
}

bool IsInt(const Json& value) {
    // 3000000000 is an integer but does not fit 32 bits, so it fails here and each converter
    // decides what becomes of it.
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

std::optional<Player::Value> ToStored(const Json& value) {
    // A null becomes an empty optional, which is something else than storing 0 or an empty text.
    if (value.is_null()) return std::nullopt;
    // The store has no booleans, so true goes in as 1 and reads back as 1.
    if (value.is_boolean()) return static_cast<int>(value.get<bool>());
    if (IsInt(value)) return value.get<int>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("The store holds 32-bit integers, floats and texts");
}

// Wider than ToStored: booleans stay booleans, 3000000000 passes as a 64-bit integer, and an array
// becomes a list of 64-bit integers. An object reaches the last line, where get throws.
engine::HostValue ToHostValue(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    if (IsInt(value)) return value.get<int>();
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_array()) return value.get<std::vector<int64_t>>();
    return value.get<std::string>();
}

template <class... Types>
Json ToJson(const std::variant<Types...>& boxed) {
    return std::visit(
        []<class T>(const T& value) {
            // An empty value has no JSON form of its own, so it is written as null.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return Json();
            } else {
                return Json(value);
            }
        },
        boxed);
}

void Wait(Player& player, const Json& command) {
    const auto seconds = Member<double>(command, "seconds");
    // Both ends are allowed: 0 and 10000000 pass, -1 does not.
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("\"seconds\" is out of range");
    player.Wait(seconds);
}

void Tap(Player& player, const Json& command) {
    // A point wins over a name when the command has both.
    command.contains("at") ? player.TapAt(ToPoint(command["at"])) : player.Tap(Text(command, "name"));
}

void Drag(Player& player, const Json& command) {
    std::vector<engine::Vec2> points;
    // An empty list adds no points, so Drag presses nothing, though it still lifts a finger held
    // from before unless "hold" is set.
    for (const Json& point : Member<Json>(command, "through")) points.push_back(ToPoint(point));
    player.Drag(points, command.value("hold", false));
}

Json Tree(Player& player, const Json&) {
    Json list = Json::array();
    for (const Seen& seen : player.Tree()) {
        const engine::Rect& rect = seen.rect;
        // The reference stays good for the rest of this round because the list does not grow again
        // until the next one.
        Json& entry = list.emplace_back(Json{{"path", seen.path}});
        // The rectangle goes out as x, y, width and height, each rounded by itself. The first push
        // turns the missing "rect" into an array.
        for (const float side : {rect.min.x, rect.min.y, rect.Width(), rect.Height()})
            entry["rect"].push_back(std::lround(side));
        if (seen.text) {
            entry["text"] = *seen.text;
            entry["fontSize"] = std::round(seen.fontSize * 10) / 10;
            if (seen.cut) entry["cut"] = true;
        }
        if (seen.button) entry["button"] = true;
    }
    return list;
}

Json Get(Player& player, const Json& command) {
    const std::optional<Player::Value> value = player.Get(Text(command, "key"));
    return value ? ToJson(*value) : Json();
}

Json Sent(Player& player, const Json&) {
    Json list = Json::array();
    for (const engine::HostCall& call : player.Sent()) {
        // Starting from an array makes a call without arguments show [] and not null.
        Json args = Json::array();
        for (const engine::HostValue& argument : call.args) args.push_back(ToJson(argument));
        list.push_back({{"call", call.method}, {"args", args}});
    }
    return list;
}

// The commands that give a value, and those that give none.
const std::map<std::string, Json (*)(Player&, const Json&)> kQuestions{
    {"stack", [](Player& player, const Json&) { return Json(player.Stack()); }},
    {"tree", Tree},
    {"get", Get},
    {"sent", Sent},
    {"errors", [](Player& player, const Json&) { return Json(player.Errors()); }},
};

// Run looks among the questions first, so a name in both tables would never get here.
const std::map<std::string, void (*)(Player&, const Json&)> kActions{
    {"wait", Wait},
    {"tap", Tap},
    {"drag", Drag},
    {"spell", [](Player& player, const Json& c) { player.Spell(Text(c, "word"), c.value("hold", false)); }},
    {"wheel",
     [](Player& player, const Json& c) { player.Wheel(ToPoint(Member<Json>(c, "at")), Member<float>(c, "notches")); }},
    {"back", [](Player& player, const Json&) { player.Back(); }},
    {"type", [](Player& player, const Json& c) { player.Type(Text(c, "text")); }},
    {"set", [](Player& player, const Json& c) { player.Set(Text(c, "key"), ToStored(Member<Json>(c, "value"))); }},
    {"send",
     [](Player& player, const Json& c) { player.Send(Text(c, "object"), Text(c, "method"), c.value("text", "")); }},
    {"answer",
     [](Player& player, const Json& c) { player.Answer(Text(c, "query"), ToHostValue(Member<Json>(c, "value"))); }},
    {"skip",
     [](Player& player, const Json& c) {
         // The clock moves before the game starts, so the order of these two calls matters; Run
         // leaves the start to this handler.
         player.Skip(Member<double>(c, "seconds"));
         player.Start();
     }},
    {"restart", [](Player& player, const Json&) { player.Restart(); }},
    {"open", [](Player& player, const Json& c) { player.Open(Text(c, "template")); }},
    {"shot", [](Player& player, const Json& c) { player.Shot(Text(c, "file")); }},
};

Json Run(Player& player, const Json& command) {
    // The name is checked before anything starts, so a mistyped command leaves the game as it was.
    // "set" and "answer" do not start it either, which lets a script prepare values that the game
    // finds when it starts.
    const std::string name = Text(command, "do");
    if (!kQuestions.contains(name) && !kActions.contains(name))
        throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
    // A game that "skip" starts finds the clock moved already.
    if (name != "set" && name != "answer" && name != "skip") player.Start();
    if (kQuestions.contains(name)) return kQuestions.at(name)(player, command);
    kActions.at(name)(player, command);
    // An action reports success with a null value.
    return nullptr;
}

}  // namespace

std::string Execute(Player& player, std::string_view commandLine) {
    Json reply;
    try {
        const Json value = Run(player, Json::parse(commandLine));
        reply = {{"ok", true}, {"value", value}};
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the try, and by default dump throws on broken UTF-8; replacing the bad
    // bytes keeps the promise never to throw for them. The indent of -1 keeps the reply on one
    // line.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest

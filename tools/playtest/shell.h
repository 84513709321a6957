// The text protocol of the playtest program: one JSON command a line, each answered by one line. README.md lists
// the commands. Scripts depend on their words, so add to them but do not change them.
#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Player;

// Gives {"ok":true,"value":...} or {"ok":false,"error":"..."}, and never throws.
std::string Execute(Player& player, std::string_view commandLine);

}  // namespace playtest

// What an unreliable host might say to the game: late answers, answers to nothing, and nonsense.
#pragma once

#include <optional>
#include <string>

#include "playtest/manual_host.h"
#include "soak/dice.h"

namespace soak {

struct CallToGame {
    std::string object;
    std::string method;
    std::string text;
};

// A call of the right form, whether or not the game is waiting for it.
CallToGame WellFormedCall(Dice& dice);
// One whose text, numbers or payload are spoilt.
CallToGame MalformedCall(Dice& dice);
// What a host might answer to a message of the game's; nothing for one that needs no answer.
std::optional<CallToGame> AnswerTo(const playtest::HostMessage& request, Dice& dice);

}  // namespace soak

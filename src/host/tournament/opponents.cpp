#include "host/tournament/opponents.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace host {
namespace {

constexpr std::string_view kNames =
    "Ada Aiko Alba Amara Anders Anya Arjun Asha Astrid Ayla Basil Bea Bruno Cai Carmen Chidi Clara Cleo Dara Dev Diego "
    "Edie Eero Elif Elsa Emeka Enzo Esme Farah Felix Finn Flora Freya Gita Goran Greta Hana Hugo Ida Idris Ines Iris "
    "Ivo Jade Jonas Juno Kai Kamal Keiko Kofi Lars Leila Leo Lina Luca Mabel Malik Mara Mateo Mei Milo Mina Nadia Nico "
    "Nils Noor Nora Olga Omar Oona Otto Paolo Pia Priya Quinn Rafa Ravi Remy Rosa Ruby Sami Sana Selma Sven Tariq Tess "
    "Theo Tomas Uma Vera Viggo Wanda Wei Xena Yara Yuki Zane Zara Zoe";

// The share of the best score that even the weakest opponent ends with.
constexpr double kLeastShare = 0.015;
// Rounds fall between these points of the period. Those before its start keep the first hour from being a walkover.
constexpr float kFirstRound = -0.8f;
constexpr float kLastRound = 1;

double FinalShare(int place, int opponents, engine::Random& random) {
    const double standing = (opponents - place - random.Range(0.f, 1.f)) / opponents;
    return std::lerp(kLeastShare, 1.0, standing * standing);
}

double PlayedShare(int rounds, double progress, engine::Random& random) {
    int played = 1;
    for (int round = 1; round < rounds; ++round) played += random.Range(kFirstRound, kLastRound) <= progress;
    return static_cast<double>(played) / rounds;
}

}  // namespace

std::vector<Entry> Opponents(const Field& field, int64_t seed, double progress) {
    const std::vector<std::string_view> names = engine::SplitWords(kNames);
    std::vector<int> drawn(names.size());
    std::ranges::generate(drawn, [next = 0]() mutable { return next++; });
    engine::Random random(seed);
    random.Shuffle(drawn);

    std::vector<Entry> entries;
    for (int place = 0; place < field.opponents; ++place) {
        const double finalScore = field.bestScore * FinalShare(place, field.opponents, random);
        const double score = finalScore * PlayedShare(field.rounds, progress, random);
        // An opponent keeps its face from one ranking to the next.
        const int who = drawn.at(place);
        entries.push_back(
            {fmt::format("{} (CPU)", names[who]), who % kAvatarCount + 1, static_cast<int>(std::ceil(score))});
    }
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    return entries;
}

}  // namespace host

#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The JSON texts that travel inside notices and friend rows, by the members' names that the game reads.
namespace tuvo::Notes {

// What a visitor took from a pet world.
struct Steal {
    int land_id = 0;
    int build_id = 0;
    std::string plant_time;
    bool is_vip = false;

    void Describe(engine::Fields& fields) {
        fields.Add("land_id", land_id).Add("build_id", build_id).Add("plant_time", plant_time).Add("is_vip", is_vip);
    }
};

// A score to beat; type 1 is the fruit game.
struct Score {
    int type = 0;
    int score = 0;

    void Describe(engine::Fields& fields) { fields.Add("type", type).Add("score", score); }
};

struct Scores {
    std::vector<Score> list;

    void Describe(engine::Fields& fields) { fields.Add("list", list); }
};

// How a challenge ended, seen from the side of whoever receives it.
struct Result {
    int type = 0;
    int my_score = 0;
    int friend_score = 0;

    void Describe(engine::Fields& fields) {
        fields.Add("type", type).Add("my_score", my_score).Add("friend_score", friend_score);
    }
};

}  // namespace tuvo::Notes

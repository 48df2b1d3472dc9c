#pragma once
// A random source for tests that returns queued values and records every
// seed and every range asked for, so a test states both what is drawn and in
// which order. It serves the app (platform) and the tournament (worldcup).
//
//   ScriptedRandom r;
//   r.expect(1, 10, 7);        // the next draw must be in [1, 10]; it gives 7
//   app.set_random_source(&r);
//
// A draw with nothing queued, or with a range other than the queued one,
// fails the test (and returns the low end so the game can go on).
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/random.h"
#include "worldcup/random_source.h"

struct ScriptedRandom : platform::RandomSource, worldcup::RandomSource {
    struct Draw {
        int lo, hi, value;
    };
    // Everything asked for, in order: "seed 42", "range 1 10 -> 7".
    std::vector<std::string> log;
    std::vector<std::uint32_t> seeds;
    std::vector<Draw> draws;  // the draws made
    std::deque<Draw> queue;   // the draws still to come
    // When set, draws past the queue are answered with the low end and no failure.
    bool lenient = false;

    void expect(int lo, int hi, int value) { queue.push_back({lo, hi, value}); }

    void seed_with(std::uint32_t seed) override {
        seeds.push_back(seed);
        log.push_back("seed " + std::to_string(seed));
    }
    int range(int lo, int hi) override {
        int v = lo;
        if (queue.empty()) {
            if (!lenient) ADD_FAILURE() << "unexpected draw in [" << lo << ", " << hi << "]";
        } else {
            const Draw d = queue.front();
            queue.pop_front();
            if (d.lo != lo || d.hi != hi)
                ADD_FAILURE() << "draw in [" << lo << ", " << hi << "], expected [" << d.lo << ", " << d.hi << "]";
            v = d.value;
        }
        draws.push_back({lo, hi, v});
        log.push_back("range " + std::to_string(lo) + " " + std::to_string(hi) + " -> " + std::to_string(v));
        return v;
    }
    // The draws of one range only (others skipped): the match's sound picks
    // seed and draw too, so a test of the opponent can look at its own.
    std::vector<Draw> draws_in(int lo, int hi) const {
        std::vector<Draw> out;
        for (const Draw& d : draws)
            if (d.lo == lo && d.hi == hi) out.push_back(d);
        return out;
    }
};

// The group stage as a library: the draw, the standings order, the
// quarter-final pairing, the simulation of a group match and the matchday.
#include <gtest/gtest.h>

#include <numeric>

#include "scripted_random.h"
#include "worldcup/draw.h"
#include "worldcup/matchday.h"
#include "worldcup/standings.h"
#include "worldcup_draws.h"

using namespace worldcup;
using worldcup_draws::level_group_match;
using worldcup_draws::won_match;

namespace {

// The fifteen draws of a shuffle of 16, j(i) for i = 16 down to 2.
void expect_shuffle(ScriptedRandom& r, const std::array<int, 15>& js) {
    // The index counts down with the range: js[0] answers the draw from 1 to 16 and js[14] the
    // draw from 1 to 2. A shuffle that walked upwards would ask for its ranges in another order
    // than the one queued here.
    for (int i = 16; i >= 2; --i) r.expect(1, i, js[static_cast<std::size_t>(16 - i)]);
}

// Each case scripts the whole shuffle, so the expected groups can be worked out by hand: the
// shuffled row of sixteen is cut into fours, the first four being group A. In the first case the
// row ends as 2, 3, ... 16, 1, which puts nation 1 last in group D.
TEST(WorldcupDraw, OneSeedThenFifteenDrawsDealtIntoGroupsInOrder) {
    struct Case {
        std::array<int, 15> js;
        groups expected;
    };
    const Case cases[] = {
        // j = 1 every time moves each nation one place forward and 1 to the end.
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{{{2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 1}}}}},
        // j = i swaps nothing; 16 with 3 and 2 with 1 are the only moves.
        {{3, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 1},
         {{{{2, 1, 16, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 3}}}}},
    };
    for (const Case& c : cases) {
        ScriptedRandom r;
        expect_shuffle(r, c.js);
        const groups g = draw_groups(1234, r);
        EXPECT_EQ(g, c.expected);
        EXPECT_TRUE(is_complete_draw(g));
        // Sixteen entries are the one seed and the fifteen draws. With the seed at the front of
        // the log, no number was drawn before seeding.
        ASSERT_EQ(r.log.size(), 16u);
        EXPECT_EQ(r.log.front(), "seed 1234");
        EXPECT_TRUE(r.queue.empty());
    }
}

// Both generators are scripted alike, so the draws cannot differ. Equal groups then show that the
// result rests on the draws alone and not on anything kept from an earlier call, and equal seeds
// show that 77 was handed on both times.
TEST(WorldcupDraw, SameSecondSameGroups) {
    ScriptedRandom a, b;
    expect_shuffle(a, {5, 2, 9, 1, 7, 3, 3, 8, 2, 6, 1, 4, 2, 3, 2});
    expect_shuffle(b, {5, 2, 9, 1, 7, 3, 3, 8, 2, 6, 1, 4, 2, 3, 2});
    EXPECT_EQ(draw_groups(77, a), draw_groups(77, b));
    EXPECT_EQ(a.seeds, b.seeds);
}

// A row is points, goals scored, goals conceded and nation. The nation is no key: rows that differ
// only in it must compare false both ways, since a sort needs a strict order and would otherwise
// be told that each of two rows stands above the other.
TEST(WorldcupStandings, CompareStandingKeysInOrderAndStrict) {
    struct Case {
        standing_row a, b;
        bool a_above, b_above;
    };
    const Case cases[] = {
        {{4, 0, 9, 1}, {3, 9, 0, 2}, true, false},   // points first, whatever the goals
        {{3, 2, 0, 1}, {3, 5, 4, 2}, true, false},   // +2 above +1 though fewer scored
        {{3, 5, 3, 1}, {3, 3, 1, 2}, true, false},   // same difference: more scored
        {{3, 3, 1, 1}, {3, 3, 1, 2}, false, false},  // equal on every key
        {{0, 0, 0, 1}, {0, 0, 0, 2}, false, false},
    };
    for (const Case& c : cases) {
        // Both directions are asked, because a comparison that returned true for equal rows would
        // pass a one-way check of the clear cases.
        EXPECT_EQ(compare_standing(c.a, c.b), c.a_above) << c.a.ix << " over " << c.b.ix;
        EXPECT_EQ(compare_standing(c.b, c.a), c.b_above) << c.b.ix << " over " << c.a.ix;
    }
}

// Tallies of one group by draw place: points, scored, conceded.
group_results tallies(std::array<std::array<int, 3>, 4> rows) {
    // Only the three tallies are filled in, not the scores of single fixtures, so the standings
    // tests that use this show tables built from the tallies.
    group_results r;
    for (std::size_t p = 0; p < 4; ++p) {
        r.punkty[p] = rows[p][0];
        r.br_plus[p] = rows[p][1];
        r.br_minus[p] = rows[p][2];
    }
    return r;
}

// The nations from the top of the table to the bottom, which lets a whole order be compared at
// once.
std::array<int, 4> order(const group_table& t) { return {t[0].ix, t[1].ix, t[2].ix, t[3].ix}; }

// Worked through for the third case: place 3 leads with 6 points, then three nations have 4 points
// and +1. Place 4 comes first of them with 5 goals scored, and places 1 and 2 are equal on
// everything, so they keep their draw order. That gives 12, 1, 7, 3.
TEST(WorldcupStandings, TablesInStandingsOrderAndFullTiesInDrawPlaceOrder) {
    groups g;
    // The nations are deliberately out of numerical order here, so a tie broken by nation number
    // instead of draw place would show: with nothing played the table must read 7, 3, 12, 1 and
    // not 1, 3, 7, 12.
    g.gr[0] = {7, 3, 12, 1};
    all_group_results results;
    struct Case {
        std::array<std::array<int, 3>, 4> rows;
        std::array<int, 4> expected;
    };
    const Case cases[] = {
        {{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {7, 3, 12, 1}},  // nothing played
        {{{{0, 0, 1}, {3, 1, 0}, {0, 0, 1}, {3, 1, 0}}}, {3, 1, 7, 12}},  // two full ties
        {{{{4, 3, 2}, {4, 3, 2}, {6, 4, 1}, {4, 5, 4}}}, {12, 1, 7, 3}},  // +1 with 5 above +1 with 3
        {{{{1, 2, 2}, {9, 6, 0}, {1, 2, 2}, {1, 4, 4}}}, {3, 1, 7, 12}},
    };
    for (const Case& c : cases) {
        results[0] = tallies(c.rows);
        const standings s = build_standings(g, results);
        EXPECT_EQ(order(s[0]), c.expected);
        // The points must travel with their nation when the rows are sorted. A correct order of
        // nations alone would not show that.
        EXPECT_EQ(s[0][0].punkty, std::max({c.rows[0][0], c.rows[1][0], c.rows[2][0], c.rows[3][0]}));
        EXPECT_EQ(order(s[1]), (std::array<int, 4>{5, 6, 7, 8}));  // untouched group: draw order
    }
}

// With these tallies the winners are 3, 7, 11 and 15 and the runners-up 1, 5, 9 and 13. The winner
// of A meets the runner-up of B and the runner-up of A the winner of B, and C and D are crossed in
// the same way.
TEST(WorldcupStandings, QuarterFinalPairingAndTheUsersFlag) {
    groups g;  // A 1-4, B 5-8, C 9-12, D 13-16
    all_group_results results;
    // Place 3 wins each group, place 1 is runner-up.
    for (auto& r : results) r = tallies({{{6, 4, 2}, {0, 0, 5}, {9, 6, 0}, {3, 2, 5}}});
    const standings s = build_standings(g, results);
    struct Case {
        int user;
        int flag;
    };
    // Users 3 and 11 go through as winners, 5 and 13 as runners-up. Nations 2 and 16 finish
    // outside the top two, and 0 stands for no user, which must not set the flag.
    const Case cases[] = {{3, 1}, {5, 1}, {13, 1}, {11, 1}, {2, 0}, {16, 0}, {0, 0}};
    for (const Case& c : cases) {
        quarter_finals ties{};
        ties[2].goals_left = 4;  // goals stay with their ties
        // The two later flags start at 1 to show that the pairing writes only the quarter-final
        // flag.
        advance_flags flags{0, 1, 1};
        pair_quarter_finals(s, ties, c.user, flags);
        // A tie lists its two goals first and then its two nations, so the third one keeps its 4
        // goals while it receives 11 and 13.
        const quarter_finals expected{{{0, 0, 3, 5}, {0, 0, 1, 7}, {4, 0, 11, 13}, {0, 0, 9, 15}}};
        EXPECT_EQ(ties, expected);
        EXPECT_EQ(flags, (advance_flags{c.flag, 1, 1})) << "user " << c.user;
    }
}

// The expected rows give fixture, left nation, right nation and opponent. Nation 10 is at place 1
// of group C and so plays on the left on matchday 1, but on matchday 3 fixture 5 sets place 4
// against place 1, which puts it on the right with 9 as the opponent.
TEST(WorldcupStandings, NextMatchAndOtherGroups) {
    groups g;
    // Nations 4, 9, 10, 11, 12 and 16 change groups between these three assignments so that each
    // nation still stands in exactly one group. A nation present twice would make a search by
    // nation ambiguous.
    g.gr[2] = {10, 4, 16, 9};  // group C
    g.gr[0] = {1, 2, 3, 11};
    g.gr[3] = {13, 14, 15, 12};
    struct Case {
        int user, stage;
        bool found;
        next_match expected;
    };
    const Case cases[] = {
        {10, 1, true, {1, 10, 4, 4}},  {16, 1, true, {2, 16, 9, 9}}, {4, 2, true, {4, 4, 9, 9}},
        {10, 3, true, {5, 9, 10, 9}},  {4, 3, true, {6, 16, 4, 16}},  {10, 4, false, {}},
        {0, 1, false, {}},
    };
    for (const Case& c : cases) {
        next_match m;
        ASSERT_EQ(find_next_match(g, c.user, c.stage, m), c.found) << c.user << " at stage " << c.stage;
        // When no match is found, nothing is required of the contents of m, so a caller must look
        // at the return value first.
        if (!c.found) continue;
        EXPECT_EQ(m.fixture, c.expected.fixture);
        EXPECT_EQ(m.nation_left, c.expected.nation_left);
        EXPECT_EQ(m.nation_right, c.expected.nation_right);
        EXPECT_EQ(m.opponent, c.expected.opponent);
    }
    // Groups and places count from 1, unlike the array index: gr[2] is group 3.
    EXPECT_EQ(group_of(g, 9), 3);
    EXPECT_EQ(place_of(g, 3, 9), 4);
    EXPECT_EQ(other_groups(2), (std::array<int, 3>{1, 3, 4}));
    // The second argument is a position in a row that begins with the group itself. For group 2
    // that row is 2, 1, 3, 4, so position 3 gives 3. For group 1 there is no position 5, and the
    // answer is 0.
    EXPECT_EQ(other_group(2, 3), 3);
    EXPECT_EQ(other_group(4, 4), 3);
    EXPECT_EQ(other_group(1, 5), 0);
    EXPECT_STREQ(group_letter(2), "B");
    EXPECT_STREQ(group_letter(0), "");
}

TEST(WorldcupMatch, GoalCapAndStrengths) {
    // These are the edges of the three bands: 0 to 3 gives a cap of 2, 4 to 10 a cap of 3, and 11
    // or 12 a cap of 5.
    const std::pair<int, int> caps[] = {{0, 2}, {3, 2}, {4, 3}, {10, 3}, {11, 5}, {12, 5}};
    for (auto [number, cap] : caps) EXPECT_EQ(goal_cap(number), cap) << number;
    EXPECT_EQ(team_strength(2), 10);
    EXPECT_EQ(team_strength(5), 9);
    EXPECT_EQ(team_strength(16), 0);
    // Numbers just outside 1 to 16 must give strength 0 and not read beyond the nations.
    EXPECT_EQ(team_strength(0), 0);
    EXPECT_EQ(team_strength(17), 0);
}

// Each side's sum is its strength plus its number. Equal sums or a high level number make a draw,
// in which both sides score the same g. Otherwise the winner scores w and the loser w minus m, but
// at least 0: with w = 1 and m = 5 the match ends 0:1.
TEST(WorldcupMatch, SimulatedGroupMatchAtItsEdges) {
    struct Case {
        const char* what;
        int strength_left, strength_right;
        std::array<int, 4> numbers;  // left, right, level, cap number
        int cap;
        std::vector<int> goals;  // g, or w then m
        group_match expected;
    };
    const Case cases[] = {
        {"level number 10 draws whatever the strengths", 10, 0, {12, 0, 10, 3}, 2, {2}, {0, 2, 2}},
        {"level number 12 with cap 5", 0, 0, {0, 0, 12, 11}, 5, {5}, {0, 5, 5}},
        {"equal sums draw at level 9", 0, 10, {10, 0, 9, 4}, 3, {1}, {0, 1, 1}},
        {"Ghana 11 beats Germany 10", 0, 10, {11, 0, 0, 12}, 5, {5, 1}, {13, 5, 4}},
        {"higher sum on the right wins", 3, 6, {0, 0, 0, 0}, 2, {2, 1}, {2, 1, 2}},
        {"loser never below 0", 3, 6, {0, 0, 9, 12}, 5, {1, 5}, {2, 0, 1}},
        {"left wins by strength", 9, 1, {5, 5, 0, 7}, 3, {3, 2}, {13, 3, 1}},
    };
    for (const Case& c : cases) {
        ScriptedRandom r;
        for (int n : c.numbers) r.expect(0, 12, n);
        // The goals are queued after the four numbers because their range depends on the fourth:
        // the cap must be known before a goal can be drawn.
        for (int v : c.goals) r.expect(1, c.cap, v);
        const group_match m = simulate_group_match(c.strength_left, c.strength_right, 13, 2, r);
        EXPECT_EQ(m, c.expected) << c.what;
        EXPECT_TRUE(r.queue.empty()) << c.what;
        // A drawn match takes five draws and a won one six, so the outcome also decides where the
        // next match starts in the random sequence.
        EXPECT_EQ(r.draws.size(), 4 + c.goals.size()) << c.what;
    }
}

// Ghana has strength 0 and Germany 10, so Ghana wins only if its number exceeds Germany's by more
// than 10. Of the 169 pairs that leaves three, and a difference of exactly 10 gives the three
// draws.
TEST(WorldcupMatch, GhanaBeatsGermanyOnlyWithElevenOrTwelveAgainstLittle) {
    std::vector<std::pair<int, int>> wins, draws;
    for (int left = 0; left <= 12; ++left)
        for (int right = 0; right <= 12; ++right) {
            ScriptedRandom r;
            r.lenient = true;
            r.expect(0, 12, left);
            r.expect(0, 12, right);
            r.expect(0, 12, 0);
            r.expect(0, 12, 0);
            r.expect(1, 2, 1);
            // Only a match with a winner takes this second goal number. A level game stops after
            // the first one and ends 1:1, while a win ends 1:0, so no pair can give 0:0.
            r.expect(1, 2, 1);
            const group_match m = simulate_group_match(team_strength(13), team_strength(2), 13, 2, r);
            if (m.winner == 13) wins.push_back({left, right});
            if (m.winner == 0) draws.push_back({left, right});
            EXPECT_NE(m.goals_left + m.goals_right, 0);
        }
    EXPECT_EQ(wins, (std::vector<std::pair<int, int>>{{11, 0}, {12, 0}, {12, 1}}));
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{10, 0}, {11, 1}, {12, 2}}));
}

// Queues the seven other fixtures of a matchday as level games, the k-th
// scoring k % 5 + 1 each, so each fixture shows where it came in the order.
void queue_seven_levels(ScriptedRandom& r) {
    // The scores run 1, 2, 3, 4, 5, 1, 2. They stay within 1 to 5 because no goal cap is higher
    // than 5.
    for (int k = 0; k < 7; ++k) level_group_match(r, k % 5 + 1);
}

// The score is passed in as the user's goals and the opponent's goals but stored as left and
// right. User 2 is on the right of fixture 1, so 0:3 from his side is stored as 3:0 and the win
// goes to nation 1.
TEST(WorldcupMatchday, TheUsersScoreOnHisSideAndSevenSimulatedInOrder) {
    struct Case {
        const char* what;
        int user, stage;
        match_goals goals;
        int group, fixture;  // the user's
        int kto, lewe, prawe;
        int user_points, other_points;
    };
    const Case cases[] = {
        {"left, winning", 1, 1, {2, 1}, 1, 1, 1, 2, 1, 3, 0},
        {"right, losing: the fixture's other nation wins", 2, 1, {0, 3}, 1, 1, 1, 3, 0, 0, 3},
        {"right on matchday 3, level", 1, 3, {1, 1}, 1, 5, 0, 1, 1, 1, 1},
        {"left on matchday 3, winning", 4, 3, {3, 0}, 1, 5, 4, 3, 0, 3, 0},
        {"right in group B, losing", 6, 3, {0, 2}, 2, 6, 7, 2, 0, 0, 3},
        {"group D, level 0:0", 16, 2, {0, 0}, 4, 4, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        tournament t;
        t.stage = c.stage;
        ScriptedRandom r;
        queue_seven_levels(r);
        ASSERT_TRUE(settle_matchday(t, c.user, c.goals, 99, r)) << c.what;
        EXPECT_EQ(r.seeds, std::vector<std::uint32_t>{99}) << c.what;
        // Seven level games at five draws each. The user's own match takes no numbers from the
        // generator.
        EXPECT_EQ(r.draws.size(), 35u) << c.what;
        EXPECT_TRUE(r.queue.empty()) << c.what;
        EXPECT_EQ(t.stage, c.stage + 1);

        const group_results& g = t.results[static_cast<std::size_t>(c.group - 1)];
        const auto i = static_cast<std::size_t>(c.fixture - 1);
        EXPECT_EQ(g.kto_wygral[i], c.kto) << c.what;
        EXPECT_EQ(g.bramki_lewe[i], c.lewe) << c.what;
        EXPECT_EQ(g.bramki_prawe[i], c.prawe) << c.what;
        const fixture& f = fixture_of(c.fixture);
        // The user's place is found through the fixture's two sides, so the points and goals below
        // are checked for the right nation whichever side he plays on.
        const int user_place = t.groups.at(c.group, f.left) == c.user ? f.left : f.right;
        const int other_place = user_place == f.left ? f.right : f.left;
        EXPECT_EQ(g.punkty[static_cast<std::size_t>(user_place - 1)], c.user_points) << c.what;
        EXPECT_EQ(g.punkty[static_cast<std::size_t>(other_place - 1)], c.other_points) << c.what;
        EXPECT_EQ(g.br_plus[static_cast<std::size_t>(user_place - 1)], c.goals.user) << c.what;
        EXPECT_EQ(g.br_minus[static_cast<std::size_t>(user_place - 1)], c.goals.opponent) << c.what;

        // The others in order A to D, first fixture then second, skipping the user's.
        int k = 0;
        for (int group = 1; group <= 4; ++group)
            for (int number : matchday_fixtures(c.stage)) {
                // The user's fixture does not advance k, because no simulated game was queued for
                // it.
                if (group == c.group && number == c.fixture) continue;
                const group_results& o = t.results[static_cast<std::size_t>(group - 1)];
                const auto j = static_cast<std::size_t>(number - 1);
                EXPECT_EQ(o.kto_wygral[j], 0);
                EXPECT_EQ(o.bramki_lewe[j], k % 5 + 1) << c.what << ": group " << group << " fixture " << number;
                EXPECT_EQ(o.bramki_prawe[j], k % 5 + 1);
                const fixture& of = fixture_of(number);
                EXPECT_EQ(o.punkty[static_cast<std::size_t>(of.left - 1)], 1);
                EXPECT_EQ(o.br_plus[static_cast<std::size_t>(of.right - 1)], k % 5 + 1);
                ++k;
            }
        EXPECT_EQ(k, 7);
        // Only this matchday counts: every other fixture is still unplayed.
        int played = 0;
        for (const group_results& o : t.results)
            for (int number = 1; number <= 6; ++number) played += o.played(number) ? 1 : 0;
        // Four groups with two fixtures each, the user's match included.
        EXPECT_EQ(played, 8) << c.what;
    }
}

// Won matches on the last matchday are followed through to the tallies, the tables, the
// quarter-final ties and the user's flag.
TEST(WorldcupMatchday, SimulatedWinsScoreThreePointsAndReformTheTies) {
    tournament t;
    t.stage = 3;
    // The quarter-final flag starts at 1 although the user is about to finish last, so the test
    // shows that it is cleared as well as set.
    t.advance_flags = {1, 1, 0};
    ScriptedRandom r;
    // A: fixture 5 (4 v 1) is the user's (1); fixture 6 (3 v 2): 3 wins 2:0.
    won_match(r, 12, 0, 0, 0, 2, 2, 2);
    // Two level games for each of the groups B, C and D. They come after the win because group A
    // is simulated first.
    for (int k = 0; k < 6; ++k) level_group_match(r, 1);
    settle_matchday(t, 1, {0, 4}, 5, r);
    const group_results& a = t.results[0];
    EXPECT_EQ(a.kto_wygral[4], 4);
    EXPECT_EQ(a.kto_wygral[5], 3);
    EXPECT_EQ(a.bramki_lewe[5], 2);
    EXPECT_EQ(a.bramki_prawe[5], 0);
    EXPECT_EQ(a.punkty, (std::array<int, 4>{0, 0, 3, 3}));
    EXPECT_EQ(a.br_plus, (std::array<int, 4>{0, 0, 2, 4}));
    EXPECT_EQ(a.br_minus, (std::array<int, 4>{4, 2, 0, 0}));
    // The ties follow the tables: 4 (+4) wins A over 3 (+2); the user drops out.
    EXPECT_EQ(t.quarter_finals[0].nation_left, 4);
    EXPECT_EQ(t.quarter_finals[1].nation_left, 3);
    EXPECT_EQ(t.advance_flags, (advance_flags{0, 1, 0}));
    EXPECT_EQ(t.stage, 4);
}

TEST(WorldcupMatchday, InterruptedMatchdayResumedWithoutLoss) {
    // The stage moved on to 2 while the tables stayed as before matchday 1
    // (and the decided flag stayed 1): the arrival decides matchday 2 with the
    // user's new score, and the unplayed matchday 1 counts nothing.
    tournament t;
    t.stage = 2;
    ScriptedRandom r;
    for (int k = 0; k < 7; ++k) level_group_match(r, 1);
    ASSERT_TRUE(settle_matchday(t, 5, {2, 0}, 7, r));
    const group_results& b = t.results[1];
    EXPECT_EQ(b.kto_wygral[2], 5);  // fixture 3: place 1 (5) v place 3 (7)
    EXPECT_EQ(b.bramki_lewe[2], 2);
    EXPECT_EQ(b.punkty, (std::array<int, 4>{3, 1, 0, 1}));
    // Fixtures 1 and 2 make up matchday 1. They must stay unplayed in every group, not just in the
    // user's.
    for (const group_results& g : t.results) {
        EXPECT_FALSE(g.played(1));
        EXPECT_FALSE(g.played(2));
    }
    EXPECT_EQ(t.stage, 3);

    // The same matchday met again (its results stored, the stage put back):
    // nothing is decided or counted twice, and no match is simulated.
    const all_group_results before = t.results;
    t.stage = 2;
    ScriptedRandom again;
    // The new score of 0:3 must not replace the stored 2:0. The stage still moves on to 3, so the
    // user is not held on a matchday that is already decided.
    ASSERT_TRUE(settle_matchday(t, 5, {0, 3}, 8, again));
    EXPECT_EQ(t.results, before);
    EXPECT_TRUE(again.draws.empty());
    EXPECT_EQ(t.stage, 3);
}

TEST(WorldcupMatchday, NoMatchdayOutsideTheGroupStage) {
    for (int stage : {0, 4, 5, 6, 9}) {
        tournament t;
        t.stage = stage;
        ScriptedRandom r;
        EXPECT_FALSE(settle_matchday(t, 1, {1, 0}, 3, r));
        EXPECT_EQ(t.stage, stage);
        EXPECT_EQ(t.results, all_group_results{});
        // The log also records seeding, so an empty log means that the call returned before it
        // touched the generator.
        EXPECT_TRUE(r.log.empty());
    }
}

}  // namespace

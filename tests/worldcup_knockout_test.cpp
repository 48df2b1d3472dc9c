// The knockout bracket as a library: one settling of a stage, the user's tie,
// the forming of the next ties, the podium, and where the buttons lead.
#include <gtest/gtest.h>

#include "scripted_random.h"
#include "worldcup/knockout.h"
#include "worldcup/routes.h"
#include "worldcup_draws.h"

using namespace worldcup;
using worldcup_draws::won_match;

namespace {

// Quarter-finals of Germany-Ghana, Brazil-Italy, Spain-Japan, Poland-Korea.
quarter_finals some_quarters() { return {{{0, 0, 2, 13}, {0, 0, 5, 7}, {0, 0, 3, 15}, {0, 0, 1, 14}}}; }

// Four ties: a right win, equal sums going left, a left win, a loser's goals
// cut at 0; caps 2, 5, 3, 5.
void queue_four(ScriptedRandom& r) {
    // The arguments are the left, right, level and cap numbers, then the cap itself, then w and m.
    // The four ties must be queued in bracket order, as they are settled in that order.
    won_match(r, 0, 12, 4, 0, 2, 2, 1);   // 10 v 12: Ghana 2:1
    won_match(r, 3, 3, 11, 11, 5, 5, 2);  // 12 v 12: Brazil 5:3
    won_match(r, 0, 5, 0, 4, 3, 1, 3);    // 6 v 5: Spain 1:0
    won_match(r, 0, 12, 12, 12, 5, 4, 5); // 3 v 13: Korea 4:0
}

// Each tie takes four numbers and two goal draws, also when the sums are equal, because no tie can
// end in a draw. The four quarter-finals therefore take 24 draws after a single seed.
TEST(WorldcupKnockout, OneSettlingIsOneSeedAndSixDrawsPerTie) {
    quarter_finals q = some_quarters();
    ScriptedRandom r;
    queue_four(r);
    settle_ties(q, 9, {0, 0}, 4321, r);  // Wales plays in none
    EXPECT_EQ(r.seeds, std::vector<std::uint32_t>{4321});
    EXPECT_EQ(r.log.front(), "seed 4321");
    EXPECT_EQ(r.draws.size(), 24u);
    EXPECT_TRUE(r.queue.empty());
    const quarter_finals expected{{{1, 2, 2, 13}, {5, 3, 5, 7}, {1, 0, 3, 15}, {0, 4, 1, 14}}};
    EXPECT_EQ(q, expected);
}

// The loops cover every pair of goal draws under each of the caps 2, 3 and 5. As m is at least 1,
// the loser always ends at least one goal behind: w = 3 and m = 1 gives 3:2, w = 1 and m = 3 gives
// 1:0.
TEST(WorldcupKnockout, SimulatedTieIsNeverLevel) {
    for (int cap_number : {0, 4, 11})
        for (int w = 1; w <= goal_cap(cap_number); ++w)
            for (int m = 1; m <= goal_cap(cap_number); ++m) {
                ScriptedRandom r;
                won_match(r, 5, 5, 12, cap_number, goal_cap(cap_number), w, m);
                const tie_goals g = simulate_knockout_match(10, 3, r);
                EXPECT_EQ(g.goals_left, w);  // 15 v 8, and the level number 12 plays no part
                EXPECT_EQ(g.goals_right, std::max(0, w - m));
                EXPECT_GT(g.goals_left, g.goals_right);
            }
    ScriptedRandom r;  // equal sums go left: 10 + 0 against 3 + 7
    won_match(r, 0, 7, 0, 0, 2, 1, 1);
    EXPECT_EQ(simulate_knockout_match(10, 3, r), (tie_goals{1, 0}));
}

// All ties are simulated first, and then the user's score replaces the result of his own tie,
// turned to his side: 2:1 for user 15 on the right is stored as 1:2. A level score is not taken
// over, so the simulated result stays and the tie still has a winner.
TEST(WorldcupKnockout, TheUsersTieTakesHisScoreOnHisSide) {
    struct Case {
        const char* what;
        int user;
        match_goals goals;
        int tie;  // 0-based; -1: none
        tie_goals expected;
    };
    const Case cases[] = {
        {"left of quarter-final 2, winning", 5, {3, 1}, 1, {3, 1}},
        {"right of quarter-final 3, winning 2:1", 15, {2, 1}, 2, {1, 2}},
        {"right of quarter-final 1, losing", 13, {0, 2}, 0, {2, 0}},
        {"left of quarter-final 4, losing after sudden death", 1, {4, 5}, 3, {4, 5}},
        {"a level score never enters a tie", 7, {0, 0}, 1, {5, 3}},
        {"a level score, left side", 2, {2, 2}, 0, {1, 2}},
        {"in no tie", 16, {3, 0}, -1, {}},
    };
    const quarter_finals simulated{{{1, 2, 2, 13}, {5, 3, 5, 7}, {1, 0, 3, 15}, {0, 4, 1, 14}}};
    for (const Case& c : cases) {
        quarter_finals q = some_quarters();
        ScriptedRandom r;
        queue_four(r);
        settle_ties(q, c.user, c.goals, 1, r);
        EXPECT_EQ(r.draws.size(), 24u) << c.what;  // the user's tie draws like the others
        quarter_finals expected = simulated;
        // Only the goals of the user's tie may differ from the simulated bracket. For a user in no
        // tie the simulated bracket is expected unchanged.
        if (c.tie >= 0) {
            expected[static_cast<std::size_t>(c.tie)].goals_left = c.expected.goals_left;
            expected[static_cast<std::size_t>(c.tie)].goals_right = c.expected.goals_right;
        }
        EXPECT_EQ(q, expected) << c.what;
    }
}

// Winners of neighbouring ties meet: here 1 and 4 in the first semi-final, 6 and 7 in the second.
// From the semi-finals the winners go to the first tie of the final stage and the losers to the
// second, the match for third place.
TEST(WorldcupKnockout, SemiFinalAndFinalStageForming) {
    // A level tie (only from a damaged file) goes to its right side.
    const quarter_finals q{{{3, 1, 1, 2}, {0, 2, 3, 4}, {1, 1, 5, 6}, {2, 0, 7, 8}}};
    semi_finals semis{{{4, 4, 0, 0}, {0, 0, 0, 0}}};
    form_semi_finals(q, semis);
    EXPECT_EQ(semis, (semi_finals{{{4, 4, 1, 4}, {0, 0, 6, 7}}}));  // goals stay as loaded

    struct Case {
        semi_finals semis;
        final_stage expected;
    };
    // In the first case 1 wins 2:1 and 7 wins 3:0, so the final is 1 against 7, and the losers 4
    // and 6 play for third place. Each nation keeps the side of the semi-final it came from.
    const Case cases[] = {
        {{{{2, 1, 1, 4}, {0, 3, 6, 7}}}, {{{0, 0, 1, 7}, {0, 0, 4, 6}}}},
        {{{{0, 1, 1, 4}, {5, 4, 6, 7}}}, {{{0, 0, 4, 6}, {0, 0, 1, 7}}}},
        {{{{0, 0, 1, 4}, {0, 0, 6, 7}}}, {{{0, 0, 4, 7}, {0, 0, 1, 6}}}},  // level: right wins
    };
    for (const Case& c : cases) {
        final_stage f{};
        form_final_stage(c.semis, f);
        EXPECT_EQ(f, c.expected);
    }
    // Winner and loser must apply the same rule to a level tie. Otherwise one nation could be sent
    // to both matches of the final stage and the other to neither.
    EXPECT_EQ(tie_winner({1, 1, 5, 6}), 6);
    EXPECT_EQ(tie_loser({1, 1, 5, 6}), 5);
}

// Here a user who is not found leaves his flag as it was, unlike the pairing of the
// quarter-finals, which also clears its flag.
TEST(WorldcupKnockout, TheUsersAdvanceFlagsAreOnlyEverSet) {
    const semi_finals semis{{{0, 0, 1, 4}, {0, 0, 6, 7}}};
    advance_flags f{1, 0, 0};
    mark_user_in_semis(semis, 7, f);
    EXPECT_EQ(f, (advance_flags{1, 1, 0}));
    f = {0, 1, 1};
    mark_user_in_semis(semis, 9, f);
    mark_user_in_final_stage({{{0, 0, 1, 4}, {0, 0, 6, 7}}}, 9, f);
    EXPECT_EQ(f, (advance_flags{0, 1, 1}));  // a flag not set keeps its loaded value
    f = {};
    mark_user_in_final_stage({{{0, 0, 1, 4}, {0, 0, 6, 7}}}, 6, f);  // third place counts too
    EXPECT_EQ(f, (advance_flags{0, 0, 1}));
    // Unformed ties hold nation 0, the same value that stands for no user. A plain comparison
    // would find a match here and set the flag wrongly.
    mark_user_in_semis({{{0, 0, 0, 0}, {0, 0, 0, 0}}}, 0, f);  // no user, unformed ties
    EXPECT_EQ(f.in_semi_finals, 0);
}

// The flag alone is not enough, because it can be set while the ties are still 0:0. One level tie
// among four is enough to make the whole stage undecided.
TEST(WorldcupKnockout, DecidedOnlyWithTheFlagAndNoLevelTie) {
    tournament t;
    t.quarter_finals = {{{1, 2, 2, 13}, {5, 3, 5, 7}, {1, 0, 3, 15}, {0, 4, 1, 14}}};
    EXPECT_TRUE(stage_decided(1, stage_ties(t, 4)));
    EXPECT_FALSE(stage_decided(0, stage_ties(t, 4)));
    t.quarter_finals[3] = {0, 0, 1, 14};
    EXPECT_FALSE(stage_decided(1, stage_ties(t, 4)));
    // Stage 3 belongs to the groups and has no knockout ties, so it does not count as decided even
    // with the flag set.
    EXPECT_FALSE(stage_decided(1, stage_ties(t, 3)));
}

// The return value tells whether the stage was settled by this call, not whether anything changed:
// the first part returns false and still fills the semi-finals.
TEST(WorldcupKnockout, ResultScreenCreateSettlesOnceFormsAndMarks) {
    // A decided stage draws nothing but still forms the next ties.
    tournament t;
    t.quarter_finals = {{{1, 2, 2, 13}, {5, 3, 5, 7}, {1, 0, 3, 15}, {0, 4, 1, 14}}};
    // A goal already stored in the next stage must survive when the nations are written into its
    // ties.
    t.semi_finals[0].goals_left = 3;
    ScriptedRandom none;
    EXPECT_FALSE(decide_knockout_stage(t, 4, 1, 15, {0, 0}, 1, none));
    EXPECT_TRUE(none.log.empty());
    EXPECT_EQ(t.semi_finals, (semi_finals{{{3, 0, 13, 5}, {0, 0, 3, 14}}}));
    // User 15 lost his quarter-final 0:1, and the 0:0 passed in has no effect on a stage that is
    // already decided.
    EXPECT_EQ(t.advance_flags.in_semi_finals, 0);

    // An interrupted settling (flag 1, ties 0:0) is settled again: one seed, 24 draws.
    tournament again;
    again.quarter_finals = some_quarters();
    ScriptedRandom r;
    queue_four(r);
    EXPECT_TRUE(decide_knockout_stage(again, 4, 1, 15, {2, 1}, 8, r));
    EXPECT_EQ(r.seeds, std::vector<std::uint32_t>{8});
    EXPECT_EQ(r.draws.size(), 24u);
    // The simulation gave Spain a 1:0 win. The user's 2:1 on the right turns the tie round, and
    // the semi-finals are formed from the corrected result, with 15 in place of 3.
    EXPECT_EQ(again.quarter_finals[2], (knockout_tie{1, 2, 3, 15}));
    EXPECT_EQ(again.semi_finals, (semi_finals{{{0, 0, 13, 5}, {0, 0, 15, 14}}}));
    EXPECT_EQ(again.advance_flags, (advance_flags{0, 1, 0}));

    // Semi-finals: the user loses semi-final 2 and plays for third place on the right.
    tournament s;
    s.semi_finals = {{{0, 0, 13, 5}, {0, 0, 15, 14}}};
    ScriptedRandom rs;
    won_match(rs, 0, 0, 0, 0, 2, 1, 1);  // 0 v 9: Brazil 0:1
    won_match(rs, 9, 0, 0, 0, 2, 2, 1);  // simulated 2:1 for Japan, then the user's 0:3
    // The user's 0:3 has to be in place before the final stage is formed. With the simulated 2:1,
    // Japan would have gone to the final instead of the match for third place.
    EXPECT_TRUE(decide_knockout_stage(s, 5, 0, 15, {0, 3}, 2, rs));
    EXPECT_EQ(s.semi_finals, (semi_finals{{{0, 1, 13, 5}, {0, 3, 15, 14}}}));
    EXPECT_EQ(s.final_stage, (final_stage{{{0, 0, 5, 14}, {0, 0, 13, 15}}}));
    EXPECT_EQ(s.advance_flags.in_final_stage, 1);

    // The final stage forms nothing further; a stage outside 4-6 is left alone.
    tournament f;
    f.final_stage = {{{0, 0, 5, 14}, {0, 0, 13, 15}}};
    ScriptedRandom rf;
    won_match(rf, 0, 0, 0, 0, 2, 2, 2);
    // Both nations have strength 0 and draw 0, so the equal sums send the tie to its left side,
    // 13.
    won_match(rf, 0, 0, 0, 0, 2, 1, 2);
    EXPECT_TRUE(decide_knockout_stage(f, 6, 0, 3, {0, 0}, 2, rf));
    EXPECT_EQ(f.final_stage, (final_stage{{{2, 0, 5, 14}, {1, 0, 13, 15}}}));
    EXPECT_EQ(f.semi_finals, semi_finals{});
    for (int stage : {1, 3, 7}) {
        tournament u;
        ScriptedRandom ru;
        EXPECT_FALSE(decide_knockout_stage(u, stage, 0, 1, {1, 0}, 2, ru));
        // Outside stages 4 to 6 the whole tournament must stay as it was, and the generator is not
        // even seeded.
        EXPECT_EQ(u, tournament{});
        EXPECT_TRUE(ru.log.empty());
    }
}

// The first tie gives first and second place, the second tie only the third. In the second case 2
// wins the final 2:0 from the right, 5 comes second, and 7 takes third place with 4:0.
TEST(WorldcupKnockout, Podium) {
    struct Case {
        final_stage finals;
        int first, second, third;
    };
    const Case cases[] = {
        {{{{3, 1, 5, 2}, {1, 2, 7, 3}}}, 5, 2, 3},
        {{{{0, 2, 5, 2}, {4, 0, 7, 3}}}, 2, 5, 7},
    };
    for (const Case& c : cases) {
        const podium p = podium_of(c.finals);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.second, c.second);
        EXPECT_EQ(p.third, c.third);
    }
}

// Every route is called while the table is built, and its result is held as a std::string, so
// EXPECT_EQ compares the text and not the addresses of two literals.
TEST(WorldcupRoutes, ForwardButtonsByStageAndFlags) {
    struct Case {
        const char* where;
        std::string got, expected;
    };
    // A results screen looks one stage ahead: from stage 4 it needs the semi-final flag, so
    // quarter alone still leads to the pairing wc_semi, while semi leads to the results in
    // wc_koniec_smi.
    const decided_flags none{}, quarter{1, 0, 0}, semi{1, 1, 0}, all{1, 1, 1};
    const Case cases[] = {
        {"group Play at 1", group_forward_scene(1, 1), "wc_game"},
        {"group Play at 3", group_forward_scene(3, 0), "wc_game"},
        {"group 1/4 undecided", group_forward_scene(4, 0), "wc_jedczwa"},
        {"group 1/4 decided", group_forward_scene(4, 1), "wc_koniec2"},
        {"group 1/4 at 6", group_forward_scene(6, 1), "wc_koniec2"},
        {"matchday RETURN", matchday_return_scene(), "wc_grupa"},
        {"quarter Play, user in", pairing_forward_scene(4, {1, 0, 0}), "wc_game"},
        {"quarter Play, user out", pairing_forward_scene(4, {0, 1, 1}), "wc_koniec2"},
        {"semi Play, user in", pairing_forward_scene(5, {1, 1, 0}), "wc_game"},
        {"semi Play, user out", pairing_forward_scene(5, {1, 0, 1}), "wc_koniec_smi"},
        {"final Play, user in", pairing_forward_scene(6, {0, 0, 1}), "wc_game"},
        {"final Play, user out", pairing_forward_scene(6, {1, 1, 0}), "wc_koniec_ft"},
        {"1/2 undecided", results_forward_scene(4, quarter), "wc_semi"},
        {"1/2 decided", results_forward_scene(4, semi), "wc_koniec_smi"},
        {"Finals undecided", results_forward_scene(5, semi), "wc_ft"},
        {"Finals decided", results_forward_scene(5, all), "wc_koniec_ft"},
        {"End", results_forward_scene(6, none), "start"},
        {"< at 4", knockout_back_scene(4), "wc_grupa"},
        {"< at 5", knockout_back_scene(5), "wc_koniec2"},
        {"< at 6", knockout_back_scene(6), "wc_koniec_smi"},
        {"match result at 2", results_scene(2), "wc_koniec"},
        {"match result at 5", results_scene(5), "wc_koniec_smi"},
        {"no stage 7", results_scene(7), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.where;
}

// Each knockout stage reads only its own flag: at stage 4 the flags 0, 1, 1 still lead to the
// pairing, because the first one is 0. Stages 1, 3 and 0 lead to the group screen, whatever the
// flags say.
TEST(WorldcupRoutes, ContinueByStageAndTheThreeFlags) {
    struct Case {
        int stage;
        decided_flags flags;
        const char* expected;
    };
    const Case cases[] = {
        {1, {1, 1, 1}, "wc_grupa"},     {3, {}, "wc_grupa"},          {4, {}, "wc_jedczwa"},
        {4, {1, 0, 0}, "wc_koniec2"},   {4, {0, 1, 1}, "wc_jedczwa"}, {5, {1, 0, 0}, "wc_semi"},
        {5, {0, 1, 0}, "wc_koniec_smi"}, {6, {1, 1, 0}, "wc_ft"},     {6, {0, 0, 1}, "wc_koniec_ft"},
        {0, {1, 1, 1}, "wc_grupa"},
    };
    for (const Case& c : cases) EXPECT_STREQ(continue_scene(c.stage, c.flags), c.expected) << c.stage;
}

}  // namespace

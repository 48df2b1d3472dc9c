/*
 * Checks the formation tables against a second copy of them held in kCells. A test makes a
 * Formations, lets reset_formations fill both sides with generic values, then puts a nation's row
 * over one side or both with the two setters, and reads the lists back. The lists count players
 * from 1 to 11 while the rows here count from 0, so each comparison shifts by one. Team 1's x
 * values are measured from the left edge and team 2's from the right, with y, swing range and step
 * shared. The last test skips the reset and checks only that side() reaches the right team's
 * lists.
 */
#include "match/formations.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using match::Formations;

// Two content areas: a wide window and a 4:3 one, so values tied to the
// width are told apart from fixed ones.
constexpr double kWidths[] = {1422.0 + 2.0 / 9, 1066.0 + 2.0 / 3};
// H/2 is 400 here, so a goalkeeper's table value of 18 becomes a home y of 418.
constexpr double kH = 800;

// Every nation's eleven as the formation tables give them: home x of team 1's
// player (team 2 stands at W minus it); home y less H/2, swing range and step
// per frame (the same for both sides).
struct NationCells {
    // Used only in failure messages. The number in it is for the reader, as rows are found by
    // position.
    const char* nation;
    // Kept as text so that a row can mix spots fixed from the left edge with spots that move with
    // the width; spot_x turns them into numbers.
    const char* home_x[11];
    int home_y[11];
    int swing_range[11];
    int step[11];
};
// Row order is the nation number less one: nation 5 is read from kCells[4]. Moving a row compares
// it with another nation's formation.
const NationCells kCells[16] = {
    {"1 Poland",
     {"100", "200", "245", "245", "200", "W/2-150", "W/2-150", "W/2-150", "W/2+250", "W/2+300", "W/2+300"},
     {18, 270, 120, -80, -230, 210, 20, -170, 18, -230, 270},
     {100, 41, 50, 52, 45, 43, 45, 42, 45, 62, 58},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}},
    {"2 Germany",
     {"100", "200", "270", "200", "W/2-160", "W/2-160", "W/2-100", "W/2-100", "W/2+250", "W/2+300", "W/2+300"},
     {18, 200, 20, -160, -240, 280, 120, -80, 50, -180, 220},
     {100, 37, 80, 60, 40, 52, 50, 45, 68, 75, 72},
     {6, 2, 3, 2, 2, 2, 2, 2, 3, 3, 4}},
    {"3 Spain",
     {"100", "200", "245", "200", "W/2-150", "W/2-130", "W/2-150", "W/2+300", "W/2+300", "W/2+300", "W/2+300"},
     {18, 228, 18, -190, -230, 18, 270, -110, 150, -240, 280},
     {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3}},
    {"4 France",
     {"100", "200", "245", "200", "245", "W/2-130", "W/2-150", "W/2-150", "W/2+320", "W/2+300", "W/2+300"},
     {18, 228, 100, -190, -60, 18, 200, -140, 0, -240, 280},
     {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3}},
    {"5 Brazil",
     {"100", "240", "200", "240", "200", "W/2-100", "W/2-100", "W/2+250", "W/2+250", "W/2+320", "W/2+320"},
     {18, 250, 120, -210, -80, -100, 140, -70, 110, -240, 280},
     {100, 50, 69, 57, 44, 61, 52, 42, 20, 69, 73},
     {7, 2, 2, 2, 2, 3, 4, 3, 4, 3, 3}},
    {"6 Argentina",
     {"100", "240", "200", "240", "200", "W/2-100", "W/2-100", "W/2-170", "W/2+250", "W/2+320", "W/2+320"},
     {18, 250, 120, -210, -80, -100, 140, 20, 20, -240, 280},
     {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3}},
    {"7 Italy",
     {"100", "245", "245", "245", "245", "W/2-160", "W/2-150", "W/2-150", "W/2+250", "W/2+300", "W/2+300"},
     {18, 270, 120, -210, -60, 18, 230, -190, 0, -160, 200},
     {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3}},
    {"8 Portugal",
     {"100", "200", "245", "245", "200", "W/2-100", "W/2-150", "W/2-100", "W/2+250", "W/2+300", "W/2+300"},
     {18, 270, 120, -80, -230, 210, 20, -170, 18, -230, 270},
     {100, 37, 56, 60, 40, 52, 50, 45, 68, 75, 72},
     {6, 2, 2, 2, 2, 2, 2, 2, 3, 4, 4}},
    {"9 USA",
     {"100", "200", "245", "245", "200", "W/2-100", "W/2-150", "W/2-100", "W/2-150", "W/2+300", "W/2+300"},
     {18, 270, 120, -80, -230, 250, 90, -200, -60, -120, 160},
     {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}},
    {"10 Wales",
     {"100", "200", "245", "200", "W/2-150", "W/2-180", "W/2-150", "W/2-180", "W/2+250", "W/2+300", "W/2+300"},
     {18, 228, 18, -190, -230, 100, 270, -80, 20, -200, 240},
     {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}},
    {"11 England",
     {"100", "240", "200", "240", "200", "W/2-100", "W/2-100", "W/2+280", "W/2+230", "W/2+320", "W/2+320"},
     {18, 250, 110, -210, -70, -100, 140, -70, 110, -240, 280},
     {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},
     {6, 2, 2, 2, 2, 3, 2, 2, 3, 3, 3}},
    {"12 Colombia",
     {"100", "240", "200", "240", "200", "W/2-100", "W/2-100", "W/2+310", "W/2+310", "W/2+250", "W/2+250"},
     {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},
     {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},
     {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2}},
    {"13 Ghana",
     {"100", "240", "200", "240", "200", "W/2-80", "W/2-150", "W/2+270", "W/2+320", "W/2+220", "W/2+220"},
     {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},
     {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},
     {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
    {"14 Korea Rep.",
     {"100", "245", "245", "245", "245", "W/2-160", "W/2-150", "W/2-150", "W/2-160", "W/2+300", "W/2+300"},
     {18, 270, 120, -210, -60, 100, 230, -190, -80, -60, 100},
     {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},
     {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
    {"15 Japan",
     {"100", "240", "200", "240", "200", "W/2-150", "W/2-150", "W/2+320", "W/2+320", "W/2+220", "W/2+220"},
     {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},
     {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},
     {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
    {"16 Australia",
     {"100", "200", "245", "245", "200", "W/2-150", "W/2-150", "W/2-150", "W/2+320", "W/2+270", "W/2+270"},
     {18, 270, 120, -80, -230, 250, 20, -220, 18, -230, 270},
     {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},
     {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
};
// "100" or "W/2-150": a fixed x, or one from the middle of the area.
double spot_x(const std::string& cell, double w) {
    // rfind with position 0 is a prefix test. substr(3) keeps the sign, so at w = 1200 "W/2-150"
    // gives 600 + (-150) = 450. A middle spot has to be written with an offset, because std::stod
    // throws on the empty text that a bare "W/2" would leave.
    return cell.rfind("W/2", 0) == 0 ? w / 2 + std::stod(cell.substr(3)) : std::stod(cell);
}

TEST(Formations, EveryNationsCellsOnBothSides) {
    for (double w : kWidths) {
        // As n climbs from 1 to 16, 17 - n falls from 16 to 1, so both sides go through all
        // sixteen rows. The two are never equal because 17 is odd: n = 5 pairs with 12.
        for (int n = 1; n <= 16; ++n) {
            // Team 2 plays another nation, so each side is seen to take its own row.
            const int nation[] = {0, n, 17 - n};
            Formations f;
            match::reset_formations(f, w, kH);
            // ASSERT rather than EXPECT: if a setter refuses the nation, the lists still hold
            // generic values and the comparisons below would only add noise.
            ASSERT_TRUE(match::set_team1_formation(f, nation[1], w, kH));
            ASSERT_TRUE(match::set_team2_formation(f, nation[2], w, kH));
            for (int team : {1, 2}) {
                const NationCells& row = kCells[nation[team] - 1];
                const match::SideLists s = f.side(team);
                for (int i = 1; i <= 11; ++i) {
                    SCOPED_TRACE(testing::Message() << "w " << w << " team " << team << " " << row.nation
                                                    << " player " << i);
                    const double x = spot_x(row.home_x[i - 1], w);
                    // The mirror is taken over the full width. At w = 1066.67 the cell "W/2-150"
                    // is 383.33 for team 1 and 683.33 for team 2. These widths are not whole
                    // numbers, hence the comparison with a rounding tolerance.
                    EXPECT_DOUBLE_EQ(s.home_x[i], team == 1 ? x : w - x);
                    // Only x is mirrored; a player with 270 stands at y 670 on either side.
                    EXPECT_DOUBLE_EQ(s.home_y[i], kH / 2 + row.home_y[i - 1]);
                    EXPECT_EQ(s.swing_range[i], row.swing_range[i - 1]);
                    EXPECT_EQ(s.ruch[i], row.step[i - 1]);
                }
            }
        }
    }
}

TEST(Formations, HomeYFollowsTheHeight) {
    Formations f;
    match::reset_formations(f, 600, 1000);
    ASSERT_TRUE(match::set_team1_formation(f, 4, 600, 1000));
    EXPECT_EQ(f.home_y_1[1], 518);
    EXPECT_EQ(f.home_y_1[4], 310);
    // 620 lies beyond the width of 600: a home spot is not clamped to the area.
    EXPECT_EQ(f.home_x_1[9], 620);  // W/2 + 320
}

TEST(Formations, EveryNationsGoalkeeperAndPerPlayerConstants) {
    const double w = kWidths[0];
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        Formations f;
        match::reset_formations(f, w, kH);
        ASSERT_TRUE(match::set_team1_formation(f, n, w, kH));
        // Both sides may take the same nation; the setters accept it.
        ASSERT_TRUE(match::set_team2_formation(f, n, w, kH));
        EXPECT_EQ(f.home_x_1[1], 100);
        EXPECT_DOUBLE_EQ(f.home_x_2[1], w - 100);
        EXPECT_EQ(f.home_y_1[1], 418);
        EXPECT_EQ(f.swing_range_1[1], 100);
        // The step is 5 for nations 13 to 16, 7 for Brazil and 6 for the others.
        EXPECT_TRUE(f.ruch_1[1] >= 5 && f.ruch_1[1] <= 7);
        for (int i = 1; i <= 11; ++i) {
            SCOPED_TRACE(i);
            // Checked first because goradol starts equal to ruch: with a step of zero or less, the
            // equality below would hold without meaning a downward start.
            EXPECT_GT(f.ruch_1[i], 0);
            EXPECT_EQ(f.goradol1[i], f.ruch_1[i]);  // first step downwards
            EXPECT_EQ(f.goradol2[i], f.ruch_2[i]);
            EXPECT_EQ(f.pred_mag_1[i], 60);
            EXPECT_EQ(f.pred_mag_2[i], 60);
            EXPECT_EQ(f.silaX_1[i], 200);
            // Same size as team 1's value with the sign turned, in line with the mirrored home
            // spots.
            EXPECT_EQ(f.silaX_2[i], -200);
        }
    }
}

TEST(Formations, KickExtraByPlayerWithTeam2Spain) {
    struct Case {
        int nation, team, p8, p9, p10, p11;
    };
    // Nation 3 is the one exception, and only as team 2: player 9 gets 55 instead of 0, and
    // players 10 and 11 get 70 instead of 80. The row {3, 1} shows that Spain as team 1 keeps the
    // common values.
    const Case cases[] = {
        {1, 1, 55, 0, 80, 80}, {1, 2, 55, 0, 80, 80}, {3, 1, 55, 0, 80, 80},
        {3, 2, 55, 55, 70, 70}, {16, 2, 55, 0, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nation " << c.nation << " team " << c.team);
        Formations f;
        match::reset_formations(f, 1200, kH);
        match::set_team1_formation(f, c.nation, 1200, kH);
        // Team 2 gets the same nation even when team 1 is the one checked, so the case {3, 1} also
        // shows that team 2's exception does not spill over to team 1.
        match::set_team2_formation(f, c.nation, 1200, kH);
        const auto& extra = c.team == 1 ? f.kick_vy_extra_1 : f.kick_vy_extra_2;
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(extra[i], 55);
        EXPECT_EQ(extra[8], c.p8);
        EXPECT_EQ(extra[9], c.p9);
        EXPECT_EQ(extra[10], c.p10);
        EXPECT_EQ(extra[11], c.p11);
    }
}

TEST(Formations, GenericValuesStayForASideWithNoNation) {
    for (double w : kWidths) {
        SCOPED_TRACE(w);
        Formations generic;
        match::reset_formations(generic, w, kH);
        // Sampled from the generic table; team 2 is not team 1's mirror.
        EXPECT_EQ(generic.home_x_1[1], 100);
        EXPECT_DOUBLE_EQ(generic.home_x_1[8], w / 2 + 50);
        EXPECT_DOUBLE_EQ(generic.home_x_1[11], w / 2 + 350);
        EXPECT_DOUBLE_EQ(generic.home_x_2[3], w - 245);
        // A mirror of team 1's player 8 would stand at w - (w/2 + 50) = w/2 - 50, not w/2 - 250.
        // The two generic sides have to be kept as separate tables.
        EXPECT_DOUBLE_EQ(generic.home_x_2[8], w / 2 - 250);
        EXPECT_EQ(generic.home_y_1[4], 250);
        EXPECT_EQ(generic.home_y_2[5], 150);  // fixed, whatever H is
        // Measured from the bottom edge, unlike the nations' rows, which count from H/2: 600 at
        // this height.
        EXPECT_EQ(generic.home_y_1[11], kH - 200);
        EXPECT_EQ(generic.swing_range_1[9], 70);
        EXPECT_EQ(generic.swing_range_2[8], 20);
        EXPECT_EQ(generic.ruch_1[3], 3);
        EXPECT_EQ(generic.ruch_2[4], 1);
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(generic.goradol1[i], generic.ruch_1[i]);
            EXPECT_EQ(generic.goradol2[i], generic.ruch_2[i]);
            // Before a nation is set all eleven players have 55; the 0 and 80 seen in the test
            // above come from the setters.
            EXPECT_EQ(generic.kick_vy_extra_1[i], 55);
            EXPECT_EQ(generic.kick_vy_extra_2[i], 55);
            EXPECT_EQ(generic.pred_mag_2[i], 60);
            EXPECT_EQ(generic.silaX_1[i], 200);
            EXPECT_EQ(generic.silaX_2[i], -200);
        }

        // 0 and 17 sit just outside the valid 1 to 16. INT_MIN guards the order of work: n - 1
        // would overflow on it, so the range has to be checked before a row index is computed.
        for (int n : {0, 17, -1, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(n);
            // A fresh copy for each number, so that a change left by one refused call cannot be
            // blamed on the next.
            Formations f = generic;
            EXPECT_FALSE(match::set_team1_formation(f, n, w, kH));
            EXPECT_FALSE(match::set_team2_formation(f, n, w, kH));
            // A refused number must return false and leave the lists as they were, so that a side
            // with no nation still has a usable formation.
            EXPECT_EQ(f.home_x_1, generic.home_x_1);
            EXPECT_EQ(f.home_x_2, generic.home_x_2);
            EXPECT_EQ(f.home_y_2, generic.home_y_2);
            EXPECT_EQ(f.ruch_2, generic.ruch_2);
            EXPECT_EQ(f.swing_range_1, generic.swing_range_1);
        }
        // One side's nation leaves the other side alone.
        Formations f = generic;
        ASSERT_TRUE(match::set_team1_formation(f, 5, w, kH));
        EXPECT_EQ(f.home_x_2, generic.home_x_2);
        EXPECT_EQ(f.ruch_2, generic.ruch_2);
        EXPECT_EQ(f.kick_vy_extra_2, generic.kick_vy_extra_2);
    }
}

TEST(Formations, SideGivesTheListsOfThatTeam) {
    // Writes through side(t) land in that team's named lists only.
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        Formations f;
        // s is a local object, yet its members stand for the lists inside f: the writes below are
        // read back through f itself.
        match::SideLists s = f.side(team);
        // Each list gets its own index and its own value, so two lists swapped inside side() show
        // up as a mismatch.
        s.home_x[1] = 1;
        s.home_y[2] = 2;
        s.swing_range[3] = 3;
        s.ruch[4] = 4;
        // Negative because goradol carries a direction as well as a size, unlike ruch.
        s.goradol[5] = -5;
        s.pred_mag[6] = 6;
        s.silaX[7] = 7;
        s.kick_vy_extra[8] = 8;
        const bool one = team == 1;
        EXPECT_EQ((one ? f.home_x_1 : f.home_x_2)[1], 1);
        EXPECT_EQ((one ? f.home_y_1 : f.home_y_2)[2], 2);
        EXPECT_EQ((one ? f.swing_range_1 : f.swing_range_2)[3], 3);
        EXPECT_EQ((one ? f.ruch_1 : f.ruch_2)[4], 4);
        EXPECT_EQ((one ? f.goradol1 : f.goradol2)[5], -5);
        EXPECT_EQ((one ? f.pred_mag_1 : f.pred_mag_2)[6], 6);
        EXPECT_EQ((one ? f.silaX_1 : f.silaX_2)[7], 7);
        EXPECT_EQ((one ? f.kick_vy_extra_1 : f.kick_vy_extra_2)[8], 8);
        // Expects zeros on the other side without a reset having run, so a newly made Formations
        // must start with these elements cleared.
        EXPECT_EQ((one ? f.home_x_2 : f.home_x_1)[1], 0);
        EXPECT_EQ((one ? f.goradol2 : f.goradol1)[5], 0);
    }
}

}  // namespace

// The tournament in the save store: the file form of every record, lenient
// reading, and files changed outside the game.
#include "scenes/tournament_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

using namespace worldcup;
namespace tf = scenes::tournament_file;
using platform::Json;

namespace {

// A tournament in the middle of the semi-finals, every record away from its default.
tournament sample() {
    // Built from defaults, so a record not assigned below keeps its default; final_stage is one.
    tournament t;
    // Four groups of four in draw order, using nations 1 to 16 once each. That matters because a
    // draw that repeats a nation, or holds 0 or 17, is read as damaged.
    t.groups.gr = {{{9, 2, 16, 4}, {5, 6, 7, 8}, {1, 10, 11, 12}, {13, 14, 15, 3}}};
    for (std::size_t g = 0; g < 4; ++g) {
        group_results& r = t.results[g];
        // An outcome is the winning nation's number, not its place, and 0 means a level match.
        // Taking it from the group's own draw gives group 3 (1, 10, 11, 12) the outcomes 1, 0, 11,
        // 0, 1, 0.
        r.kto_wygral = {t.groups.gr[g][0], 0, t.groups.gr[g][2], 0, t.groups.gr[g][0], 0};
        r.bramki_lewe = {2, 1, 3, 0, 1, 2};
        r.bramki_prawe = {0, 1, 1, 0, 0, 2};
        r.punkty = {9, 2, 3, 2};
        r.br_plus = {6, 3, 4, 2};
        r.br_minus = {0, 3, 6, 6};
    }
    // A tie is left goals, right goals, left nation, right nation. Here 9 beats 6 by 2:1, 5 beats
    // 2 by 1:0, 1 beats 14 by 3:0 and 13 beats 10 by 4:1, which gives the semi-finals 9 against 5
    // and 1 against 13.
    t.quarter_finals = {{{2, 1, 9, 6}, {0, 1, 2, 5}, {3, 0, 1, 14}, {1, 4, 10, 13}}};
    t.semi_finals = {{{0, 0, 9, 5}, {0, 0, 1, 13}}};
    t.advance_flags = {1, 1, 0};
    t.stage = 5;
    return t;
}

// Tests reach the cabinets two ways: through the store, as the game does, and straight through the
// files, to see or change what is on disk.
class WorldcupFileTest : public ::testing::Test {
protected:
    // Declared before the store, which is built from its path; members are created in this order
    // and destroyed in reverse.
    TempFolder dir;
    platform::Store store{dir.path};

    std::filesystem::path file(const char* cabinet) const { return dir.path / (std::string(cabinet) + ".txt"); }
    // Goes past the store, so a test using it also requires that a write has reached the disk by
    // the time the call returns.
    Json file_json(const char* cabinet) const {
        std::ifstream in(file(cabinet));
        return Json::parse(in);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is complete before anything reads it.
    void write_file(const char* cabinet, const Json& j) const { std::ofstream(file(cabinet)) << j.dump(); }
    // A fresh store reads the tournament cabinet as a new visit would.
    tournament read_back(tf::read_result* result = nullptr) const {
        platform::Store fresh{dir.path};
        // Starts from defaults, so whatever the reader leaves alone shows up as a default in the
        // comparison.
        tournament t;
        const tf::read_result r = tf::read_tournament(fresh, t);
        if (result) *result = r;
        return t;
    }
};

TEST_F(WorldcupFileTest, TheTenKeysInTheirFileFormAndBack) {
    const tournament t = sample();
    tf::write_tournament(store, t);
    const Json j = file_json(tf::nazwa_save_wc);
    // The stage, the draw, four group results, three lists of ties and the advance flags.
    EXPECT_EQ(j.size(), 10u);
    EXPECT_EQ(j["s_stage"], 5);
    EXPECT_EQ(j["s_grupy"].size(), 16u);
    EXPECT_EQ(j["s_grupy"]["gr3_dr1"], 1);
    EXPECT_EQ(j["s_grupy"]["gr4_dr4"], 3);
    EXPECT_EQ(j["save_gr3_wyniki"]["kto_wygral"], Json::parse("[1, 0, 11, 0, 1, 0]"));
    EXPECT_EQ(j["save_gr1_wyniki"]["bramki_prawe"], Json::parse("[0, 1, 1, 0, 0, 2]"));
    EXPECT_EQ(j["save_gr2_wyniki"]["dr1_punkty"], 9);
    EXPECT_EQ(j["save_gr2_wyniki"]["dr3_br_minus"], 6);
    // Three lists of six fixtures, plus three tallies for each of four places: 3 + 12 = 15.
    EXPECT_EQ(j["save_gr2_wyniki"].size(), 15u);
    EXPECT_EQ(j["s_quarter"], Json::parse("[[2,1,9,6],[0,1,2,5],[3,0,1,14],[1,4,10,13]]"));
    EXPECT_EQ(j["s_semi"], Json::parse("[[0,0,9,5],[0,0,1,13]]"));
    // The sample has no final paired yet; it is still written, as two ties of zeros, not left out.
    EXPECT_EQ(j["s_final"], Json::parse("[[0,0,0,0],[0,0,0,0]]"));
    EXPECT_EQ(j["s_awans"], Json::parse("[1,1,0]"));

    tf::read_result r;
    EXPECT_EQ(read_back(&r), t);
    EXPECT_TRUE(r.loaded);
    EXPECT_FALSE(r.damaged);
}

TEST_F(WorldcupFileTest, ReadLenientlyAnyWholeNumberAndMissingMembersKeepDefaults) {
    Json j = Json::object();
    // JSON may spell a whole number as 3.0 or 3e0; both must read as 3, while 1.5 counts as damage
    // in the cases below.
    j["s_stage"] = 3.0;
    // The draw is needed here, since results stored beside a null draw are reported as damaged.
    j["s_grupy"] = tf::to_json(sample().groups);
    j["save_gr2_wyniki"] = Json::parse(R"({"kto_wygral": [5.0, -1, -1, -1, -1, -1], "bramki_lewe": [1, 0, 0, 0, 0, 0],
                                          "dr1_punkty": 3e0, "dr1_br_plus": 1})");
    j["s_awans"] = Json::parse("[1.0, 0, 0]");
    write_file(tf::nazwa_save_wc, j);
    tf::read_result r;
    const tournament t = read_back(&r);
    // Absent keys and absent result members are not damage; only values that are present and wrong
    // are.
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(t.stage, 3);
    EXPECT_EQ(t.groups, sample().groups);
    EXPECT_EQ(t.results[1].kto_wygral[0], 5);
    EXPECT_EQ(t.results[1].bramki_lewe[0], 1);
    EXPECT_EQ(t.results[1].bramki_prawe, (std::array<int, 6>{}));  // missing: default
    EXPECT_EQ(t.results[1].punkty, (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(t.results[0], group_results{});  // missing key: default record
    EXPECT_EQ(t.quarter_finals, quarter_finals{});
    EXPECT_EQ(t.advance_flags, (advance_flags{1, 0, 0}));
}

TEST_F(WorldcupFileTest, DamagedRecordsKeepTheirDefaultsAndNothingElseChanges) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;
    };
    // Each case swaps one key's value for a wrong type, length or range. The value 1e300 is whole
    // but far beyond an int, so its range has to be checked before it is converted.
    const Case cases[] = {
        {"draw of the wrong type", "s_grupy", "[1, 2, 3]"},
        {"results without their draw", "s_grupy", "null"},
        {"draw with a nation twice", "s_grupy",
         R"({"gr1_dr1":9,"gr1_dr2":9,"gr1_dr3":16,"gr1_dr4":4,"gr2_dr1":5,"gr2_dr2":6,"gr2_dr3":7,"gr2_dr4":8,
             "gr3_dr1":1,"gr3_dr2":10,"gr3_dr3":11,"gr3_dr4":12,"gr4_dr1":13,"gr4_dr2":14,"gr4_dr3":15,"gr4_dr4":3})"},
        {"draw with nation 0", "s_grupy", R"({"gr1_dr1":0})"},
        {"draw with nation 17", "s_grupy", R"({"gr2_dr3":17})"},
        {"draw missing a member", "s_grupy", R"({"gr1_dr1":9,"gr1_dr2":2})"},
        {"draw with a text", "s_grupy", R"({"gr1_dr1":"9"})"},
        {"results not an object", "save_gr1_wyniki", "[0, 0]"},
        {"outcomes short", "save_gr2_wyniki", R"({"kto_wygral":[-1,-1,-1,-1,-1]})"},
        {"outcome 17", "save_gr3_wyniki", R"({"kto_wygral":[17,-1,-1,-1,-1,-1]})"},
        {"goals negative", "save_gr4_wyniki", R"({"bramki_lewe":[-2,0,0,0,0,0]})"},
        {"goals as texts", "save_gr4_wyniki", R"({"bramki_prawe":["1","0","0","0","0","0"]})"},
        {"tally not whole", "save_gr1_wyniki", R"({"dr2_punkty":1.5})"},
        {"tally an array", "save_gr1_wyniki", R"({"dr4_br_plus":[1]})"},
        {"three quarter-finals", "s_quarter", "[[0,0,1,2],[0,0,3,4],[0,0,5,6]]"},
        {"a tie with nation 17", "s_quarter", "[[0,0,1,2],[0,0,3,17],[0,0,5,6],[0,0,7,8]]"},
        {"a tie of three numbers", "s_semi", "[[0,0,1],[0,0,3,4]]"},
        {"semi-finals an object", "s_semi", R"({"a":1})"},
        {"final stage of one tie", "s_final", "[[1,0,1,2]]"},
        {"two advance flags", "s_awans", "[1,1]"},
        {"advance flag 2", "s_awans", "[2,0,0]"},
        {"stage 9", "s_stage", "9"},
        {"stage 0", "s_stage", "0"},
        {"stage 2.5", "s_stage", "2.5"},
        {"stage as text", "s_stage", R"("3")"},
        {"stage huge", "s_stage", "1e300"},
    };
    const tournament good = sample();
    for (const Case& c : cases) {
        // Written afresh for each case, so the damage of one never reaches the next.
        tf::write_tournament(store, good);
        Json j = file_json(tf::nazwa_save_wc);
        // Replaces the whole record rather than merging into it, so a results case holds just the
        // member it names.
        j[c.key] = Json::parse(c.value);
        write_file(tf::nazwa_save_wc, j);

        tf::read_result r;
        const tournament t = read_back(&r);
        // The two answers are separate: loaded says the cabinet was there, damaged that something
        // in it was refused.
        EXPECT_TRUE(r.loaded) << c.what;
        EXPECT_TRUE(r.damaged) << c.what;
        tournament expected = good;
        const std::string key = c.key;
        // Outcomes are nation numbers that mean something only beside their draw, so losing the
        // draw resets all four groups' results too.
        if (key == "s_grupy") {
            expected.groups = groups{};
            expected.results = all_group_results{};
        }
        // Keys count groups from 1 and the array from 0: save_gr3_wyniki resets results[2].
        for (int g = 1; g <= 4; ++g)
            if (key == tf::save_gr_wyniki(g)) expected.results[static_cast<std::size_t>(g - 1)] = group_results{};
        if (key == "s_quarter") expected.quarter_finals = quarter_finals{};
        if (key == "s_semi") expected.semi_finals = semi_finals{};
        if (key == "s_final") expected.final_stage = final_stage{};
        if (key == "s_awans") expected.advance_flags = advance_flags{};
        if (key == "s_stage") expected.stage = 1;
        EXPECT_EQ(t, expected) << c.what;
    }
}

TEST_F(WorldcupFileTest, NoCabinetChangesNothing) {
    // Filled beforehand on purpose: a reader that cleared its output before finding no cabinet
    // would fail here.
    tournament t = sample();
    const tf::read_result r = tf::read_tournament(store, t);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(t, sample());
}

TEST_F(WorldcupFileTest, MainCabinetReadsAndTheTournamentsFlags) {
    // With no main cabinet yet, a nation reads as nothing, while goals and flags read as 0.
    EXPECT_EQ(tf::read_nation(store, tf::s_dr1_WC), std::nullopt);
    EXPECT_EQ(tf::read_match_goals(store).user, 0);
    EXPECT_EQ(tf::read_flag(store, tf::s_czy_losowano), 0);

    // Good and bad values side by side, each judged alone: 14.0 is nation 14, 17 is no nation,
    // goals of -1 read as 0, and a flag of 2 or the text "1" reads as 0.
    write_file(tf::nazwa_save, Json::parse(R"({"s_dr1_WC": 14.0, "nr_druzyny2WC": 17, "gole1WC": 3,
        "gole2WC": -1, "s_czy_losowano": 1, "s_czy_losowano_quarter": 1, "s_czy_losowano_semi": 2,
        "s_czy_losowano_final": "1"})"));
    EXPECT_EQ(tf::read_nation(store, tf::s_dr1_WC), 14);
    EXPECT_EQ(tf::read_nation(store, tf::nr_druzyny2WC), std::nullopt);
    const match_goals g = tf::read_match_goals(store);
    EXPECT_EQ(g.user, 3);
    EXPECT_EQ(g.opponent, 0);
    EXPECT_EQ(tf::read_flag(store, tf::s_czy_losowano), 1);
    const decided_flags f = tf::read_decided_flags(store);
    EXPECT_EQ(f.quarter, 1);
    EXPECT_EQ(f.semi, 0);
    EXPECT_EQ(f.final, 0);

    // Closing the tournament sets the first two flags to 1 and the three decided flags to 0.
    tf::reset_tournament_flags(store);
    const Json j = file_json(tf::nazwa_save);
    EXPECT_EQ(j["s_odnowa_WC"], 1);
    EXPECT_EQ(j["s_mecz_pausa_WC"], 1);
    EXPECT_EQ(j["s_czy_losowano_quarter"], 0);
    EXPECT_EQ(j["s_czy_losowano_semi"], 0);
    EXPECT_EQ(j["s_czy_losowano_final"], 0);
    EXPECT_EQ(j["s_dr1_WC"], 14.0);  // the rest of the cabinet stays
}

TEST_F(WorldcupFileTest, SaveTournamentStateStoresTheTournamentThenMarksItInProgress) {
    tf::save_tournament_state(store, sample());
    EXPECT_EQ(read_back(), sample());
    // This flag runs the other way from what one might expect: 0 while a tournament is in
    // progress, 1 once it is reset.
    EXPECT_EQ(file_json(tf::nazwa_save)["s_odnowa_WC"], 0);
    // Stages 4, 5 and 6 stand for the quarter-finals, semi-finals and final.
    EXPECT_EQ(tf::ties_key(5), "s_semi");
    EXPECT_EQ(tf::decided_key(6), "s_czy_losowano_final");
    // The stage passed in picks the ties, not the tournament's own: the sample is at stage 5, yet
    // 4 gives its quarter-finals.
    EXPECT_EQ(tf::ties_value(sample(), 4).second, tf::to_json(sample().quarter_finals));
}

}  // namespace

/*
 * Checks the table of nations and the file names, frame layout and animation sequences built from
 * it. Nations are numbered 1 to 16 and players 1 to 11, and the lookups turn a pair of these into
 * a sheet path and a badge path. Known pairs are compared first, then the whole table in order,
 * then numbers out of range, which must give null, an empty string or an empty optional. The last
 * test loads a whole side into lists that a refused load must have left alone.
 */
#include "match/nations.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using match::badge_file;
using match::nation_row;
using match::sheet_file;

TEST(Nations, NamesAndFilesOfSampleNations) {
    struct Case {
        int nation;
        const char* name;
        int player;
        const char* sheet;
        const char* badge;
    };
    const Case cases[] = {
        {1, "Poland", 1, "images/pilkarz_poland1.png", "images/player_poland1.png"},
        {2, "Germany", 1, "images/pilkarz_germany1.png", "images/player_deutsch1.png"},
        {2, "Germany", 11, "images/pilkarz_germany11.png", "images/player_deutsch11.png"},
        {9, "USA", 11, "images/pilkarz_usa11.png", "images/player_usa11.png"},
        {10, "Wales", 10, "images/pilkarz_wales10.png", "images/player_wales10.png"},
        {14, "Korea Rep.", 10, "images/pilkarz_korea10.png", "images/player_korea10.png"},
        {16, "Australia", 7, "images/pilkarz_australia7.png", "images/player_australia7.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        // Ends the test on a null row, since the next line reads through the pointer.
        ASSERT_NE(nation_row(c.nation), nullptr);
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(nation_row(c.nation)->nazwa_druz, c.name);
        EXPECT_EQ(sheet_file(c.nation, c.player), c.sheet);
        EXPECT_EQ(badge_file(c.nation, c.player), c.badge);
    }
}

TEST(Nations, NationOrderAndWords) {
    const char* order[] = {"Poland", "Germany", "Spain",   "France",   "Brazil", "Argentina",  "Italy", "Portugal",
                           "USA",    "Wales",   "England", "Colombia", "Ghana",  "Korea Rep.", "Japan", "Australia"};
    const char* flags[] = {"pol", "ger", "esp", "fra", "bra", "arg", "ita", "por",
                           "usa", "wal", "eng", "col", "gha", "kor", "jpn", "aus"};
    // Nations count from 1 and the two arrays from 0, so nation 14 is checked against order[13],
    // "Korea Rep.", and flags[13], "kor".
    for (int n = 1; n <= match::kNationCount; ++n) {
        SCOPED_TRACE(n);
        const match::NationRow* row = nation_row(n);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->nazwa_druz, order[n - 1]);
        EXPECT_STREQ(row->flag_code, flags[n - 1]);
        // Only Germany names its badges with another word than its sheets.
        EXPECT_EQ(std::string(row->sheet_word) == row->badge_word, n != 2);
    }
}

TEST(Nations, AnyIntOutsideTheRangeIsNoNationOrPlayer) {
    // 0 and 17 lie just outside the range; the two extremes show that the range check holds for
    // any int, where arithmetic such as INT_MIN - 1 would overflow.
    for (int n : {0, 17, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(nation_row(n), nullptr);
        EXPECT_EQ(sheet_file(n, 1), "");
        EXPECT_EQ(badge_file(n, 1), "");
        EXPECT_FALSE(match::sheet_for(n, 1).has_value());
    }
    // Nation 1 is valid, so only the player number can cause the refusal here.
    for (int i : {0, 12, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet_file(1, i), "");
        EXPECT_EQ(badge_file(1, i), "");
        EXPECT_FALSE(match::sheet_for(1, i).has_value());
    }
}

TEST(Nations, SheetsShareOneLayoutAndThreeSequences) {
    auto sheet = match::sheet_for(5, 3);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->path, "images/pilkarz_brazil3.png");
    EXPECT_EQ(sheet->frame_w, 50);
    EXPECT_EQ(sheet->frame_h, 70);
    EXPECT_EQ(sheet->frame_count, 5);

    const auto seqs = match::player_sequences();
    // Stops here on another size, as the loop below indexes seqs up to 2.
    ASSERT_EQ(seqs.size(), 3u);
    struct Want {
        const char* name;
        int start, count, loops;
    };
    // Together the three cover frames 1 to 5 without overlap: 1-3, 4 and 5.
    const Want want[] = {{"walking", 1, 3, 0}, {"kick_wlewo", 4, 1, 1}, {"kick_wprawo", 5, 1, 1}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(want[k].name);
        EXPECT_EQ(seqs[k].name, want[k].name);
        EXPECT_EQ(seqs[k].start, want[k].start);
        EXPECT_EQ(seqs[k].count, want[k].count);
        EXPECT_EQ(seqs[k].loop_count, want[k].loops);
        EXPECT_EQ(seqs[k].time_ms, 500);
        // Frames count from 1, so the last one used is start + count - 1: 3 for "walking", 5 for
        // "kick_wprawo", which just fits a sheet of 5.
        EXPECT_LE(seqs[k].start + seqs[k].count - 1, match::options.frame_count);
    }
}

TEST(Nations, LoadingASideFillsElevenOrChangesNothing) {
    match::SheetList sheets;
    match::BadgeList badges;
    // Gives the badges a known grey state, against which the refused loads below are judged.
    match::reset_badges(badges);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(badges[i], "images/player_szary.png");

    // No nation: badges stay grey, no sheets appear.
    for (int n : {0, 17, -3, INT_MAX}) EXPECT_FALSE(match::load_team_sprites(n, sheets, badges));
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(badges[i], match::kGreyBadge);
        EXPECT_EQ(sheets[i].path, "");
    }

    // Reuses the same lists, so this load must also replace the grey badges; player i lands at
    // index i.
    ASSERT_TRUE(match::load_team_sprites(2, sheets, badges));
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheets[i].path, "images/pilkarz_germany" + std::to_string(i) + ".png");
        EXPECT_EQ(sheets[i].frame_count, 5);
        EXPECT_EQ(badges[i], "images/player_deutsch" + std::to_string(i) + ".png");
    }
}

}  // namespace

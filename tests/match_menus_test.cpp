// The screens around a match: difficulty, continue, pause and result.
#include <gtest/gtest.h>

#include <vector>

#include "menus_fixture.h"
#include "platform/buttons.h"

namespace {

using menus_test::Menus;

// Each press records 1 or 3 under its variant's key alone, then moves on.
TEST_F(Menus, DifficultyWritesItsKeyOnly) {
    struct Case {
        const char* scene;
        const char* subtitle;
        const char* button;
        const char* key;
        const char* other_key;
        int level;
        const char* next;
    };
    const Case cases[] = {
        {"diff_comp", "Human vs Computer", "easy", "s_diff_level", "s_diff_levelWC", 1, "pvc_wyb"},
        {"diff_comp", "Human vs Computer", "hard", "s_diff_level", "s_diff_levelWC", 3, "pvc_wyb"},
        {"wc_diff", "World Cup", "easy", "s_diff_levelWC", "s_diff_level", 1, "wc_wyb"},
        {"wc_diff", "World Cup", "hard", "s_diff_levelWC", "s_diff_level", 3, "wc_wyb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        write_file(R"({"s_diff_level": 2, "s_diff_levelWC": 2, "s_odnowaS2": 0})");
        open(c.scene);
        EXPECT_NE(h.find_text("Difficulty level"), nullptr);
        EXPECT_NE(h.find_text(c.subtitle), nullptr);
        ASSERT_TRUE(h.press(c.button));
        const platform::Json f = file();
        EXPECT_EQ(f[c.key], c.level);
        EXPECT_EQ(f[c.other_key], 2);
        EXPECT_EQ(f["s_odnowaS2"], 0);
        EXPECT_EQ(f.size(), 3u);
        expect_moved_to(c.next);
        settle();
        open("test_blank");
    }
}

// The stored match's row, read as the result screen reads it; every value
// that is not a nation 1..16 or a whole number of goals falls back.
TEST_F(Menus, ContinueRows) {
    struct Case {
        const char* scene;
        const char* file;  // nullptr: no file
        const char* row[5];
    };
    const Case cases[] = {
        {"cont", R"({"nr_druzyny": 5, "nr_druzyny2": 14, "gole1": 2, "gole2": 1})",
         {"BRAZIl", "2", ":", "1", "KOREA REP."}},
        {"cont_comp", R"({"nr_druzynyS2": 16, "nr_druzyny2S2": 3.0, "gole1S2": 0, "gole2S2": 4,
                          "nr_druzyny": 7, "gole1": 9})",
         {"AUSTRALIA", "0", ":", "4", "SPAIN"}},
        {"cont", nullptr, {"POLAND", "0", ":", "0", "GERMANY"}},
        {"cont_comp", "{not json", {"POLAND", "0", ":", "0", "GERMANY"}},
        {"cont_comp", "[5, 6]", {"POLAND", "0", ":", "0", "GERMANY"}},
        // Loads, but the team keys are missing: the screen shows "POLAND" (not Germany).
        {"cont", R"({"gole1": 3})", {"POLAND", "3", ":", "0", "POLAND"}},
        {"cont", R"({"nr_druzyny": 17, "nr_druzyny2": 0, "gole1": -1, "gole2": 2.5})",
         {"POLAND", "0", ":", "0", "POLAND"}},
        {"cont", R"({"nr_druzyny": 4.5, "nr_druzyny2": "3", "gole1": 1e300, "gole2": "2"})",
         {"POLAND", "0", ":", "0", "POLAND"}},
        {"cont", R"({"nr_druzyny": 1e300, "nr_druzyny2": -4294967295, "gole1": 12345678901, "gole2": true})",
         {"POLAND", "12345678901", ":", "0", "POLAND"}},
    };
    const char* parts[] = {"name1", "goals1", "colon", "goals2", "name2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        std::filesystem::remove(h.documents() / "nazwa_save.txt");
        if (c.file) write_file(c.file);
        open(c.scene);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(text_of(parts[i]), c.row[i]) << parts[i];
            auto* t = dynamic_cast<platform::Text*>(h.find(parts[i]));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->color, (platform::Color{255, 255, 255, 255}));
        }
        open("test_blank");
    }
}

// "  Continue  " writes nothing; "  New Game  " gives the match up first.
TEST_F(Menus, ContinueButtons) {
    struct Case {
        const char* scene;
        const char* subtitle;
        const char* flag;
        const char* match;
        const char* setup;
    };
    const Case cases[] = {
        {"cont", "Human vs Human", "s_odnowa", "game", "pvp_wyb"},
        {"cont_comp", "Human vs Computer", "s_odnowaS2", "game_comp", "diff_comp"},
    };
    for (const char* later : {"game", "game_comp"}) stub(later);
    const std::string stored = R"({"s_odnowa": 0, "s_odnowaS2": 0})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        write_file(stored);
        open(c.scene);
        EXPECT_NE(h.find_text("CONTINUE GAME"), nullptr);
        EXPECT_NE(h.find_text(c.subtitle), nullptr);
        h.press("con");
        expect_moved_to(c.match);
        EXPECT_EQ(file(), platform::Json::parse(stored));
        settle();

        open("test_blank");
        open(c.scene);
        h.press("ng");
        expect_moved_to(c.setup);
        platform::Json expected = platform::Json::parse(stored);
        expected[c.flag] = 1;
        EXPECT_EQ(file(), expected);
        settle();
        open("test_blank");
    }
}

// Resume, Exit to Menu, Exit Game; only wc_pause writes, and only once shown.
TEST_F(Menus, PauseScreens) {
    struct Case {
        const char* scene;
        const char* subtitle;
        const char* match;
        bool marks;
    };
    const Case cases[] = {
        {"pause", "Human vs Human", "game", false},
        {"pause_comp", "Human vs Computer", "game_comp", false},
        {"wc_pause", "World Cup", "wc_game", true},
    };
    for (const char* later : {"game", "game_comp", "wc_game"}) stub(later);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        write_file(R"({"s_mecz_pausa_WC": 1})");
        // Arrives as from the back key: the write waits for show "did".
        h.app().scenes().go_to(scenes::full(c.scene), "zoomInOutFade", 400);
        h.app().pump();
        EXPECT_NE(h.find_text("PAUSE GAME"), nullptr);
        EXPECT_NE(h.find_text(c.subtitle), nullptr);
        EXPECT_EQ(file()["s_mecz_pausa_WC"], 1);
        h.advance(400);
        ASSERT_TRUE(h.app().scenes().current_ready());
        EXPECT_EQ(file()["s_mecz_pausa_WC"], c.marks ? 0 : 1);

        h.press("res");
        expect_moved_to(c.match);
        settle();

        open(c.scene);
        h.press("em");
        expect_moved_to("start");
        settle();

        open("test_blank");
    }
}

// "  Exit Game  " clicks and asks to close at once, with no scene change.
TEST(PauseExitGame, EveryVariant) {
    for (const char* scene : {"pause", "pause_comp", "wc_pause"}) {
        SCOPED_TRACE(scene);
        Game g;
        platform::Headless& h = g.h;
        g.open(scene);
        const std::size_t before = h.app().scenes().requests().size();
        h.audio().clear_calls();
        ASSERT_TRUE(h.press("eg"));
        EXPECT_TRUE(h.app().closing());
        EXPECT_EQ(h.app().scenes().requests().size(), before);
        EXPECT_EQ(h.audio().calls_on(6).size(), 1u);
    }
}

// The winner's name green-yellow, the loser's red; a draw leaves both white.
TEST_F(Menus, ResultColours) {
    const platform::Color white{255, 255, 255, 255}, winner{173, 255, 47, 255}, loser{255, 64, 64, 255};
    struct Case {
        const char* scene;
        const char* file;
        const char* names[2];
        platform::Color colours[2];
    };
    const Case cases[] = {
        {"koniec", R"({"nr_druzyny": 5, "nr_druzyny2": 2, "gole1": 3, "gole2": 1})", {"BRAZIl", "GERMANY"},
         {winner, loser}},
        {"koniec", R"({"nr_druzyny": 8, "nr_druzyny2": 8, "gole1": 0, "gole2": 2})", {"PORTUGAL", "PORTUGAL"},
         {loser, winner}},
        {"koniec", R"({"nr_druzyny": 9, "nr_druzyny2": 10, "gole1": 2, "gole2": 2})", {"USA", "WALES"},
         {white, white}},
        // The human's nation stays on the left whoever won.
        {"koniec_comp", R"({"nr_druzynyS2": 15, "nr_druzyny2S2": 6, "gole1S2": 1, "gole2S2": 4})",
         {"JAPAN", "ARGENTINA"}, {loser, winner}},
        {"koniec_comp", nullptr, {"POLAND", "GERMANY"}, {white, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        std::filesystem::remove(h.documents() / "nazwa_save.txt");
        if (c.file) write_file(c.file);
        open(c.scene);
        for (int i = 0; i < 2; ++i) {
            auto* name = dynamic_cast<platform::Text*>(h.find(i == 0 ? "name1" : "name2"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), c.names[i]);
            EXPECT_EQ(name->color, c.colours[i]);
        }
        for (const char* white_part : {"goals1", "colon", "goals2"})
            EXPECT_EQ(dynamic_cast<platform::Text*>(h.find(white_part))->color, white);
        auto* title = h.find_text("RESULT");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->font.file.empty());  // the system font
        EXPECT_TRUE(title->font.bold);
        auto* ret = dynamic_cast<platform::TextButton*>(h.button("nex"));
        ASSERT_NE(ret, nullptr);
        EXPECT_EQ(ret->label->text(), "   RETURN   ");
        EXPECT_EQ(ret->label->color, (platform::Color{69, 139, 116, 255}));
        open("test_blank");
    }
}

// The end of a match: the match saves itself (flag 0) in its hide "will";
// the result screen reads the score in its create and clears goals and flag
// only in its show "did", after that save.
TEST_F(Menus, ResultClearsAfterTheMatchSaved) {
    struct Case {
        const char* scene;
        const char* flag;
        const char* g1;
        const char* g2;
        const char* other_flag;
    };
    const Case cases[] = {
        {"koniec", "s_odnowa", "gole1", "gole2", "s_odnowaS2"},
        {"koniec_comp", "s_odnowaS2", "gole1S2", "gole2S2", "s_odnowa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        stand_in_flag = c.flag;
        write_file(std::string(R"({"gole1": 4, "gole2": 2, "gole1S2": 4, "gole2S2": 2, "s_odnowa": 1,
                                   "s_odnowaS2": 1, "s_ilekrokow": 0})"));
        open("test_match");
        h.app().scenes().go_to(scenes::full(c.scene), "zoomInOutFade", 300);
        h.app().pump();
        // Match hidden and saved, result created: the score is read, nothing cleared yet.
        EXPECT_EQ(text_of("goals1"), "4");
        EXPECT_EQ(file()[c.flag], 0);
        EXPECT_EQ(file()[c.g1], 4);
        h.advance(300);
        ASSERT_TRUE(h.app().scenes().current_ready());
        const platform::Json f = file();
        EXPECT_EQ(f[c.flag], 1);
        EXPECT_EQ(f[c.g1], 0);
        EXPECT_EQ(f[c.g2], 0);
        EXPECT_EQ(f["s_ilekrokow"], 0);  // the rest of the saved match stays
        EXPECT_EQ(f[c.other_flag], 1);
        EXPECT_EQ(h.app().scenes().held("scenes.test_match"), nullptr);  // removed

        h.press("nex");
        expect_moved_to("start");
        settle();
        open("test_blank");
    }
}

// With no file the clear creates one with the three keys.
TEST_F(Menus, ResultClearCreatesTheFile) {
    open("koniec_comp");
    EXPECT_EQ(file(), platform::Json::parse(R"({"gole1S2": 0, "gole2S2": 0, "s_odnowaS2": 1})"));
}

}  // namespace

namespace {

// After a match (which stops every channel when hidden), the pause and result
// screens fade the menu music in; it plays on through the start menu after
// "  Exit to Menu  " and "   RETURN   ", although the screen that started it
// is removed there.
TEST_F(Menus, MenuMusicAfterAMatch) {
    struct Case {
        const char* scene;
        const char* leave;
    };
    for (const Case c : {Case{"pause", "em"}, Case{"wc_pause", "em"}, Case{"koniec", "nex"},
                         Case{"koniec_comp", "nex"}}) {
        SCOPED_TRACE(c.scene);
        open("start");  // held from here on, as from the launch
        open("test_match");
        h.audio().clear_calls();
        h.app().scenes().go_to(scenes::full(c.scene), "zoomInOutFade", 400);
        h.app().pump();
        // The match's stop of every channel (its hide "will"), then this screen's create.
        const auto music = h.audio().calls_on(7);
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(music[0].op, "stop_all");
        EXPECT_EQ(music[1].op, "play");
        EXPECT_EQ(music[1].path, "fx/music.mp3");
        EXPECT_EQ(music[1].loops, -1);
        EXPECT_EQ(music[1].fade_in_ms, 5000);
        h.advance(400);

        h.press(c.leave);
        settle();
        ASSERT_EQ(h.scene(), "scenes.start");
        EXPECT_EQ(h.app().scenes().held(scenes::full(c.scene)), nullptr);
        EXPECT_EQ(h.audio().playing_path(7), "fx/music.mp3");
        EXPECT_EQ(h.audio().calls_on(7).size(), 2u);  // not restarted
    }
}

// With music off the screens stop channel 7 and never start it.
TEST_F(Menus, MenuMusicOff) {
    for (const char* scene : {"pause_comp", "koniec", "cont", "pvp_wyb", "diff_comp"}) {
        SCOPED_TRACE(scene);
        write_file(R"({"s_music_on": 0})");
        h.audio().clear_calls();
        open(scene);
        const auto music = h.audio().calls_on(7);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].op, "stop");
        open("test_blank");
    }
}

// With sound off no button of these screens clicks.
TEST_F(Menus, NoClickWithSoundOff) {
    for (const char* later : {"game", "game_comp", "wc_game", "pvc_wyb", "pvp_wyb", "start"}) stub(later);
    const std::pair<const char*, const char*> presses[] = {
        {"pvp_wyb2", "ger"}, {"diff_comp", "hard"}, {"cont", "ng"}, {"pause", "res"}, {"koniec", "nex"}};
    for (const auto& [scene, button] : presses) {
        SCOPED_TRACE(scene);
        write_file(R"({"s_sound_on": 0})");
        open(scene);
        h.audio().clear_calls();
        ASSERT_TRUE(h.press(button));
        EXPECT_TRUE(h.audio().calls_on(6).empty());
        settle();
        open("test_blank");
    }
}

}  // namespace

namespace {

// Where each text and button of these screens stands, how large it is, and
// its exact words, blanks included. y is measured from the top, the middle
// or the bottom of the screen; x from its centre.
TEST_F(Menus, MenuLayouts) {
    enum From { Top, Mid, Bottom };
    struct Item {
        const char* text;    // a text, or a button's label when `button` is set
        const char* button;  // the button's name, or null for a plain text
        double dx, y;
        From from;
        double size;         // text size, or the button's width
        bool system_font = false;
        bool white = true;   // the result screen colours its names by the score (tested above)
    };
    struct Screen {
        const char* scene;
        platform::Color background;
        std::vector<Item> items;
    };
    const platform::Color menu{47, 79, 79, 255}, result{69, 139, 116, 255};
    const std::vector<Item> row_mid = {{"SPAIN", nullptr, -250, -130, Mid, 40}, {"7", nullptr, -50, -130, Mid, 50},
                                       {":", nullptr, 0, -130, Mid, 50},        {"8", nullptr, 50, -130, Mid, 50},
                                       {"FRANCE", nullptr, 250, -130, Mid, 40}};
    const std::vector<Item> row_400 = {{"SPAIN", nullptr, -250, 400, Top, 40, false, false},
                                       {"7", nullptr, -50, 400, Top, 50},
                                       {":", nullptr, 0, 400, Top, 50},
                                       {"8", nullptr, 50, 400, Top, 50},
                                       {"FRANCE", nullptr, 250, 400, Top, 40, false, false}};
    auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Screen screens[] = {
        {"diff_comp", menu,
         {{"Difficulty level", nullptr, 0, 70, Top, 65},
          {"Human vs Computer", nullptr, 0, 150, Top, 40},
          {"  Easy  ", "easy", 0, -100, Mid, 500},
          {"  Hard  ", "hard", 0, 0, Mid, 500}}},
        {"wc_diff", menu, {{"World Cup", nullptr, 0, 150, Top, 40}}},
        {"cont", menu,
         with({{"CONTINUE GAME", nullptr, 0, 70, Top, 65},
               {"Human vs Human", nullptr, 0, 150, Top, 40},
               {"  Continue  ", "con", 0, 0, Mid, 500},
               {"  New Game  ", "ng", 0, 100, Mid, 500}},
              row_mid)},
        {"pause_comp", menu,
         {{"PAUSE GAME", nullptr, 0, 70, Top, 65},
          {"Human vs Computer", nullptr, 0, 150, Top, 40},
          {"  Resume  ", "res", 0, -100, Mid, 500},
          {"  Exit to Menu  ", "em", 0, 0, Mid, 500},
          {"  Exit Game  ", "eg", 0, 100, Mid, 500}}},
        {"wc_pause", menu, {{"World Cup", nullptr, 0, 150, Top, 40}}},
        {"koniec", result,
         with({{"RESULT", nullptr, 0, 120, Top, 65, true}, {"   RETURN   ", "nex", 0, -100, Bottom, 215}}, row_400)},
        {"pvp_wyb", menu,
         {{"Human 1 :", nullptr, -200, 70, Top, 65},
          {"   <   ", "pre", -150, -60, Bottom, 215},
          {"   >   ", "nex", 150, -60, Bottom, 215}}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.scene);
        write_file(R"({"nr_druzyny": 3, "nr_druzyny2": 4, "gole1": 7, "gole2": 8})");
        open(s.scene);
        const platform::ContentArea c = h.app().content();
        auto* back = dynamic_cast<platform::Rect*>(h.find("background"));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->fill, s.background);
        for (const Item& it : s.items) {
            SCOPED_TRACE(it.text);
            const double y = it.from == Top ? it.y : it.from == Mid ? c.cy() + it.y : c.height + it.y;
            if (it.button) {
                auto* b = dynamic_cast<platform::TextButton*>(h.button(it.button));
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->label->text(), it.text);
                EXPECT_EQ(b->label->font.file, scenes::kit::kFont);
                EXPECT_DOUBLE_EQ(b->label->size, 40);
                EXPECT_EQ(b->label->color, s.background);
                EXPECT_EQ(b->shape->fill, scenes::kit::kButtonFill);
                EXPECT_DOUBLE_EQ(b->w, it.size);
                EXPECT_DOUBLE_EQ(b->h, 60);
                EXPECT_DOUBLE_EQ(b->x, c.cx() + it.dx);
                EXPECT_DOUBLE_EQ(b->y, y);
            } else {
                platform::Text* t = h.find_text(it.text);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->font.file, it.system_font ? "" : scenes::kit::kFont);
                EXPECT_EQ(t->font.bold, it.system_font);
                EXPECT_DOUBLE_EQ(t->size, it.size);
                if (it.white) {
                    EXPECT_EQ(t->color, (platform::Color{255, 255, 255, 255}));
                }
                EXPECT_DOUBLE_EQ(t->x, c.cx() + it.dx);
                EXPECT_DOUBLE_EQ(t->y, y);
            }
        }
        open("test_blank");
    }
}

}  // namespace

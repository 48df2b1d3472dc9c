// The head-up display, its messages and the match's sounds.
#include <string>

#include "match/engine.h"

namespace match {

namespace {

const platform::FontSpec kSystem{};
const platform::FontSpec kSystemBold{"", true};
const platform::Color kWhite{255, 255, 255, 255};

// The state word is what data.condition holds for the slot while the message is up; show_message
// compares the two to decide whether to put the text on screen.
struct Message {
    const char* state;
    const char* text;
};
// Slots 1..3; 0 unused.
const Message kMessages[] = {{"", ""}, {"gol", "GOALL!!!!!"}, {"rog", "Corner"}, {"aut", "Throw-in"}};

// Keeps one entry for each file, in the order given, even when the returned pointer is null. The
// null test is therefore left to the code that plays the sound.
std::vector<platform::SoundPtr> load_all(platform::Audio& audio, const std::vector<std::string>& files) {
    std::vector<platform::SoundPtr> out;
    for (const std::string& f : files) out.push_back(audio.load_sound(f));
    return out;
}

// cx and cy are the centre of the box, not its corner, and the height is fixed at 50. The score
// and the message share this look.
platform::Rect* score_rect(platform::Group& g, double cx, double cy, double w) {
    platform::Rect* r = platform::new_rect(g, cx, cy, w, 50);
    r->fill = {120, 120, 120, 255};
    r->stroke_width = 2;
    r->stroke = {204, 204, 204, 255};
    return r;
}

}  // namespace

// Fills the lists that the play functions draw from, so it has to run before any of them. Only the
// kick sounds differ between modes.
void Match::load_match_sounds() {
    auto& a = app_.audio();
    data.sound_kibice = load_all(a, {"fx/fans2.mp3", "fx/fans3.wav", "fx/fans4.wav", "fx/fans1.wav"});
    data.sound_kop = load_all(a, mode_.kick_sounds);
    data.sound_gwizdek = load_all(a, {"fx/gwizdek.mp3"});
    data.sound_gol = load_all(a, {"fx/goal1.mp3", "fx/goal2.wav", "fx/goal3.wav", "fx/goal4.wav"});
    data.sound_bar = load_all(a, {"fx/bar.wav"});
    data.sound_aplauz = load_all(a, {"fx/aplauz.mp3"});
}

void Match::load_sound_setting() {
    auto& store = app_.store();
    // When the read fails, sound_on keeps the value it already had.
    if (!store.read(z.nazwa_save)) return;
    // The menus' rule: missing is on, and only exactly 1 is on.
    z.sound_on = store.get_switch(z.nazwa_save, z.save_sound_on) ? 1 : 0;
}

void Match::create_hud() {
    for (int side = 1; side <= 2; ++side) {
        const BadgeList& paths = side == 1 ? data.badge_paths_1 : data.badge_paths_2;
        auto& badges = side == 1 ? hud.badges_1 : hud.badges_2;
        const double x = side == 1 ? 100 : z._W - 100;
        for (int i = 1; i <= 11; ++i) {
            // All eleven badges of a side are stacked on the same spot and made up front. Changing
            // the badge is then only a matter of visibility, so exactly one per side should be
            // visible at a time.
            platform::Image* b = platform::new_image(view_, paths[i], x, 25);
            b->xscale = b->yscale = z.skala_pilkarz;
            b->visible = false;
            b->name = "badge_" + std::to_string(side) + "_" + std::to_string(i);
            badges[i] = b;
        }
    }
    // Player 1's badge stands in on both sides until a touch picks another.
    hud.badges_1[1]->visible = true;
    hud.badges_2[1]->visible = true;

    // The names start empty and are filled in by set_team_names, which therefore has to run after
    // this.
    hud.name_1 = platform::new_text(view_, "", z._W / 2 - 400, 25, kSystem, 54);
    hud.name_1->name = "team1_name";
    hud.name_2 = platform::new_text(view_, "", z._W / 2 + 400, 25, kSystem, 54);
    hud.name_2->name = "team2_name";

    hud.score = platform::new_group(view_);
    hud.score->name = "score";
    score_rect(*hud.score, z._W / 2, 25, 200);
    hud.goals_1 = platform::new_text(*hud.score, "0", z._W / 2 - 50, 25, kSystemBold, 50);
    hud.goals_1->name = "goals_1";
    platform::new_text(*hud.score, ":", z._W / 2, 25, kSystemBold, 50);
    hud.goals_2 = platform::new_text(*hud.score, "0", z._W / 2 + 50, 25, kSystemBold, 50);
    hud.goals_2->name = "goals_2";

    hud.message = platform::new_group(view_);
    hud.message->name = "message";
    score_rect(*hud.message, z._W / 2, 25, 400);
    hud.message_text = platform::new_text(*hud.message, "", z._W / 2, 25, kSystem, 50);
    hud.message_text->name = "message_text";
    hud.message->visible = false;
    for (platform::Text* t : {hud.name_1, hud.name_2, hud.goals_1, hud.goals_2, hud.message_text}) t->color = kWhite;
}

void Match::set_team_names() {
    hud.name_1->set_text(nation_row(z.ktora_druzyna1)->nazwa_druz);
    hud.name_2->set_text(nation_row(z.ktora_druzyna2)->nazwa_druz);
}

void Match::create_kick_counter(platform::Group& view) {
    // The counter sits 150 left of the centre. That is clear of the score box, which reaches 100
    // to each side, but inside the message box, which reaches 200. This is why show_message hides
    // it while a message is up.
    hud.kick_counter = platform::new_text(view, std::to_string(z.ile_krokow), z._W / 2 - 150, 25, kSystem, 40);
    hud.kick_counter->color = {183, 183, 183, 255};
    hud.kick_counter->name = "kick_counter";
}

void Match::show_last_touch_badge() {
    const int d = z.ostatni_dot;
    // Touch codes are 1..11 for team 1 and 20 + i for team 2, so 27 shows badge 7 of team 2. Only
    // the touching side's badges change; the other side keeps its last one, and 0 changes nothing.
    if (d >= 1 && d <= 11) {
        for (int i = 1; i <= 11; ++i) hud.badges_1[i]->visible = i == d;
    } else if (d > 12 && d <= 31) {
        for (int i = 1; i <= 11; ++i) hud.badges_2[i]->visible = i == d - 20;
    }
}

// Shows or hides according to the word now in the slot: the slot's own state shows the message,
// "brak" hides it, and anything else leaves the screen alone. The kick counter must already exist.
void Match::show_message(int slot) {
    const std::string& state = data.condition[slot];
    if (state == kMessages[slot].state) {
        hud.message_text->set_text(kMessages[slot].text);
        hud.message->visible = true;
        hud.kick_counter->visible = false;
    } else if (state == "brak") {
        hud.message_text->set_text("");
        hud.message->visible = false;
        hud.kick_counter->visible = true;
    }
}

void Match::put_up_message(int slot) {
    // The state word is in place only for the immediate show_message call. It goes back to "brak"
    // straight away, so the same call made a second later takes the hiding branch.
    data.condition[slot] = kMessages[slot].state;
    show_message(slot);
    data.condition[slot] = "brak";
    later(1000, [this, slot] { show_message(slot); });
}

void Match::show_score() {
    hud.goals_1->set_text(std::to_string(z.gol1));
    hud.goals_2->set_text(std::to_string(z.gol2));
}

void Match::show_kicks_left() { hud.kick_counter->set_text(std::to_string(z.ile_krokow)); }

// Each pick seeds the generator from the clock in whole seconds, so two
// picks from one list within a second sound the same.
bool Match::play_pick(int channel, const std::vector<platform::SoundPtr>& list, platform::SoundDone done) {
    // Tested before the draw, since an empty list would ask for a number between 1 and 0.
    if (list.empty()) return false;
    auto& rnd = app_.random();
    app_.seed_random_from_clock();
    // The draw counts from 1 and the list from 0: four files give 1..4, hence entries 0..3.
    const platform::SoundPtr& s = list[rnd.range(1, static_cast<int>(list.size())) - 1];
    if (!s) return false;  // a file that did not load plays nothing and chains nothing
    app_.audio().play(channel, s, 0, 0, std::move(done));
    return true;
}

void Match::play_whistle() {
    if (z.sound_on == 1) play_pick(3, data.sound_gwizdek);
}

void Match::play_kick_sound() {
    if (z.sound_on == 1) play_pick(2, data.sound_kop);
}

void Match::play_crowd_loop() {
    // Tested again at each link of the chain, so switching the sound off lets the current sound
    // finish and starts no other. A chain that has ended needs a new call to begin again.
    if (z.sound_on != 1 || z.autio_czy_stop != 0) return;
    // The next crowd sound starts when this one ends; completions arrive
    // from the audio's poll, never from inside play, so the chain cannot recurse.
    play_pick(1, data.sound_kibice, [this, alive = std::weak_ptr<bool>(token_)](bool) {
        // The token is tested before live_, because the callback may outlive the match and live_
        // is read through this. The callback ignores its bool, so the chain goes on however the
        // sound ended.
        if (alive.lock() && live_) play_crowd_loop();
    });
}

void Match::play_goal_sounds() {
    play_whistle();
    if (z.sound_on != 1) return;
    auto& rnd = app_.random();
    app_.seed_random_from_clock();
    // Relies on load_match_sounds having filled both lists: the draw needs at least one goal
    // sound, and front() needs an applause entry.
    const int k = rnd.range(1, static_cast<int>(data.sound_gol.size()));
    // Goal sound and applause are tested separately and use different channels, so one file
    // failing to load does not silence the other.
    if (const auto& s = data.sound_gol[k - 1]) app_.audio().play(4, s);
    if (const auto& s = data.sound_aplauz.front()) app_.audio().play(8, s);
}

void Match::play_post_sound() {
    if (z.sound_on == 1) play_pick(5, data.sound_bar);
}

}  // namespace match

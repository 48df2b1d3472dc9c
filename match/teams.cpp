// The two nations of a match: their numbers, sheets, badges and formations.
#include "match/engine.h"

namespace match {

void Match::load_team_numbers() {
    auto& store = app_.store();
    if (!store.read(z.nazwa_save)) return;
    z.ktora_druzyna1 = side_nation(store, z.nazwa_save, mode_.team1_key, 1);
    z.ktora_druzyna2 = side_nation(store, z.nazwa_save, z.save_dr2, 2);
}

// A side with no nation of its own would have had no sheets but its bodies:
// invisible players the ball bounces off. It plays as its default instead.
int side_nation(const platform::Store& store, const std::string& cabinet, const std::string& key, int fallback) {
    return static_cast<int>(store.get_int(cabinet, key, 1, kNationCount).value_or(fallback));
}

void Match::load_team1_sprites() { load_team_sprites(z.ktora_druzyna1, data.sheets_1, data.badge_paths_1); }

void Match::load_team2_sprites() { load_team_sprites(z.ktora_druzyna2, data.sheets_2, data.badge_paths_2); }

void Match::set_team1_formation() { match::set_team1_formation(data.f, z.ktora_druzyna1, z._W, z._H); }

void Match::set_team2_formation() { match::set_team2_formation(data.f, z.ktora_druzyna2, z._W, z._H); }

}  // namespace match

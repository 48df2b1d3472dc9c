// The two nations of a match: their numbers, sheets, badges and formations.
#include "match/engine.h"

namespace match {

void Match::load_team_numbers() {
    auto& store = app_.store();
    if (!store.read(z.nazwa_save)) return;
    // A missing key, or a value that names no nation, leaves the side without one.
    auto nation = [&](const std::string& key) -> std::optional<int> {
        if (auto n = store.get_int(z.nazwa_save, key, 1, kNationCount)) return static_cast<int>(*n);
        return std::nullopt;
    };
    z.ktora_druzyna1 = nation(mode_.team1_key);
    z.ktora_druzyna2 = nation(z.save_dr2);
}

void Match::load_team1_sprites() {
    if (z.ktora_druzyna1) load_team_sprites(*z.ktora_druzyna1, data.sheets_1, data.badge_paths_1);
}

void Match::load_team2_sprites() {
    if (z.ktora_druzyna2) load_team_sprites(*z.ktora_druzyna2, data.sheets_2, data.badge_paths_2);
}

void Match::set_team1_formation() {
    if (z.ktora_druzyna1) match::set_team1_formation(data.f, *z.ktora_druzyna1, z._W, z._H);
}

void Match::set_team2_formation() {
    if (z.ktora_druzyna2) match::set_team2_formation(data.f, *z.ktora_druzyna2, z._W, z._H);
}

}  // namespace match

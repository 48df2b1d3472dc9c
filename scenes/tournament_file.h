#pragma once
// The tournament in the save store: the records of worldcup/ in the
// tournament cabinet nazwa_save_wc, and the tournament keys of the main
// cabinet. Reads are lenient (any JSON number that is a whole number; a
// missing member keeps its default) and checked: a value of the wrong type,
// an array of the wrong length, a number out of range, or a draw that does
// not hold each nation exactly once leaves that record at its defaults, so a
// file changed outside the game never reaches an index or the rest of the
// tournament.
#include <optional>
#include <string>

#include "platform/random.h"
#include "platform/store.h"
#include "worldcup/knockout.h"
#include "worldcup/matchday.h"
#include "worldcup/records.h"
#include "worldcup/routes.h"

namespace scenes::tournament_file {

using platform::Json;

// The app's random source seen as the tournament's: the same draws
// (app.random(), or the scripted source a test put in its place).
class app_random final : public worldcup::RandomSource {
public:
    explicit app_random(platform::RandomSource& source) : source_(source) {}
    void seed_with(std::uint32_t seed) override { source_.seed_with(seed); }
    int range(int lo, int hi) override { return source_.range(lo, hi); }

private:
    platform::RandomSource& source_;
};

inline constexpr const char* nazwa_save = "nazwa_save";
inline constexpr const char* nazwa_save_wc = "nazwa_save_wc";

// Keys of the tournament cabinet.
inline constexpr const char* s_stage = "s_stage";
inline constexpr const char* s_grupy = "s_grupy";
inline constexpr const char* s_quarter = "s_quarter";
inline constexpr const char* s_semi = "s_semi";
inline constexpr const char* s_final = "s_final";
inline constexpr const char* s_awans = "s_awans";
// save_gr1_wyniki .. save_gr4_wyniki for group 1-4.
std::string save_gr_wyniki(int group);
// The tie key of knockout stage 4, 5, 6 (s_quarter, s_semi, s_final); empty otherwise.
std::string ties_key(int stage);

// Tournament keys of the main cabinet.
inline constexpr const char* s_dr1_WC = "s_dr1_WC";
inline constexpr const char* s_diff_levelWC = "s_diff_levelWC";
inline constexpr const char* s_odnowa_WC = "s_odnowa_WC";
inline constexpr const char* s_mecz_pausa_WC = "s_mecz_pausa_WC";
inline constexpr const char* s_odnowa_mecz_WC = "s_odnowa_mecz_WC";
inline constexpr const char* nr_druzyny2WC = "nr_druzyny2WC";
inline constexpr const char* gole1WC = "gole1WC";
inline constexpr const char* gole2WC = "gole2WC";
inline constexpr const char* s_czy_losowano = "s_czy_losowano";
inline constexpr const char* s_czy_losowano_quarter = "s_czy_losowano_quarter";
inline constexpr const char* s_czy_losowano_semi = "s_czy_losowano_semi";
inline constexpr const char* s_czy_losowano_final = "s_czy_losowano_final";
inline constexpr const char* s_przycisk_gr = "s_przycisk_gr";
// The decided flag of knockout stage 4, 5, 6; empty otherwise.
std::string decided_key(int stage);

// ---- JSON form of each record ----
// groups: {"gr1_dr1": n, ..., "gr4_dr4": n}; group_results: {"kto_wygral":
// [6], "bramki_lewe": [6], "bramki_prawe": [6], "dr1_punkty": n, ...,
// "dr4_br_minus": n}; a tie: [goals_left, goals_right, nation_left,
// nation_right]; tie lists: arrays of 4 or 2 ties; advance_flags: [3].
Json to_json(const worldcup::groups& g);
Json to_json(const worldcup::group_results& r);
Json to_json(const worldcup::knockout_tie& t);
Json to_json(const worldcup::quarter_finals& ties);
Json to_json(const worldcup::semi_finals& ties);  // also final_stage (same type)
Json to_json(const worldcup::advance_flags& f);

// Each gives nothing for a damaged value (wrong type or length, a number
// that is not whole or out of range, a draw that is not each nation once).
// Members missing from an object keep their defaults.
std::optional<worldcup::groups> groups_from_json(const Json& j);
std::optional<worldcup::group_results> group_results_from_json(const Json& j);
std::optional<worldcup::knockout_tie> tie_from_json(const Json& j);  // nations 0-16, goals 0-kMaxGoals
std::optional<worldcup::quarter_finals> quarter_finals_from_json(const Json& j);
std::optional<worldcup::semi_finals> tie_pair_from_json(const Json& j);  // semi_finals or final_stage
std::optional<worldcup::advance_flags> advance_flags_from_json(const Json& j);
std::optional<int> stage_from_json(const Json& j);  // 1-6

// ---- the tournament cabinet ----

struct read_result {
    bool loaded = false;   // the cabinet loaded
    bool damaged = false;  // a key held a damaged value (its record kept its defaults)
};
// Loads nazwa_save_wc and puts every key it holds, checked, over the record's
// value in `t`. A damaged or missing draw also leaves the four group results
// at their defaults (they are by draw place of that draw). A failed load
// changes nothing.
read_result read_tournament(platform::Store& store, worldcup::tournament& t);

// The ten keys with their values, in the order a full store sets them.
platform::KeyValues tournament_values(const worldcup::tournament& t);
// The tie key of `stage` (4-6) with the stage's ties as stored.
std::pair<std::string, Json> ties_value(const worldcup::tournament& t, int stage);
// Write protocol on nazwa_save_wc with all ten keys, one save.
void write_tournament(platform::Store& store, const worldcup::tournament& t);

// `save_tournament_state` (group screen): the ten keys in nazwa_save_wc,
// then s_odnowa_WC = 0 in nazwa_save, whether or not the first write took.
void save_tournament_state(platform::Store& store, const worldcup::tournament& t);

// ---- the main cabinet ----
// Each read loads nazwa_save first; a failed load gives the default.

// s_dr1_WC (or another nation key) when it holds a nation 1-16.
std::optional<int> read_nation(platform::Store& store, const std::string& key);
// gole1WC, gole2WC: whole numbers 0-kMaxGoals, else 0.
worldcup::match_goals read_match_goals(platform::Store& store);
// A 0/1 flag: 1 only when it reads 1 (absent, damaged or not loaded: 0).
int read_flag(platform::Store& store, const std::string& key);
// The three knockout decided flags.
worldcup::decided_flags read_decided_flags(platform::Store& store);

// `reset_tournament_flags`: s_odnowa_WC 1, s_mecz_pausa_WC 1 and the three
// decided flags 0, in this order, one save of nazwa_save.
void reset_tournament_flags(platform::Store& store);

}  // namespace scenes::tournament_file

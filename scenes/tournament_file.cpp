/*
 * Turns the tournament's state into JSON values and back, with range checks on the way in. A
 * parser hands back a value only if nothing in it is damaged; read_key then puts it over the
 * caller's record, or leaves the record alone and marks the read. Writing mirrors this: the
 * to_json functions build the values, and tournament_values and ties_value pair them with their
 * keys. The state lies in the cabinet nazwa_save_wc, while flags, match goals and nations lie in
 * nazwa_save. The public readers load a cabinet before fetching from it; read_key and flag_of
 * leave that to their callers.
 */
#include "scenes/tournament_file.h"

#include <cmath>
#include <utility>

namespace scenes::tournament_file {

using namespace worldcup;

namespace {

// A whole number in [lo, hi], in any JSON number form (3, 3u, 3.0).
std::optional<int> whole(const Json& j, int lo, int hi) {
    double d = 0;
    // is_number_integer is also true for unsigned numbers, so these are shut out here and get
    // their own branch below.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const auto n = j.get<long long>();
        if (n < lo || n > hi) return std::nullopt;
        return static_cast<int>(n);
    }
    if (j.is_number_unsigned()) {
        const auto n = j.get<unsigned long long>();
        // The comparison with hi is made unsigned and before the cast, so 4294967297 against 1..16
        // is refused, not narrowed to 1. A negative hi has to be caught first, because as an
        // unsigned number it would be huge and let nearly everything through.
        if (hi < 0 || n > static_cast<unsigned long long>(hi) || static_cast<long long>(n) < lo) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!j.is_number_float()) return std::nullopt;
    d = j.get<double>();
    // 3.0 passes as 3, while 3.5, NaN and infinity do not. The range test must precede the cast,
    // since casting a double that does not fit an int is undefined.
    if (!std::isfinite(d) || std::floor(d) != d || d < lo || d > hi) return std::nullopt;
    return static_cast<int>(d);
}

// An array of exactly N whole numbers, each in its own range.
template <std::size_t N>
std::optional<std::array<int, N>> whole_array(const Json& j, const std::array<std::pair<int, int>, N>& ranges) {
    if (!j.is_array() || j.size() != N) return std::nullopt;
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto v = whole(j[i], ranges[i].first, ranges[i].second);
        if (!v) return std::nullopt;
        out[i] = *v;
    }
    return out;
}

// One range for all N elements. N must be named in the call, as no argument carries it.
template <std::size_t N>
std::optional<std::array<int, N>> whole_array(const Json& j, int lo, int hi) {
    std::array<std::pair<int, int>, N> ranges;
    ranges.fill({lo, hi});
    return whole_array<N>(j, ranges);
}

// Member `name` of object `j` into `out`: true when it is missing (out keeps
// its default) or a whole number in range; false when it is damaged.
bool member(const Json& j, const std::string& name, int lo, int hi, int& out) {
    // The callers make sure that j is an object first: in another kind of value find would meet
    // nothing, and the damage would pass as a missing member.
    const auto it = j.find(name);
    if (it == j.end()) return true;
    const auto v = whole(*it, lo, hi);
    if (v) out = *v;
    return v.has_value();
}

// The same rule as member, for an array: out changes as a whole or not at all, so one bad element
// leaves all the defaults in place.
template <std::size_t N>
bool member_array(const Json& j, const std::string& name, int lo, int hi, std::array<int, N>& out) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    const auto v = whole_array<N>(*it, lo, hi);
    if (v) out = *v;
    return v.has_value();
}

// Group 2, place 3 gives "gr2_dr3". Writer and parser share this function; a name changed here
// would make values already on file count as missing, not as damaged.
std::string group_member(int group, int place) {
    return "gr" + std::to_string(group) + "_dr" + std::to_string(place);
}

// Place 1 with "punkty" gives "dr1_punkty".
std::string tally_member(int place, const char* what) { return "dr" + std::to_string(place) + "_" + what; }

template <std::size_t N>
Json numbers(const std::array<int, N>& a) {
    Json j = Json::array();
    for (int v : a) j.push_back(v);
    return j;
}

template <std::size_t N>
Json tie_list(const std::array<knockout_tie, N>& ties) {
    Json j = Json::array();
    for (const knockout_tie& t : ties) j.push_back(to_json(t));
    return j;
}

// One bad tie or a wrong count refuses the whole list, so a caller never gets it half filled.
template <std::size_t N>
std::optional<std::array<knockout_tie, N>> tie_list_from_json(const Json& j) {
    if (!j.is_array() || j.size() != N) return std::nullopt;
    std::array<knockout_tie, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto t = tie_from_json(j[i]);
        if (!t) return std::nullopt;
        out[i] = *t;
    }
    return out;
}

// Puts the checked value of `key` over `record`; a damaged one marks the read.
template <class T, class Parse>
void read_key(platform::Store& store, const std::string& key, Parse parse, T& record, read_result& result) {
    // A missing key is not damage: the record keeps what the caller had in it.
    const auto v = store.get(nazwa_save_wc, key);
    if (!v) return;
    if (const std::optional<T> parsed = parse(*v))
        record = *parsed;
    else
        result.damaged = true;
}

}  // namespace

// Group 3 gives "save_gr3_wyniki".
std::string save_gr_wyniki(int group) { return "save_gr" + std::to_string(group) + "_wyniki"; }

// Only the three knockout stages have a key, so callers must pass one of these.
std::string ties_key(int stage) {
    switch (stage) {
        case kQuarterStage: return s_quarter;
        case kSemiStage: return s_semi;
        case kFinalStage: return s_final;
        default: return "";
    }
}

// The flags under these keys lie in nazwa_save, apart from the ties they speak of, so the two take
// separate writes.
std::string decided_key(int stage) {
    switch (stage) {
        case kQuarterStage: return s_czy_losowano_quarter;
        case kSemiStage: return s_czy_losowano_semi;
        case kFinalStage: return s_czy_losowano_final;
        default: return "";
    }
}

// ---- JSON form ----

Json to_json(const groups& g) {
    Json j = Json::object();
    for (int group = 1; group <= kGroups; ++group)
        for (int place = 1; place <= kPlaces; ++place) j[group_member(group, place)] = g.at(group, place);
    return j;
}

// Places count from 1 in the member names and from 0 in the arrays: "dr1_punkty" holds punkty[0].
Json to_json(const group_results& r) {
    Json j = Json::object();
    j["kto_wygral"] = numbers(r.kto_wygral);
    j["bramki_lewe"] = numbers(r.bramki_lewe);
    j["bramki_prawe"] = numbers(r.bramki_prawe);
    for (int place = 1; place <= kPlaces; ++place) {
        const auto p = static_cast<std::size_t>(place - 1);
        j[tally_member(place, "punkty")] = r.punkty[p];
        j[tally_member(place, "br_plus")] = r.br_plus[p];
        j[tally_member(place, "br_minus")] = r.br_minus[p];
    }
    return j;
}

// The order is the file format, as tie_from_json reads by position: 2 : 1 between nations 5 and 9
// is [2, 1, 5, 9].
Json to_json(const knockout_tie& t) { return Json::array({t.goals_left, t.goals_right, t.nation_left, t.nation_right}); }
Json to_json(const quarter_finals& ties) { return tie_list(ties); }
Json to_json(const semi_finals& ties) { return tie_list(ties); }
Json to_json(const advance_flags& f) { return Json::array({f.in_quarter_finals, f.in_semi_finals, f.in_final_stage}); }

std::optional<groups> groups_from_json(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    groups g;
    for (int group = 1; group <= kGroups; ++group)
        for (int place = 1; place <= kPlaces; ++place) {
            int& field = g.gr[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(place - 1)];
            if (!member(j, group_member(group, place), 1, kNations, field)) return std::nullopt;
        }
    // Numbers that are each in range can still make no valid draw together, so the draw is judged
    // once more as a whole.
    if (!is_complete_draw(g)) return std::nullopt;
    return g;
}

std::optional<group_results> group_results_from_json(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    group_results r;
    // The && chain and the loop's test on ok stop at the first damaged member. What r holds by
    // then is dropped, as the caller gets no value.
    bool ok = member_array(j, "kto_wygral", kUnplayed, kNations, r.kto_wygral) &&
              member_array(j, "bramki_lewe", 0, kMaxGoals, r.bramki_lewe) &&
              member_array(j, "bramki_prawe", 0, kMaxGoals, r.bramki_prawe);
    for (int place = 1; place <= kPlaces && ok; ++place) {
        const auto p = static_cast<std::size_t>(place - 1);
        ok = member(j, tally_member(place, "punkty"), 0, kMaxTally, r.punkty[p]) &&
             member(j, tally_member(place, "br_plus"), 0, kMaxTally, r.br_plus[p]) &&
             member(j, tally_member(place, "br_minus"), 0, kMaxTally, r.br_minus[p]);
    }
    if (!ok) return std::nullopt;
    return r;
}

std::optional<knockout_tie> tie_from_json(const Json& j) {
    // A nation may be 0 here, unlike in the draw, where the range starts at 1; so [0, 0, 0, 0] is
    // accepted.
    const auto v = whole_array<4>(j, {{{0, kMaxGoals}, {0, kMaxGoals}, {0, kNations}, {0, kNations}}});
    if (!v) return std::nullopt;
    return knockout_tie{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<quarter_finals> quarter_finals_from_json(const Json& j) { return tie_list_from_json<kQuarterFinals>(j); }
// Serves the semi-finals and the final stage alike, both being stored as the same number of ties.
std::optional<semi_finals> tie_pair_from_json(const Json& j) { return tie_list_from_json<kSemiFinals>(j); }

std::optional<advance_flags> advance_flags_from_json(const Json& j) {
    // Positions match those written by to_json: quarter-finals, semi-finals, final stage.
    const auto v = whole_array<kAdvanceFlags>(j, 0, 1);
    if (!v) return std::nullopt;
    return advance_flags{(*v)[0], (*v)[1], (*v)[2]};
}

std::optional<int> stage_from_json(const Json& j) { return whole(j, kFirstStage, kFinalStage); }

// ---- the tournament cabinet ----

read_result read_tournament(platform::Store& store, tournament& t) {
    read_result result;
    // Here t stays as the caller passed it, and loaded stays false.
    if (!store.read(nazwa_save_wc)) return result;
    result.loaded = true;
    read_key(store, s_stage, stage_from_json, t.stage, result);
    // Results are by draw place: without their own draw they belong to no nation.
    read_result draw;
    // The draw gets a result of its own, so that its damage can be told from that of the stage
    // read just before.
    read_key(store, s_grupy, groups_from_json, t.groups, draw);
    if (draw.damaged || !store.get(nazwa_save_wc, s_grupy)) {
        t.groups = groups{};
        t.results = all_group_results{};
        // A missing draw is not damage in itself, but results stored without one are: a cabinet
        // with neither reads as undamaged, one with only "save_gr1_wyniki" as damaged.
        for (int group = 1; group <= kGroups; ++group)
            draw.damaged = draw.damaged || store.get(nazwa_save_wc, save_gr_wyniki(group)).has_value();
        result.damaged = result.damaged || draw.damaged;
    } else {
        // Each group is read by itself, so a damaged one keeps what t held while the others still
        // load.
        for (int group = 1; group <= kGroups; ++group)
            read_key(store, save_gr_wyniki(group), group_results_from_json,
                     t.results[static_cast<std::size_t>(group - 1)], result);
    }
    // The knockout values are read even when the draw was thrown away.
    read_key(store, s_quarter, quarter_finals_from_json, t.quarter_finals, result);
    read_key(store, s_semi, tie_pair_from_json, t.semi_finals, result);
    read_key(store, s_final, tie_pair_from_json, t.final_stage, result);
    read_key(store, s_awans, advance_flags_from_json, t.advance_flags, result);
    return result;
}

// Covers the same keys that read_tournament reads; a field added to one must be added to the
// other, or it is lost between runs.
platform::KeyValues tournament_values(const tournament& t) {
    platform::KeyValues v;
    v.emplace_back(s_grupy, to_json(t.groups));
    for (int group = 1; group <= kGroups; ++group)
        v.emplace_back(save_gr_wyniki(group), to_json(t.results[static_cast<std::size_t>(group - 1)]));
    v.emplace_back(s_quarter, to_json(t.quarter_finals));
    v.emplace_back(s_awans, to_json(t.advance_flags));
    v.emplace_back(s_semi, to_json(t.semi_finals));
    v.emplace_back(s_final, to_json(t.final_stage));
    v.emplace_back(s_stage, t.stage);
    return v;
}

// Lets a screen write one stage's ties without the rest of the state. Other stages give an empty
// pair, which is no entry to write, so StageResult asks for stage + 1 only when it is not the
// last.
std::pair<std::string, Json> ties_value(const tournament& t, int stage) {
    switch (stage) {
        case kQuarterStage: return {s_quarter, to_json(t.quarter_finals)};
        case kSemiStage: return {s_semi, to_json(t.semi_finals)};
        case kFinalStage: return {s_final, to_json(t.final_stage)};
        default: return {};
    }
}

void write_tournament(platform::Store& store, const tournament& t) { store.write(nazwa_save_wc, tournament_values(t)); }

// The state goes first because the flag at 0 makes the start menu offer the tournament for
// resuming; in the other order a stop in between could offer one that is not on file.
void save_tournament_state(platform::Store& store, const tournament& t) {
    write_tournament(store, t);
    store.write(nazwa_save, {{s_odnowa_WC, 0}});
}

// ---- the main cabinet ----

std::optional<int> read_nation(platform::Store& store, const std::string& key) {
    // A cabinet that does not load, a missing key and a number out of range all give no value, and
    // the caller cannot tell them apart.
    if (!store.read(nazwa_save)) return std::nullopt;
    const auto v = store.get_int(nazwa_save, key, 1, kNations);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

match_goals read_match_goals(platform::Store& store) {
    match_goals g;
    if (!store.read(nazwa_save)) return g;
    // Each count falls back to 0 by itself, so a bad one does not cost the other.
    g.user = static_cast<int>(store.get_int(nazwa_save, gole1WC, 0, kMaxGoals).value_or(0));
    g.opponent = static_cast<int>(store.get_int(nazwa_save, gole2WC, 0, kMaxGoals).value_or(0));
    return g;
}

namespace {
// Does not load the cabinet, so read_decided_flags can take three flags after a single read.
// Whatever is not a valid 1 counts as 0.
int flag_of(const platform::Store& store, const std::string& key) {
    return store.get_int(nazwa_save, key, 0, 1).value_or(0) == 1 ? 1 : 0;
}
}  // namespace

int read_flag(platform::Store& store, const std::string& key) {
    // Without the cabinet a stage therefore counts as undecided.
    if (!store.read(nazwa_save)) return 0;
    return flag_of(store, key);
}

decided_flags read_decided_flags(platform::Store& store) {
    decided_flags f;
    if (!store.read(nazwa_save)) return f;
    f.quarter = flag_of(store, s_czy_losowano_quarter);
    f.semi = flag_of(store, s_czy_losowano_semi);
    f.final = flag_of(store, s_czy_losowano_final);
    return f;
}

// Withdraws the start menu's offer to resume and marks the three knockout stages undecided, in one
// write. The tournament cabinet is not touched, so the old state stays there until it is written
// over. StageResult calls this before it reads the decided flags for its next scene, and so gets
// the zeros.
void reset_tournament_flags(platform::Store& store) {
    store.write(nazwa_save, {{s_odnowa_WC, 1},
                             {s_mecz_pausa_WC, 1},
                             {s_czy_losowano_quarter, 0},
                             {s_czy_losowano_semi, 0},
                             {s_czy_losowano_final, 0}});
}

}  // namespace scenes::tournament_file

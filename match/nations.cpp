/*
 * Turns a nation number into the names, image paths and sprite sheets that the match and its
 * screens use. The lookups go through nation_row, which maps 1..16 onto a constant table and
 * answers null for the rest. The path builders turn that null, or a bad player number, into an
 * empty string, and sheet_for turns the empty string into no sheet. load_team_sprites checks the
 * nation once and then fills a whole side. The code keeps no changing state, so the calls can come
 * in any order.
 */
#include "match/nations.h"

#include <cctype>

namespace match {
namespace {

// `nation_table`, in nation order.
constexpr NationRow kNations[kNationCount] = {
    {.nazwa_druz = "Poland", .sheet_word = "poland", .badge_word = "poland", .name_upper = "POLAND", .flag_code = "pol"},
    {.nazwa_druz = "Germany", .sheet_word = "germany", .badge_word = "deutsch", .name_upper = "GERMANY", .flag_code = "ger"},
    {.nazwa_druz = "Spain", .sheet_word = "spain", .badge_word = "spain", .name_upper = "SPAIN", .flag_code = "esp"},
    {.nazwa_druz = "France", .sheet_word = "france", .badge_word = "france", .name_upper = "FRANCE", .flag_code = "fra"},
    {.nazwa_druz = "Brazil", .sheet_word = "brazil", .badge_word = "brazil", .name_upper = "BRAZIl", .flag_code = "bra"},
    {.nazwa_druz = "Argentina", .sheet_word = "argentina", .badge_word = "argentina", .name_upper = "ARGENTINA", .flag_code = "arg"},
    {.nazwa_druz = "Italy", .sheet_word = "italy", .badge_word = "italy", .name_upper = "ITALY", .flag_code = "ita"},
    {.nazwa_druz = "Portugal", .sheet_word = "portugal", .badge_word = "portugal", .name_upper = "PORTUGAL", .flag_code = "por"},
    {.nazwa_druz = "USA", .sheet_word = "usa", .badge_word = "usa", .name_upper = "USA", .flag_code = "usa"},
    {.nazwa_druz = "Wales", .sheet_word = "wales", .badge_word = "wales", .name_upper = "WALES", .flag_code = "wal"},
    {.nazwa_druz = "England", .sheet_word = "england", .badge_word = "england", .name_upper = "ENGLAND", .flag_code = "eng"},
    {.nazwa_druz = "Colombia", .sheet_word = "colombia", .badge_word = "colombia", .name_upper = "COLOMBIA", .flag_code = "col"},
    {.nazwa_druz = "Ghana", .sheet_word = "ghana", .badge_word = "ghana", .name_upper = "GHANA", .flag_code = "gha"},
    {.nazwa_druz = "Korea Rep.", .sheet_word = "korea", .badge_word = "korea", .name_upper = "KOREA REP.", .flag_code = "kor"},
    {.nazwa_druz = "Japan", .sheet_word = "japan", .badge_word = "japan", .name_upper = "JAPAN", .flag_code = "jpn"},
    {.nazwa_druz = "Australia", .sheet_word = "australia", .badge_word = "australia", .name_upper = "AUSTRALIA", .flag_code = "aus"},
};

bool is_player(int i) { return i >= 1 && i <= kPlayersPerSide; }

}  // namespace

const NationRow* nation_row(int n) {
    if (n < 1 || n > kNationCount) return nullptr;
    // Nation numbers start at 1 and the table at 0, so nation 16 is entry 15. The pointer stays
    // valid for the whole run, because the table is constant.
    return &kNations[n - 1];
}

std::string sheet_file(int nation, int player) {
    const NationRow* row = nation_row(nation);
    if (!row || !is_player(player)) return {};
    // Nation 2, player 7 gives "images/pilkarz_germany7.png".
    return std::string("images/pilkarz_") + row->sheet_word + std::to_string(player) + ".png";
}

std::string badge_file(int nation, int player) {
    const NationRow* row = nation_row(nation);
    if (!row || !is_player(player)) return {};
    // Badges have a word of their own, which can differ from the sheet's: nation 2, player 7 gives
    // "images/player_deutsch7.png".
    return std::string("images/player_") + row->badge_word + std::to_string(player) + ".png";
}

std::optional<platform::ImageSheet> sheet_for(int nation, int player) {
    std::string path = sheet_file(nation, player);
    // An empty path is the sign of a bad nation or player, so the ranges are not tested again
    // here.
    if (path.empty()) return std::nullopt;
    platform::ImageSheet sheet;
    sheet.path = std::move(path);
    sheet.frame_w = options.frame_w;
    sheet.frame_h = options.frame_h;
    sheet.frame_count = options.frame_count;
    return sheet;
}

std::vector<platform::Sequence> player_sequences() {
    return {
        {.name = "walking", .start = 1, .count = 3, .time_ms = 500, .loop_count = 0},
        {.name = "kick_wlewo", .start = 4, .count = 1, .time_ms = 500, .loop_count = 1},
        {.name = "kick_wprawo", .start = 5, .count = 1, .time_ms = 500, .loop_count = 1},
    };
}

// Fills the unused entry 0 as well.
void reset_badges(BadgeList& badge_paths) { badge_paths.fill(kGreyBadge); }

bool load_team_sprites(int nation, SheetList& sheets, BadgeList& badge_paths) {
    // Checked before anything is written, so a refused nation leaves both lists as they were, grey
    // badges included.
    if (!nation_row(nation)) return false;
    for (int i = 1; i <= kPlayersPerSide; ++i) {
        // sheet_for always has a value here: the nation was checked above and i stays within
        // 1..11.
        sheets[i] = *sheet_for(nation, i);
        badge_paths[i] = badge_file(nation, i);
    }
    return true;
}

std::string nation_name_upper(int n) {
    const NationRow* row = nation_row(n);
    // Row 1 always exists, so the fallback cannot be null.
    return (row ? row : nation_row(1))->name_upper;
}

std::string nation_name_capitals(int n) {
    const NationRow* row = nation_row(n);
    std::string name = row ? row->nazwa_druz : "";
    // Works from nazwa_druz rather than name_upper, which is why nation 5 comes out as "BRAZIL".
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace match

#include "match/nations.h"

namespace match {

const NationRow* nation_row(int) { return nullptr; }
std::string sheet_file(int, int) { return {}; }
std::string badge_file(int, int) { return {}; }
std::optional<platform::ImageSheet> sheet_for(int, int) { return std::nullopt; }
std::vector<platform::Sequence> player_sequences() { return {}; }
void reset_badges(BadgeList& badge_paths) { badge_paths.fill(kGreyBadge); }
bool load_team_sprites(int, SheetList&, BadgeList&) { return false; }

}  // namespace match

/*
 * Reads a stored match's nations and goals and lays them out as one row of five texts.
 * read_saved_score settles missing and out-of-range values, so draw_score_row prints what it is
 * given without checks. The returned row keeps the text pointers, which is how the result screen
 * recolours the names afterwards.
 */
#include "scenes/score_row.h"

#include <limits>

#include "match/nations.h"
#include "platform/display.h"
#include "platform/store.h"
#include "scenes/kit.h"

namespace scenes {

SavedScore read_saved_score(platform::Store& store, const std::string& cabinet, const ScoreKeys& keys) {
    SavedScore s;
    if (!store.read(cabinet)) return s;
    constexpr long long kMany = std::numeric_limits<long long>::max();
    // The cast to int loses nothing, as get_int has already held the number to 1..kNationCount;
    // goals have no such limit and stay long long.
    s.team1 = static_cast<int>(store.get_int(cabinet, keys.team1, 1, match::kNationCount).value_or(0));
    s.team2 = static_cast<int>(store.get_int(cabinet, keys.team2, 1, match::kNationCount).value_or(0));
    s.goals1 = store.get_int(cabinet, keys.goals1, 0, kMany).value_or(0);
    s.goals2 = store.get_int(cabinet, keys.goals2, 0, kMany).value_or(0);
    return s;
}

ScoreRow draw_score_row(platform::Group& view, double W, double y, const SavedScore& score) {
    const platform::FontSpec font = kit::font();
    // With W = 640 the names stand at 70 and 570, the goals at 270 and 370.
    const double cx = W / 2;
    ScoreRow row;
    row.name1 = platform::new_text(view, match::nation_name_upper(score.team1), cx - 250, y, font, 40);
    row.goals1 = platform::new_text(view, std::to_string(score.goals1), cx - 50, y, font, 50);
    row.colon = platform::new_text(view, ":", cx, y, font, 50);
    row.goals2 = platform::new_text(view, std::to_string(score.goals2), cx + 50, y, font, 50);
    row.name2 = platform::new_text(view, match::nation_name_upper(score.team2), cx + 250, y, font, 40);
    row.name1->name = "name1";
    row.goals1->name = "goals1";
    row.colon->name = "colon";
    row.goals2->name = "goals2";
    row.name2->name = "name2";
    return row;
}

}  // namespace scenes

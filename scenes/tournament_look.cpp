/*
 * Looks each nation up in the match nation table and turns a missing row into an empty string, so
 * callers need no check.
 */
#include "scenes/tournament_look.h"

#include "match/nations.h"

namespace scenes::tournament_look {

std::string nation_name(int nation) {
    const match::NationRow* row = match::nation_row(nation);
    return row ? row->nazwa_druz : "";
}

std::string flag_image_path(int nation) {
    const match::NationRow* row = match::nation_row(nation);
    return row ? std::string("images/") + row->flag_code + ".png" : std::string();
}

}  // namespace scenes::tournament_look

#pragma once
// What every tournament screen shows of a nation: its title-case name and
// its flag. The group screens, the matchday results and the knockout frame
// all draw nations through these, so they read alike everywhere.
#include <string>

namespace scenes::tournament_look {

// `nation_name`: "Poland" .. "Australia"; empty for any number that is no nation.
std::string nation_name(int nation);
// `flag_image_path`: "images/pol.png"; empty for any number that is no nation.
std::string flag_image_path(int nation);

}  // namespace scenes::tournament_look

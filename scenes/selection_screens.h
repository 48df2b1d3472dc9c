#pragma once
// The nation selection screens: one screen in five variants (the two teams of
// Human vs Human, the user and the computer of Human vs Computer, the user of
// the World Cup). A variant is one row of `kSelectionVariants`; the sixteen
// nations stand in a 4 x 4 grid of flags with a button under each.
#include <array>
#include <memory>
#include <string>

#include "platform/scene.h"

namespace scenes {

struct SelectionVariant {
    const char* scene;       // "pvp_wyb"
    const char* heading;     // "Human 1 :"
    const char* flag_key;    // the saved-match flag every press sets to 1
    const char* nation_key;  // where every press records `chosen_team`
    int default_team;        // `chosen_team` at the start of each visit
    const char* back;        // what "   <   " opens
    bool play;               // forward reads "   Play   " on gold, else "   >   " on white
    const char* forward;     // what the forward button opens
    bool computer;           // the computer's picture beside the heading, the name further right
};

extern const std::array<SelectionVariant, 5> kSelectionVariants;
const SelectionVariant& selection_variant(const std::string& scene);

// The grid's columns, by nation number (the names and flag codes are the
// nation table's).
struct GridCell {
    const char* button;  // the button's name: mostly the flag code, but "spa" and "jap"
    int blanks;          // before and after the name in the label
    int label_size;
    int row, column;     // 1..4
};
// Nation numbers 1..16; null for any other.
const GridCell* grid_cell(int nation);
std::string grid_label(int nation);  // "  Poland  "
std::string flag_file(int nation);   // "images/esp.png"

std::unique_ptr<platform::Scene> make_selection(const SelectionVariant& variant);

}  // namespace scenes

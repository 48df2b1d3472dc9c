#include "scenes/result_screens.h"

#include "platform/app.h"
#include "platform/buttons.h"
#include "scenes/kit.h"

namespace scenes {

const std::array<ResultVariant, 2> kResultVariants = {{
    {"koniec", {"nr_druzyny", "nr_druzyny2", "gole1", "gole2"}, "s_odnowa"},
    {"koniec_comp", {"nr_druzynyS2", "nr_druzyny2S2", "gole1S2", "gole2S2"}, "s_odnowaS2"},
}};

const ResultVariant& result_variant(const std::string& scene) { return kit::variant_of(kResultVariants, scene); }

namespace {

class Result : public kit::Screen<> {
public:
    explicit Result(const ResultVariant& v)
        : Screen({.colors = kit::result_colors(), .holds_music = true}), variant_(v) {}

private:
    void draw() override {
        draw_result();
        show_final_score();
    }

    void draw_result() {
        background();
        // The one menu title in the system font.
        platform::new_text(view(), "RESULT", W() / 2, 120, platform::FontSpec{"", true}, 65);
        button({.name = "nex", .label = "   RETURN   ", .x = W() / 2, .y = H() - 100, .width = kit::kNarrowButton});
    }

    void show_final_score() {
        const SavedScore s = read_saved_score(app().store(), settings.nazwa_save, variant_.keys);
        const ScoreRow row = draw_score_row(view(), W(), 400, s);
        if (s.goals1 > s.goals2) {
            row.name1->color = kWinnerColor;
            row.name2->color = kLoserColor;
        } else if (s.goals1 < s.goals2) {
            row.name1->color = kLoserColor;
            row.name2->color = kWinnerColor;
        }
    }

    void shown() override { clear_saved_match(); }

    // Runs after the match's hide saved it with the flag 0, so this is the
    // last word: the start menu no longer offers the finished match.
    void clear_saved_match() {
        app().store().write(settings.nazwa_save,
                            {{variant_.keys.goals1, 0}, {variant_.keys.goals2, 0}, {variant_.flag_key, 1}});
    }

    // `on_return_button`, after the kit's click.
    void on_button(const std::string&) override { go_to("start"); }

    const ResultVariant& variant_;
};

}  // namespace

std::unique_ptr<platform::Scene> make_result(const ResultVariant& variant) {
    return std::make_unique<Result>(variant);
}

}  // namespace scenes

#include "match/formations.h"

#include "match/nations.h"

namespace match {
namespace {

// A position along one side of the content area: an offset from its start,
// its middle or its end, so formations follow the window's width.
enum class From { start, middle, end };
struct Pos {
    From from;
    int offset;
    double at(double size) const {
        switch (from) {
            case From::middle: return size / 2 + offset;
            case From::end: return size + offset;
            default: return offset;
        }
    }
};
constexpr Pos lo(int v) { return {From::start, v}; }   // v
constexpr Pos mid(int v) { return {From::middle, v}; }  // size/2 + v
constexpr Pos hi(int v) { return {From::end, v}; }     // size + v

// By nation (rows 1..16) and player (columns 1..11). Team 2 stands at w minus
// the home x; home y, swing range and step are the same for both sides.
// Home x of team 1's player
constexpr Pos kHomeX[kNationCount][kPlayersPerSide] = {
    {lo(100), lo(200), lo(245), lo(245), lo(200), mid(-150), mid(-150), mid(-150), mid(250), mid(300), mid(300)},  // 1 Poland
    {lo(100), lo(200), lo(270), lo(200), mid(-160), mid(-160), mid(-100), mid(-100), mid(250), mid(300), mid(300)},  // 2 Germany
    {lo(100), lo(200), lo(245), lo(200), mid(-150), mid(-130), mid(-150), mid(300), mid(300), mid(300), mid(300)},  // 3 Spain
    {lo(100), lo(200), lo(245), lo(200), lo(245), mid(-130), mid(-150), mid(-150), mid(320), mid(300), mid(300)},  // 4 France
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-100), mid(-100), mid(250), mid(250), mid(320), mid(320)},  // 5 Brazil
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-100), mid(-100), mid(-170), mid(250), mid(320), mid(320)},  // 6 Argentina
    {lo(100), lo(245), lo(245), lo(245), lo(245), mid(-160), mid(-150), mid(-150), mid(250), mid(300), mid(300)},  // 7 Italy
    {lo(100), lo(200), lo(245), lo(245), lo(200), mid(-100), mid(-150), mid(-100), mid(250), mid(300), mid(300)},  // 8 Portugal
    {lo(100), lo(200), lo(245), lo(245), lo(200), mid(-100), mid(-150), mid(-100), mid(-150), mid(300), mid(300)},  // 9 USA
    {lo(100), lo(200), lo(245), lo(200), mid(-150), mid(-180), mid(-150), mid(-180), mid(250), mid(300), mid(300)},  // 10 Wales
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-100), mid(-100), mid(280), mid(230), mid(320), mid(320)},  // 11 England
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-100), mid(-100), mid(310), mid(310), mid(250), mid(250)},  // 12 Colombia
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-80), mid(-150), mid(270), mid(320), mid(220), mid(220)},  // 13 Ghana
    {lo(100), lo(245), lo(245), lo(245), lo(245), mid(-160), mid(-150), mid(-150), mid(-160), mid(300), mid(300)},  // 14 Korea Rep.
    {lo(100), lo(240), lo(200), lo(240), lo(200), mid(-150), mid(-150), mid(320), mid(320), mid(220), mid(220)},  // 15 Japan
    {lo(100), lo(200), lo(245), lo(245), lo(200), mid(-150), mid(-150), mid(-150), mid(320), mid(270), mid(270)},  // 16 Australia
};

// Home y, as an offset from h/2
constexpr int kHomeY[kNationCount][kPlayersPerSide] = {
    {18, 270, 120, -80, -230, 210, 20, -170, 18, -230, 270},  // 1 Poland
    {18, 200, 20, -160, -240, 280, 120, -80, 50, -180, 220},  // 2 Germany
    {18, 228, 18, -190, -230, 18, 270, -110, 150, -240, 280},  // 3 Spain
    {18, 228, 100, -190, -60, 18, 200, -140, 0, -240, 280},  // 4 France
    {18, 250, 120, -210, -80, -100, 140, -70, 110, -240, 280},  // 5 Brazil
    {18, 250, 120, -210, -80, -100, 140, 20, 20, -240, 280},  // 6 Argentina
    {18, 270, 120, -210, -60, 18, 230, -190, 0, -160, 200},  // 7 Italy
    {18, 270, 120, -80, -230, 210, 20, -170, 18, -230, 270},  // 8 Portugal
    {18, 270, 120, -80, -230, 250, 90, -200, -60, -120, 160},  // 9 USA
    {18, 228, 18, -190, -230, 100, 270, -80, 20, -200, 240},  // 10 Wales
    {18, 250, 110, -210, -70, -100, 140, -70, 110, -240, 280},  // 11 England
    {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},  // 12 Colombia
    {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},  // 13 Ghana
    {18, 270, 120, -210, -60, 100, 230, -190, -80, -60, 100},  // 14 Korea Rep.
    {18, 250, 110, -210, -70, -100, 140, -90, 130, -240, 280},  // 15 Japan
    {18, 270, 120, -80, -230, 250, 20, -220, 18, -230, 270},  // 16 Australia
};

// Swing range
constexpr int kSwingRange[kNationCount][kPlayersPerSide] = {
    {100, 41, 50, 52, 45, 43, 45, 42, 45, 62, 58},  // 1 Poland
    {100, 37, 80, 60, 40, 52, 50, 45, 68, 75, 72},  // 2 Germany
    {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},  // 3 Spain
    {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},  // 4 France
    {100, 50, 69, 57, 44, 61, 52, 42, 20, 69, 73},  // 5 Brazil
    {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},  // 6 Argentina
    {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},  // 7 Italy
    {100, 37, 56, 60, 40, 52, 50, 45, 68, 75, 72},  // 8 Portugal
    {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},  // 9 USA
    {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},  // 10 Wales
    {100, 50, 70, 60, 30, 60, 50, 22, 20, 70, 73},  // 11 England
    {100, 41, 50, 52, 45, 43, 41, 42, 45, 62, 58},  // 12 Colombia
    {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},  // 13 Ghana
    {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},  // 14 Korea Rep.
    {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},  // 15 Japan
    {100, 37, 50, 46, 40, 32, 45, 25, 45, 50, 53},  // 16 Australia
};

// Step per frame
constexpr int kStep[kNationCount][kPlayersPerSide] = {
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2},  // 1 Poland
    {6, 2, 3, 2, 2, 2, 2, 2, 3, 3, 4},  // 2 Germany
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3},  // 3 Spain
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3},  // 4 France
    {7, 2, 2, 2, 2, 3, 4, 3, 4, 3, 3},  // 5 Brazil
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3},  // 6 Argentina
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3},  // 7 Italy
    {6, 2, 2, 2, 2, 2, 2, 2, 3, 4, 4},  // 8 Portugal
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2},  // 9 USA
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2},  // 10 Wales
    {6, 2, 2, 2, 2, 3, 2, 2, 3, 3, 3},  // 11 England
    {6, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2},  // 12 Colombia
    {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2},  // 13 Ghana
    {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2},  // 14 Korea Rep.
    {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2},  // 15 Japan
    {5, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2},  // 16 Australia
};

// The generic values, in force until a nation is set and for good for a side
// with none. Team 2's are not the mirror of team 1's.
constexpr Pos kGenericHomeX1[kPlayersPerSide] = {lo(100), lo(200), lo(245), lo(200), mid(-150), mid(-150), mid(-150), mid(50), mid(250), mid(350), mid(350)};
constexpr Pos kGenericHomeX2[kPlayersPerSide] = {hi(-100), hi(-200), hi(-245), hi(-200), mid(150), mid(150), mid(150), mid(-250), mid(-250), mid(-350), mid(-350)};
constexpr Pos kGenericHomeY[kPlayersPerSide] = {mid(18), mid(228), mid(18), mid(-150), lo(150), mid(18), mid(270), mid(-120), mid(18), mid(-200), hi(-200)};
constexpr int kGenericSwingRange1[kPlayersPerSide] = {100, 37, 56, 60, 40, 40, 50, 37, 70, 65, 63};
constexpr int kGenericSwingRange2[kPlayersPerSide] = {100, 50, 70, 60, 30, 30, 50, 20, 20, 70, 55};
constexpr int kGenericRuch1[kPlayersPerSide] = {5, 2, 3, 3, 2, 2, 3, 2, 3, 2, 2};
constexpr int kGenericRuch2[kPlayersPerSide] = {5, 2, 2, 1, 2, 2, 2, 1, 1, 2, 2};
constexpr int kGenericKickVyExtra[kPlayersPerSide] = {55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55};

// Vertical kick extra by player; team 2 of Spain kicks differently with 9-11.
constexpr int kKickVyExtra[kPlayersPerSide] = {55, 55, 55, 55, 55, 55, 55, 55, 0, 80, 80};
constexpr int kKickVyExtraTeam2Spain[kPlayersPerSide] = {55, 55, 55, 55, 55, 55, 55, 55, 55, 70, 70};

constexpr int kSpain = 3;
constexpr double kPredMag = 60;
constexpr double kSilaX = 200;

bool is_nation(int n) { return n >= 1 && n <= kNationCount; }

}  // namespace

SideLists Formations::side(int team) {
    if (team == 2)
        return {home_x_2, home_y_2, swing_range_2, ruch_2, goradol2, pred_mag_2, silaX_2, kick_vy_extra_2};
    return {home_x_1, home_y_1, swing_range_1, ruch_1, goradol1, pred_mag_1, silaX_1, kick_vy_extra_1};
}

void reset_formations(Formations& f, double w, double h) {
    f = Formations{};
    for (int i = 1; i <= kPlayersPerSide; ++i) {
        const int c = i - 1;
        f.home_x_1[i] = kGenericHomeX1[c].at(w);
        f.home_x_2[i] = kGenericHomeX2[c].at(w);
        f.home_y_1[i] = f.home_y_2[i] = kGenericHomeY[c].at(h);
        f.swing_range_1[i] = kGenericSwingRange1[c];
        f.swing_range_2[i] = kGenericSwingRange2[c];
        f.goradol1[i] = f.ruch_1[i] = kGenericRuch1[c];
        f.goradol2[i] = f.ruch_2[i] = kGenericRuch2[c];
        f.pred_mag_1[i] = f.pred_mag_2[i] = kPredMag;
        f.silaX_1[i] = kSilaX;
        f.silaX_2[i] = -kSilaX;
        f.kick_vy_extra_1[i] = f.kick_vy_extra_2[i] = kGenericKickVyExtra[c];
    }
}

namespace {

void set_formation(SideLists s, int team, int nation, double w, double h) {
    const int k = nation - 1;
    const int* extra = (team == 2 && nation == kSpain) ? kKickVyExtraTeam2Spain : kKickVyExtra;
    for (int i = 1; i <= kPlayersPerSide; ++i) {
        const int c = i - 1;
        const double x = kHomeX[k][c].at(w);
        s.home_x[i] = team == 2 ? w - x : x;
        s.home_y[i] = h / 2 + kHomeY[k][c];
        s.swing_range[i] = kSwingRange[k][c];
        s.goradol[i] = s.ruch[i] = kStep[k][c];
        s.pred_mag[i] = kPredMag;
        s.silaX[i] = team == 2 ? -kSilaX : kSilaX;
        s.kick_vy_extra[i] = extra[c];
    }
}

}  // namespace

bool set_team1_formation(Formations& f, int nation, double w, double h) {
    if (!is_nation(nation)) return false;
    set_formation(f.side(1), 1, nation, w, h);
    return true;
}

bool set_team2_formation(Formations& f, int nation, double w, double h) {
    if (!is_nation(nation)) return false;
    set_formation(f.side(2), 2, nation, w, h);
    return true;
}

}  // namespace match

#pragma once
// The computer playing team 2 in the one-human modes. It moves nobody: each
// time the engine hands team 2 the ball (the mode's `team2_given_ball`), it
// decides when team 2's holder kicks, how steeply, and whether as a pass.
// A turn in progress is only its pending timers, tagged TimerUse::Turn, so a
// hide cancels it and a restore can replace it with a fresh one.
namespace match {

class Match;

enum class Aim { Wyz, Niz };  // the ball sent down the screen, or up

// Starts the computer's turn; team 2 holds the ball. Returns at once.
void computer_turn(Match& m);
// Hard: kicks for team 2's player i once his swing allows `aim`, checking every 500 ms.
void computer_aimed_kick(Match& m, Aim aim, int i);
// Easy: the press of team 2's pass or shot button, without its lock.
void computer_pass(Match& m);
void computer_shot(Match& m);

// Easy for 1; any other value, none included, is hard.
bool plays_easy(const Match& m);

}  // namespace match

#pragma once
// How to play, as the help window shows it, in the language of the run:
// seating, card values, a turn, a 21, a bust, a stop, the hands with their
// han and what makes each, the bonus and its grades, the card bonus, the
// bonus panel, the end of the game and the winner, the statistics, the
// computer as an opponent, the game in progress offered back at the next
// start, and the keys. The han, the bonus points and the card bonus are the rules' own, so
// the help never says other numbers than the game plays by.

#include <string>
#include <vector>

struct HelpParagraph {
    std::string text;
    bool listItem = false; // one line of a list
};

struct HelpSection {
    std::string heading;
    std::vector<HelpParagraph> paragraphs;
};

std::vector<HelpSection> HowToPlay();

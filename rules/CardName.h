#pragma once
// A card as a player says it, in Japanese: the suit, "の", then the rank,
// as in "ハートのK" or "スペードの10". The suits are numbered as the face
// pictures draw them: 1 スペード, 2 ハート, 3 ダイヤ, 4 クラブ (1 and 4 black,
// 2 and 3 red). The ranks are written as on the cards' corners, in
// half-width letters and digits: A, 2 to 10, J, Q, K.

#include "rules/Card.h"

#include <string>

// "スペード", "ハート", "ダイヤ" or "クラブ" for the suits 1 to 4; empty otherwise.
std::string SuitName(int suit);

// "A", "2" to "10", "J", "Q" or "K".
std::string RankName(const Card& card);

// "ハートのK": the suit, "の", the rank.
std::string CardName(const Card& card);

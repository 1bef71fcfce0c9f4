#pragma once

// The two games, each played in a window of its own: the two-player game in
// frmMain and the one-player game in frmMain1.
enum class GameMode { TwoPlayer, OnePlayer };

/*
 * Declares the game's Japanese source texts as constexpr CatalogueText constants in namespace
 * Texts, each paired with a Qt translation context such as Game, Table, Cards, Hands, Bonus,
 * Selection or Help. QT_TRANSLATE_NOOP only marks a literal for Qt's extraction tools and leaves
 * it unchanged, so each constant holds the Japanese text itself. On every line the context is
 * written twice, once for CatalogueText and once inside the macro; the two must stay equal so the
 * stored context matches the one the tools file the text under. Qt finds a translation by context
 * and source text together, so editing a Japanese string or its context leaves the old translation
 * unmatched until the .ts file is updated. Several help texts quote other texts word for word, so
 * those texts must change together.
 */
#pragma once
// Every word the game shows on its windows or says to a screen reader, in
// Japanese, the game's own language: the texts of the windows, the messages
// and questions, the names of the hands and grades, and what a screen
// reader hears. Nothing outside this catalogue spells out a word of the
// game; a translation (a .ts file for Qt's tools) gives them in another
// language. %1, %2, ... stand for what is filled in (Say).
//
// Numbers are written into the texts as plain half-width digits, also where
// a text spells its own numbers in full-width ones ("１６なので" + points).

#include "texts/CatalogueText.h"

namespace Texts {

// The table: messages of a turn and of the game's end, and the questions of
// the game window's menu.
inline constexpr CatalogueText Bust{"Game", QT_TRANSLATE_NOOP("Game", "２1を超えてしまいました")};
// The bust's message as a screen reader says it: the number 21 in one kind
// of digit.
inline constexpr CatalogueText BustSpoken{"Game", QT_TRANSLATE_NOOP("Game", "21を超えてしまいました")};
// HelpTwentyOne quotes this sentence word for word, with its full-width ２１, so the two change
// together.
inline constexpr CatalogueText TwentyOne{"Game", QT_TRANSLATE_NOOP("Game", "おめでとう！２１になりました。")};
// %1 carries the points that go to the opponent; by the rule HelpStopLow spells out, a stop at 12
// gives 21 − 12 = 9.
inline constexpr CatalogueText StopFifteenOrLess{"Game", QT_TRANSLATE_NOOP("Game", "１５以下なので相手に%1ポイントが入ります。")};
// HelpStopHigh gives 0 points at a total of 16, so the number filled in here may read 0, where the
// stops at 17 to 20 give 1 to 4.
inline constexpr CatalogueText StopSixteen{"Game", QT_TRANSLATE_NOOP("Game", "１６なので%1ポイントが入ります。")};
// From 17 to 20 each stop line writes its own total in the text and leaves only the points to %1,
// so a translation has to spell each total itself.
inline constexpr CatalogueText StopSeventeen{"Game", QT_TRANSLATE_NOOP("Game", "１７なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopEighteen{"Game", QT_TRANSLATE_NOOP("Game", "１８なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopNineteen{"Game", QT_TRANSLATE_NOOP("Game", "１９なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopTwenty{"Game", QT_TRANSLATE_NOOP("Game", "２０なので%1ポイントが入ります。")};
// The one-player counterpart of StopFifteenOrLess; it names no opponent and has no placeholder,
// since no points are given.
inline constexpr CatalogueText OnePlayerStopFifteenOrLess{"Game", QT_TRANSLATE_NOOP("Game", "１５以下なのでポイントは入りません。")};
// HelpLastCard quotes this sentence, full-width ３０ included; the 30 is part of the text, not
// filled in.
inline constexpr CatalogueText LastCard{"Game", QT_TRANSLATE_NOOP("Game", "最後の一枚をとったので３０ポイント入ります。")};
// HelpWinner quotes this text and the next two in brackets, so a change here must be made there
// too.
inline constexpr CatalogueText PlayerOneWins{"Game", QT_TRANSLATE_NOOP("Game", "プレイヤー１の勝ちです")};
inline constexpr CatalogueText PlayerTwoWins{"Game", QT_TRANSLATE_NOOP("Game", "プレイヤー２の勝ちです")};
inline constexpr CatalogueText Draw{"Game", QT_TRANSLATE_NOOP("Game", "引き分けです")};
// Both questions here are yes-or-no confirmations: this one names going back without saving the
// result, the next says only that the result will not be saved.
inline constexpr CatalogueText LeaveWithoutSaving{"Game", QT_TRANSLATE_NOOP("Game", "結果を保存せずに戻ります。よろしいですか？")};
inline constexpr CatalogueText QuitWithoutSaving{"Game", QT_TRANSLATE_NOOP("Game", "このゲーム結果は保存されませんがよろしいですか？")};

// The game windows.
inline constexpr CatalogueText OnePlayerCaption{"Table", QT_TRANSLATE_NOOP("Table", "Flipstakes　一人用モード")};
// Under Qt's mnemonic rule the letter after & becomes the item's Alt accelerator and the & is not
// drawn; HelpGameKeys names Alt+B, Alt+S and Alt+H, so a translation that moves these letters
// should change that help line too.
inline constexpr CatalogueText MenuBack{"Table", QT_TRANSLATE_NOOP("Table", "戻る(&B)")};
// Where two items of one menu share an accelerator letter, Qt cycles between them instead of
// opening one, so the letters within a menu should stay distinct.
inline constexpr CatalogueText MenuTitle{"Table", QT_TRANSLATE_NOOP("Table", "タイトルに戻る(&T)")};
inline constexpr CatalogueText MenuEnd{"Table", QT_TRANSLATE_NOOP("Table", "終了(&E)")};
// The one-player window's wording of MenuEnd; it keeps the same &E letter.
inline constexpr CatalogueText OnePlayerMenuEnd{"Table", QT_TRANSLATE_NOOP("Table", "終了する(&E)")};
inline constexpr CatalogueText MenuStaff{"Table", QT_TRANSLATE_NOOP("Table", "スタッフ(&S)")};
inline constexpr CatalogueText MenuHelp{"Table", QT_TRANSLATE_NOOP("Table", "ヘルプ(&H)")};
// Captions over the running total and over the remaining lives; CardTotalName and LivesName below
// add the number for a screen reader.
inline constexpr CatalogueText CardTotalCaption{"Table", QT_TRANSLATE_NOOP("Table", "カードの合計")};
inline constexpr CatalogueText LivesCaption{"Table", QT_TRANSLATE_NOOP("Table", "残りライフ")};
// The stop button's label; HelpStopHeading and HelpGameKeys use the same word, so the three should
// stay alike.
inline constexpr CatalogueText StopName{"Table", QT_TRANSLATE_NOOP("Table", "やめる")};
inline constexpr CatalogueText StopDescription{"Table", QT_TRANSLATE_NOOP("Table", "めくるのをやめて、めくったカードで得点する")};
// MenuIslandPicture has the same wording under the Menu context; the contexts differ, so each is
// translated on its own.
inline constexpr CatalogueText IslandPicture{"Table", QT_TRANSLATE_NOOP("Table", "太陽と海と島の絵")};
inline constexpr CatalogueText DividingLine{"Table", QT_TRANSLATE_NOOP("Table", "区切り線")};
// What a screen reader hears of the table and its panel.
inline constexpr CatalogueText CellName{"Table", QT_TRANSLATE_NOOP("Table", "%1行%2列 %3")};
inline constexpr CatalogueText CellBack{"Table", QT_TRANSLATE_NOOP("Table", "裏")};
inline constexpr CatalogueText CellEmpty{"Table", QT_TRANSLATE_NOOP("Table", "なし")};
// CardTotalName puts the caption's words before the number; CardTotalSpoken is the shorter form,
// so a total of 18 is said as 合計 18.
inline constexpr CatalogueText CardTotalName{"Table", QT_TRANSLATE_NOOP("Table", "カードの合計 %1")};
inline constexpr CatalogueText CardTotalSpoken{"Table", QT_TRANSLATE_NOOP("Table", "合計 %1")};
// The seat names use the full-width digit that PlayerOneWins and PlayerTwoWins also use.
inline constexpr CatalogueText SeatOne{"Table", QT_TRANSLATE_NOOP("Table", "プレイヤー１")};
inline constexpr CatalogueText SeatTwo{"Table", QT_TRANSLATE_NOOP("Table", "プレイヤー２")};
// A seat's line carrying the 手番 mark; PlayerWaitingName is the same two slots without it.
inline constexpr CatalogueText PlayerToMoveName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2 手番")};
inline constexpr CatalogueText PlayerWaitingName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2")};
// 点 follows %2, so %2 takes a bare number.
inline constexpr CatalogueText ScoreName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2点")};
// %1 names whose turn it is; after the full stop, %2 and %3 follow separated by 、.
inline constexpr CatalogueText TurnSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1の番です。%2、%3")};
// Both seats in one sentence: four slots, two for each seat.
inline constexpr CatalogueText SeatsSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2、%3 %4")};
// One-player counterparts of the lines above: a single seat, and lives in place of a second score.
inline constexpr CatalogueText OnePlayerName{"Table", QT_TRANSLATE_NOOP("Table", "%1 手番")};
inline constexpr CatalogueText LivesName{"Table", QT_TRANSLATE_NOOP("Table", "残りライフ %1")};
inline constexpr CatalogueText OnePlayerSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1、%2")};
// A lone Japanese full stop, kept translatable so a language with another full stop can end the
// sentences the texts build.
inline constexpr CatalogueText SentenceEnd{"Table", QT_TRANSLATE_NOOP("Table", "。")};
// An arrow that finds no card that way.
inline constexpr CatalogueText NoCardThatWay{"Table", QT_TRANSLATE_NOOP("Table", "その先にカードはありません")};
// The end of a game, said on the main menu: the winner by name and both
// final scores, or the one player's score.
inline constexpr CatalogueText GameWon{"Table", QT_TRANSLATE_NOOP("Table", "%1の勝ちです。%2、%3")};
// GameWon without a winner: only the two final scores are filled in, as %1 and %2.
inline constexpr CatalogueText GameDrawn{"Table", QT_TRANSLATE_NOOP("Table", "引き分けです。%1、%2")};
inline constexpr CatalogueText OnePlayerGameOver{"Table", QT_TRANSLATE_NOOP("Table", "ゲームが終わりました。%1")};

// A card as a player says it: "ハートのK".
inline constexpr CatalogueText CardName{"Cards", QT_TRANSLATE_NOOP("Cards", "%1の%2")};
// Suit names that fill %1 of CardName, the rank filling %2.
inline constexpr CatalogueText Spades{"Cards", QT_TRANSLATE_NOOP("Cards", "スペード")};
inline constexpr CatalogueText Hearts{"Cards", QT_TRANSLATE_NOOP("Cards", "ハート")};
inline constexpr CatalogueText Diamonds{"Cards", QT_TRANSLATE_NOOP("Cards", "ダイヤ")};
inline constexpr CatalogueText Clubs{"Cards", QT_TRANSLATE_NOOP("Cards", "クラブ")};
// The ranks of the Ace and the picture cards as a card's name says them; the
// corner of a card shows A, J, Q and K whatever the language.
inline constexpr CatalogueText Ace{"Cards", QT_TRANSLATE_NOOP("Cards", "A")};
// The other ranks have no text here; the Computer example's ハートの5 shows a number rank written as
// digits.
inline constexpr CatalogueText Jack{"Cards", QT_TRANSLATE_NOOP("Cards", "J")};
inline constexpr CatalogueText Queen{"Cards", QT_TRANSLATE_NOOP("Cards", "Q")};
inline constexpr CatalogueText King{"Cards", QT_TRANSLATE_NOOP("Cards", "K")};

// The hands, as the bonus panel names them. The colour flush has the
// hiragana ら where the suit flush has the katakana ラ.
inline constexpr CatalogueText Blackjack{"Hands", QT_TRANSLATE_NOOP("Hands", "ブラックジャック")};
// HelpHandsNote names this hand with the same hiragana spelling, so the two change together.
inline constexpr CatalogueText ColourFlush{"Hands", QT_TRANSLATE_NOOP("Hands", "フらッシュ")};
// HelpHighCard describes this hand as any other 21 of five cards.
inline constexpr CatalogueText HighCard{"Hands", QT_TRANSLATE_NOOP("Hands", "ハイカード")};
// Three sevens: 7 + 7 + 7 = 21.
inline constexpr CatalogueText ThreeSeven{"Hands", QT_TRANSLATE_NOOP("Hands", "スリーセブン")};
// Per HelpShortStraight, 6 + 7 + 8 = 21 in any order of turning.
inline constexpr CatalogueText ShortStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ショートストレート")};
// Per HelpRoyalShortStraight, Q + K + A counted as 10 + 10 + 1 = 21, with the A turned last.
inline constexpr CatalogueText RoyalShortStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ロイヤルショートストレート")};
// Counted on top of the other hands; HelpPanel's example values it at 4 han.
inline constexpr CatalogueText Flush{"Hands", QT_TRANSLATE_NOOP("Hands", "フラッシュ")};
inline constexpr CatalogueText FourCard{"Hands", QT_TRANSLATE_NOOP("Hands", "フォーカード")};
inline constexpr CatalogueText LongStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ロングストレート")};
// Shown on the panel when a 21 makes no hand; HelpPanel names it with these same words.
inline constexpr CatalogueText NoHands{"Hands", QT_TRANSLATE_NOOP("Hands", "役なし")};
// The names of the hands of one 21, one after the other.
inline constexpr CatalogueText HandNamesJoined{"Hands", QT_TRANSLATE_NOOP("Hands", "%1%2")};
// The hands as a screen reader says them, one after the other: the colour
// flush by a name that the ear tells from the suit flush.
inline constexpr CatalogueText ColourFlushSpoken{"Hands", QT_TRANSLATE_NOOP("Hands", "カラーフラッシュ")};
// Goes between spoken hand names, as in ブラックジャック、フラッシュ for a 21 that makes both.
inline constexpr CatalogueText HandSeparator{"Hands", QT_TRANSLATE_NOOP("Hands", "、")};
// The record viewer's shorter caption of the Royal Short Straight.
inline constexpr CatalogueText RoyalShortStraightCaption{"Hands", QT_TRANSLATE_NOOP("Hands", "ロイヤルショート")};

// The grades of a bonus.
inline constexpr CatalogueText MenGan{"Bonus", QT_TRANSLATE_NOOP("Bonus", "メンガン")};
// HelpBonus says grade names begin at 5 han, and HelpPanel's example names メンガン at 5 han for 80
// points; the help's Bonus lines must spell grades as these texts do.
inline constexpr CatalogueText HaneMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "跳ねメン")};
inline constexpr CatalogueText BaiMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "倍メン")};
inline constexpr CatalogueText SanbaiMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "三倍メン")};
inline constexpr CatalogueText YakuMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役メン")};
// The bonus panel.
inline constexpr CatalogueText PanelName{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役と得点")};
inline constexpr CatalogueText HanUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役")};
inline constexpr CatalogueText PointsUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "点")};
// The unit after a card count on the panel, beside the card-count bonus.
inline constexpr CatalogueText CardsUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "枚")};
inline constexpr CatalogueText CardCountBonus{"Bonus", QT_TRANSLATE_NOOP("Bonus", "枚数ボーナス")};
// Ends in a full-width space for the panel's layout; TotalSpoken has none, since speech needs no
// gap.
inline constexpr CatalogueText TotalCaption{"Bonus", QT_TRANSLATE_NOOP("Bonus", "合計　")};
inline constexpr CatalogueText TotalSpoken{"Bonus", QT_TRANSLATE_NOOP("Bonus", "合計")};

// The player selection.
inline constexpr CatalogueText SelectionCaption{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤーセレクト")};
// 決定 seats the shown player and 登録 opens registration; HelpSeatingSelect and HelpSeatingRegister
// name both buttons with the same words.
inline constexpr CatalogueText Select{"Selection", QT_TRANSLATE_NOOP("Selection", "決定")};
inline constexpr CatalogueText Register{"Selection", QT_TRANSLATE_NOOP("Selection", "登録")};
// HelpSeatingPage shows these two buttons as ≪ and ≫.
inline constexpr CatalogueText PreviousId{"Selection", QT_TRANSLATE_NOOP("Selection", "前のID")};
inline constexpr CatalogueText NextId{"Selection", QT_TRANSLATE_NOOP("Selection", "次のID")};
// The Design texts hold letters ｎ, ｍ, ｌ, a zero or a bare unit where the filled texts use %1 to
// %3.
inline constexpr CatalogueText IdDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "０")};
inline constexpr CatalogueText PlayerNameDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤーネーム")};
inline constexpr CatalogueText BattleDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "ｎ勝　ｍ負　ｌ分")};
inline constexpr CatalogueText HighScoreCaption{"Selection", QT_TRANSLATE_NOOP("Selection", "最高得点")};
inline constexpr CatalogueText HighScoreDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "点")};
// Same wording as RecordNoPlayer, but under another context, so each is translated on its own.
inline constexpr CatalogueText NoPlayer{"Selection", QT_TRANSLATE_NOOP("Selection", "登録データなし")};
// Wins, losses and draws in that order; NoBattle is this text written with three full-width zeros.
inline constexpr CatalogueText Battle{"Selection", QT_TRANSLATE_NOOP("Selection", "%1勝　%2負　%3分")};
inline constexpr CatalogueText NoBattle{"Selection", QT_TRANSLATE_NOOP("Selection", "０勝　０負　０分")};
// What a screen reader hears in the selection.
inline constexpr CatalogueText ShownPlayer{"Selection", QT_TRANSLATE_NOOP("Selection", "ID %1 %2 %3 最高得点 %4")};
// %1 is the sentence said before the refusal; this one refuses an unregistered ID, the next a
// player who already has a seat.
inline constexpr CatalogueText CannotSelectFree{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。登録されていないので決定できません")};
inline constexpr CatalogueText CannotSelectSeated{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。選ばれているので決定できません")};
// The computer already has the other seat: one person plays against it.
inline constexpr CatalogueText CannotSelectSecondComputer{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。コンピューターどうしは対戦できないので決定できません")};
// The name of the seat when only one seat is taken, used where SeatOne or SeatTwo would name a
// seat.
inline constexpr CatalogueText SeatOfOne{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤー")};
// %1 is the seat to be chosen.
inline constexpr CatalogueText ChooseSeat{"Selection", QT_TRANSLATE_NOOP("Selection", "%1を選んでください")};
// %1 is a seat and %2 the player now in it; SeatTakenThenChoose joins two sentences with 。.
inline constexpr CatalogueText SeatTaken{"Selection", QT_TRANSLATE_NOOP("Selection", "%1は %2 に決まりました")};
inline constexpr CatalogueText SeatTakenThenChoose{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。%2")};

// Registration.
inline constexpr CatalogueText RegistrationCaption{"Registration", QT_TRANSLATE_NOOP("Registration", "プレイヤー登録")};
// HelpRegistrationKeys says the 名前 field starts selected, so typing replaces it at once.
inline constexpr CatalogueText WriteName{"Registration", QT_TRANSLATE_NOOP("Registration", "名前を書いてください")};
inline constexpr CatalogueText NameDesign{"Registration", QT_TRANSLATE_NOOP("Registration", "名前")};
inline constexpr CatalogueText Ok{"Registration", QT_TRANSLATE_NOOP("Registration", "ＯＫ")};
inline constexpr CatalogueText RegisterThisName{"Registration", QT_TRANSLATE_NOOP("Registration", "この名前で登録する")};
// %1 is the unreadable file and %2 the name it was kept under in the same folder; the next text
// covers the case where it could not be kept, which stops registration.
inline constexpr CatalogueText UnreadableFileKept{"Registration", QT_TRANSLATE_NOOP("Registration", "「%1」は読めないファイルだったため、同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText UnreadableFileStuck{"Registration", QT_TRANSLATE_NOOP("Registration", "「%1」は読めないファイルですが、別の名前で残せなかったため、登録をやめました。")};

// The record viewer.
inline constexpr CatalogueText RecordCaption{"Records", QT_TRANSLATE_NOOP("Records", "歴戦の記録")};
// Mode labels of the record viewer.
inline constexpr CatalogueText OnePlayer{"Records", QT_TRANSLATE_NOOP("Records", "一人用")};
inline constexpr CatalogueText TwoPlayers{"Records", QT_TRANSLATE_NOOP("Records", "二人用")};
inline constexpr CatalogueText GamesDesign{"Records", QT_TRANSLATE_NOOP("Records", "回")};
// %1 is a game count, followed by 回.
inline constexpr CatalogueText Games{"Records", QT_TRANSLATE_NOOP("Records", "%1回")};
inline constexpr CatalogueText RecordBattleDesign{"Records", QT_TRANSLATE_NOOP("Records", "ｎ勝　ｍ負　ｌ分")};
// Writes losses with 敗 where the selection's Battle uses 負; the design and zero texts of each
// screen follow that screen's own character.
inline constexpr CatalogueText RecordBattle{"Records", QT_TRANSLATE_NOOP("Records", "%1勝　%2敗　%3分")};
inline constexpr CatalogueText RecordNoBattle{"Records", QT_TRANSLATE_NOOP("Records", "０勝　０敗　０分")};
inline constexpr CatalogueText RecordPlayerNameDesign{"Records", QT_TRANSLATE_NOOP("Records", "プレイヤーネーム")};
inline constexpr CatalogueText RecordNoPlayer{"Records", QT_TRANSLATE_NOOP("Records", "登録データなし")};
// Column headings: item name, one-player record, record, two-player record.
inline constexpr CatalogueText ItemCaption{"Records", QT_TRANSLATE_NOOP("Records", "項目名")};
inline constexpr CatalogueText OnePlayerColumn{"Records", QT_TRANSLATE_NOOP("Records", "一人用記録")};
inline constexpr CatalogueText RecordColumn{"Records", QT_TRANSLATE_NOOP("Records", "記録")};
inline constexpr CatalogueText TwoPlayerColumn{"Records", QT_TRANSLATE_NOOP("Records", "二人用記録")};
inline constexpr CatalogueText RecordHighScore{"Records", QT_TRANSLATE_NOOP("Records", "最高得点")};
inline constexpr CatalogueText AverageScore{"Records", QT_TRANSLATE_NOOP("Records", "平均得点")};
inline constexpr CatalogueText HandsMade{"Records", QT_TRANSLATE_NOOP("Records", "役がついた回数")};
inline constexpr CatalogueText ScoreDesign{"Records", QT_TRANSLATE_NOOP("Records", "点")};
inline constexpr CatalogueText WinsAndLosses{"Records", QT_TRANSLATE_NOOP("Records", "勝敗")};
// Same words as the selection's PreviousId and NextId, translated separately under Records.
inline constexpr CatalogueText RecordPreviousId{"Records", QT_TRANSLATE_NOOP("Records", "前のID")};
inline constexpr CatalogueText RecordNextId{"Records", QT_TRANSLATE_NOOP("Records", "次のID")};
// What a screen reader hears of a record.
inline constexpr CatalogueText RecordSpoken{"Records", QT_TRANSLATE_NOOP("Records", "ID %1 %2 二人用 %3 %4 最高得点 %5 平均得点 %6 役がついた回数 %7")};
// An item name, then its value, as in 平均得点 followed by a number.
inline constexpr CatalogueText Statistic{"Records", QT_TRANSLATE_NOOP("Records", "%1 %2")};

// The computer opponent: the names of its three levels (weak, normal,
// strong), as they sit at the table and in the records, and what a screen
// reader hears of its moves ("COM（つよい）が 3行4列 ハートの5 をめくりました。",
// "COM（つよい）がやめました。").
inline constexpr CatalogueText ComputerWeak{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（よわい）")};
// HelpComputer lists three levels at IDs -1, -2 and -3, fed into its three placeholders.
inline constexpr CatalogueText ComputerNormal{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（ふつう）")};
inline constexpr CatalogueText ComputerStrong{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（つよい）")};
inline constexpr CatalogueText ComputerTurnedCard{"Computer", QT_TRANSLATE_NOOP("Computer", "%1が %2 をめくりました。")};
inline constexpr CatalogueText ComputerStopped{"Computer", QT_TRANSLATE_NOOP("Computer", "%1がやめました。")};

// The main menu.
inline constexpr CatalogueText Start{"Menu", QT_TRANSLATE_NOOP("Menu", "ＳＴＡＲＴ")};
// Written in full-width Latin letters; HelpSeating, HelpSavedGame, HelpStatisticsViewer and
// HelpMenuKeys name these items in the same letters.
inline constexpr CatalogueText Record{"Menu", QT_TRANSLATE_NOOP("Menu", "ＲＥＣＯＲＤ")};
inline constexpr CatalogueText Option{"Menu", QT_TRANSLATE_NOOP("Menu", "ＯＰＴＩＯＮ")};
inline constexpr CatalogueText Exit{"Menu", QT_TRANSLATE_NOOP("Menu", "ＥＸＩＴ")};
// HelpSavedGame quotes this label as the one-player way to start.
inline constexpr CatalogueText OnePlayerMode{"Menu", QT_TRANSLATE_NOOP("Menu", "１人用モード")};
// Full-width spaces pad the gap between the two parts of the line.
inline constexpr CatalogueText PresentedBy{"Menu", QT_TRANSLATE_NOOP("Menu", "Presented by　　　　　　　　Quillorne")};
// One description for each menu item above, in the same order.
inline constexpr CatalogueText StartDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "二人用のゲームを始める")};
inline constexpr CatalogueText RecordDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "歴戦の記録を見る")};
inline constexpr CatalogueText OptionDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "カードの裏の絵を選ぶ")};
inline constexpr CatalogueText ExitDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "ゲームを終了する")};
inline constexpr CatalogueText OnePlayerDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "一人用のゲームを始める")};
inline constexpr CatalogueText MenuIslandPicture{"Menu", QT_TRANSLATE_NOOP("Menu", "太陽と海と島の絵")};
// Per HelpMenuKeys, Escape asks this question just as ＥＸＩＴ does.
inline constexpr CatalogueText QuitGame{"Menu", QT_TRANSLATE_NOOP("Menu", "終了します。よろしいですか？")};

// The card-back chooser.
inline constexpr CatalogueText ChooserCaption{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードの裏の絵")};
inline constexpr CatalogueText StandardSet{"Chooser", QT_TRANSLATE_NOOP("Chooser", "スタンダードセット")};
// The titles of the other card sets that come with the game, as their set
// files name them: shown in the language of the run.
inline constexpr CatalogueText ClassicSet{"Chooser", QT_TRANSLATE_NOOP("Chooser", "クラシックセット")};
inline constexpr CatalogueText WashiSet{"Chooser", QT_TRANSLATE_NOOP("Chooser", "和紙セット")};
// Headings of the chooser's lists: drives, folders and set files; HelpChooserKeys moves through
// them with Tab.
inline constexpr CatalogueText Drive{"Chooser", QT_TRANSLATE_NOOP("Chooser", "ドライブ")};
inline constexpr CatalogueText Folders{"Chooser", QT_TRANSLATE_NOOP("Chooser", "フォルダー")};
inline constexpr CatalogueText SetFiles{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードセットのファイル")};
inline constexpr CatalogueText SetTitle{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードセットの名前")};
// %1 numbers a back picture; an empty slot adds なし.
inline constexpr CatalogueText BackCell{"Chooser", QT_TRANSLATE_NOOP("Chooser", "裏の絵 %1")};
inline constexpr CatalogueText EmptyBackCell{"Chooser", QT_TRANSLATE_NOOP("Chooser", "裏の絵 %1 なし")};
// Joins two parts with の, as CardName does; said when a back is taken.
inline constexpr CatalogueText BackTaken{"Chooser", QT_TRANSLATE_NOOP("Chooser", "%1の%2 にしました")};
// %1 is a folder name; a name holding a character such as a double quote or a line break cannot go
// into the settings, so its cards stay unavailable.
inline constexpr CatalogueText UnstorableSetFolder{"Chooser", QT_TRANSLATE_NOOP("Chooser", "「%1」の名前には設定に書き込めない文字（\" や改行など）が入っているため、このフォルダのカードは選べません。")};

// The title, the staff roll and the run.
inline constexpr CatalogueText PressAKey{"Title", QT_TRANSLATE_NOOP("Title", "キーを押すとメニューへ進みます")};
inline constexpr CatalogueText StaffCaption{"Staff", QT_TRANSLATE_NOOP("Staff", "スタッフロール")};
// One text with \n between the roll's lines; a translation keeps each \n to keep the lines apart.
inline constexpr CatalogueText Credits{"Staff", QT_TRANSLATE_NOOP("Staff", "Flipstakes スタッフ\nプログラム Quillorne\nグラフィック Quillorne\n効果音 Quillorne\n企画 Quillorne\nテストプレイヤー Quillorne\nThank you for playing!\nPresented by Quillorne")};
// Refuses a second start while another run is going.
inline constexpr CatalogueText AlreadyRunning{"Run", QT_TRANSLATE_NOOP("Run", "Flipstakes はすでに起動しています。")};
// The start is refused because the lock file cannot be opened: the path.
inline constexpr CatalogueText LockUnopenable{"Run", QT_TRANSLATE_NOOP("Run", "「%1」を開けないため、Flipstakes がほかで起動しているかどうかを確かめられません。起動していなければ、このファイルを削除してから、もう一度起動してください。")};

// The help: how to play, in sections of a heading and paragraphs. The lines
// of the hands, the bonus and the card bonus are filled in from the rules.
inline constexpr CatalogueText HelpCaption{"Help", QT_TRANSLATE_NOOP("Help", "遊び方")};
inline constexpr CatalogueText HelpSeatingHeading{"Help", QT_TRANSLATE_NOOP("Help", "二人の席")};
// Quotes ＳＴＡＲＴ as the main menu spells it.
inline constexpr CatalogueText HelpSeating{"Help", QT_TRANSLATE_NOOP("Help", "タイトルをクリックするか、どれかのキーを押してから、メインメニューのＳＴＡＲＴを選びます。カードが配られ、プレイヤーセレクトが開きます。IDは1つずつ表示され、名前、勝ち・負け・引き分けの数と最高得点が見られます。")};
// IDs run from 0 to one past the largest registered ID: with IDs 0 to 4 registered, ≫ reaches 5.
inline constexpr CatalogueText HelpSeatingPage{"Help", QT_TRANSLATE_NOOP("Help", "≪と≫でIDを選びます。IDは0から、これまでに登録された一番大きいIDの次まであります。")};
inline constexpr CatalogueText HelpSeatingRegister{"Help", QT_TRANSLATE_NOOP("Help", "登録データなしのIDでは、登録を押し、プレイヤー登録で「名前」の上に名前を書いてＯＫを押します。そのIDにプレイヤーが登録され、表示されます。")};
inline constexpr CatalogueText HelpSeatingSelect{"Help", QT_TRANSLATE_NOOP("Help", "決定を押すと、表示されているプレイヤーが席につきます。最初に席についたプレイヤーがプレイヤー１で、先にめくります。別のプレイヤーを表示してもう一度決定を押すと、そのプレイヤーがプレイヤー２になり、ゲームが始まります。登録データなしのIDと、すでにプレイヤー１の席についたプレイヤーでは、決定は押せません。")};
inline constexpr CatalogueText HelpCardValuesHeading{"Help", QT_TRANSLATE_NOOP("Help", "カードの数え方")};
// J, Q and K count 10, and an A counts 11 or, where 11 would pass 21, 1.
inline constexpr CatalogueText HelpCardValues{"Help", QT_TRANSLATE_NOOP("Help", "2から10は書いてある数、J、Q、Kは10、Aは11です。11では合計が21を超えるときは、Aは1と数えます。")};
// The example: 11 + 5 + 9 = 25 passes 21, then with the A as 1, 1 + 5 + 9 = 15.
inline constexpr CatalogueText HelpAceRecount{"Help", QT_TRANSLATE_NOOP("Help", "合計が21を超えたとき、めくったカードにAがあれば、合計を数え直します。すべてのAを1とし、それで合計が21以下にとどまるなら、Aを1枚だけ11に戻します。たとえばA、5、9は25と出てから、15になります。")};
inline constexpr CatalogueText HelpTurnHeading{"Help", QT_TRANSLATE_NOOP("Help", "手番")};
inline constexpr CatalogueText HelpTurn{"Help", QT_TRANSLATE_NOOP("Help", "名前が黄色で表示されているプレイヤーの番です。裏向きのカードをクリックして（キーボードでは矢印キーで選んでEnter）、1枚ずつめくります。カードの合計に今の合計が出ます。手番は、ちょうど21になるか、21を超えるか、やめるまで続きます。")};
inline constexpr CatalogueText HelpTwentyOneHeading{"Help", QT_TRANSLATE_NOOP("Help", "ちょうど21")};
// Quotes TwentyOne in its brackets.
inline constexpr CatalogueText HelpTwentyOne{"Help", QT_TRANSLATE_NOOP("Help", "「おめでとう！２１になりました。」と出ます。めくったカードは場から取られ、ボーナスパネルで役として点数が計算されて（下の「役」を見てください）、自分の得点に加わります。手番はそのまま続きます。")};
inline constexpr CatalogueText HelpBustHeading{"Help", QT_TRANSLATE_NOOP("Help", "21を超えたとき")};
// Quotes Bust word for word, mixed digits included; its example is 10 + 9 + 5 = 24, so (24 − 21) ×
// 3 cards = 9.
inline constexpr CatalogueText HelpBust{"Help", QT_TRANSLATE_NOOP("Help", "「２1を超えてしまいました」と出ます。相手に（合計 − 21）× めくった枚数のポイントが入ります。たとえば10、9、5で24になると、3枚なので相手に3 × 3 = 9ポイントです。めくったカードは元の場所に裏向きで戻り、手番は相手に移ります。どこに何があったかを覚えておきましょう。これがこのゲームの神経衰弱の部分です。")};
inline constexpr CatalogueText HelpStopHeading{"Help", QT_TRANSLATE_NOOP("Help", "やめる")};
inline constexpr CatalogueText HelpStop{"Help", QT_TRANSLATE_NOOP("Help", "やめる（またはSキー）で、いつでも手番をやめられます。めくったカードは場から取られ、そのときの合計で点数が決まります。")};
inline constexpr CatalogueText HelpStopHigh{"Help", QT_TRANSLATE_NOOP("Help", "合計16、17、18、19、20：自分に0、1、2、3、4ポイント。手番は続きます。")};
inline constexpr CatalogueText HelpStopLow{"Help", QT_TRANSLATE_NOOP("Help", "合計15以下：相手に「21 − 合計」ポイント。手番は相手に移ります。")};
// Agrees with HelpStopLow: a total of 0 gives the opponent 21 − 0 = 21.
inline constexpr CatalogueText HelpStopAtOnce{"Help", QT_TRANSLATE_NOOP("Help", "1枚もめくらずにやめると合計0と数え、相手に21ポイントが入ります。")};
inline constexpr CatalogueText HelpHandsHeading{"Help", QT_TRANSLATE_NOOP("Help", "役")};
inline constexpr CatalogueText HelpHands{"Help", QT_TRANSLATE_NOOP("Help", "21になったカードは役を調べられます。役にはそれぞれ強さ（翻）があり、見つかった役の翻を足し合わせます。")};
// %1 is a hand's name, %2 its han and %3 one of the descriptions below, so the flush line would
// carry フラッシュ and 4.
inline constexpr CatalogueText HelpHandLine{"Help", QT_TRANSLATE_NOOP("Help", "%1（%2翻）：%3")};
// 11 + 10 = 21 with two cards.
inline constexpr CatalogueText HelpBlackjack{"Help", QT_TRANSLATE_NOOP("Help", "2枚で21。Aと、10、J、Q、Kのどれか")};
inline constexpr CatalogueText HelpThreeSevens{"Help", QT_TRANSLATE_NOOP("Help", "7が3枚")};
inline constexpr CatalogueText HelpShortStraight{"Help", QT_TRANSLATE_NOOP("Help", "6、7、8の3枚（めくる順番は問いません）")};
// 10 + 10 + 1 = 21, the A counted as 1.
inline constexpr CatalogueText HelpRoyalShortStraight{"Help", QT_TRANSLATE_NOOP("Help", "Q、K、Aの3枚（Aは最後にめくり、1と数えます）")};
// The sums: 3×4 + 9, 4×4 + 5, 5×4 + 1 with the A as 1, and 11 + 1 + 1 + 1 + 7, each 21.
inline constexpr CatalogueText HelpFourCard{"Help", QT_TRANSLATE_NOOP("Help", "5枚で、3が4枚と9、4が4枚と5、5が4枚とA、またはAが4枚と7。Aが4枚のときは、7を最後にめくらないとハイカードになります")};
inline constexpr CatalogueText HelpHighCard{"Help", QT_TRANSLATE_NOOP("Help", "そのほかの、5枚で21")};
// 1 + 2 + 3 + 4 + 5 + 6 = 21, the A counted as 1.
inline constexpr CatalogueText HelpLongStraight{"Help", QT_TRANSLATE_NOOP("Help", "6枚で、A、2、3、4、5、6（2を最後にめくったときを除き、順番は問いません）")};
inline constexpr CatalogueText HelpFlush{"Help", QT_TRANSLATE_NOOP("Help", "21のカードがすべて同じマーク。上の役に加えて数えます")};
inline constexpr CatalogueText HelpColourFlush{"Help", QT_TRANSLATE_NOOP("Help", "すべて黒（スペードとクラブ）か、すべて赤（ハートとダイヤ）で、同じマークではないとき。上の役に加えて数えます")};
// Names both flushes by their panel spellings, Flush and ColourFlush.
inline constexpr CatalogueText HelpHandsNote{"Help", QT_TRANSLATE_NOOP("Help", "4枚の21と、7枚以上の21にできる役は、フラッシュとフらッシュだけです。")};
inline constexpr CatalogueText HelpBonusHeading{"Help", QT_TRANSLATE_NOOP("Help", "ボーナス")};
inline constexpr CatalogueText HelpBonus{"Help", QT_TRANSLATE_NOOP("Help", "翻の合計でボーナスの点数が決まり、5翻からは名前がつきます。")};
// %1 is a han count or a HelpHanRange span and %2 the points; the grade line adds a name, giving
// 5翻：80点（メンガン） by HelpPanel's example.
inline constexpr CatalogueText HelpBonusLine{"Help", QT_TRANSLATE_NOOP("Help", "%1翻：%2点")};
inline constexpr CatalogueText HelpBonusGradeLine{"Help", QT_TRANSLATE_NOOP("Help", "%1翻：%2点（%3）")};
// A span of han from %1 to %2, to fill the han of a bonus line.
inline constexpr CatalogueText HelpHanRange{"Help", QT_TRANSLATE_NOOP("Help", "%1〜%2")};
inline constexpr CatalogueText HelpCardCountHeading{"Help", QT_TRANSLATE_NOOP("Help", "枚数ボーナス")};
inline constexpr CatalogueText HelpCardCount{"Help", QT_TRANSLATE_NOOP("Help", "21になると、めくった枚数に応じた枚数ボーナスも入ります。")};
// %1 cards and %2 points; HelpPanel's example gives 2枚：10点.
inline constexpr CatalogueText HelpCardCountLine{"Help", QT_TRANSLATE_NOOP("Help", "%1枚：%2点")};
// Its example adds 1 + 4 = 5 han for 80 points and 10 for two cards, 90 in all; its hand and grade
// names must match the Hands and Bonus texts.
inline constexpr CatalogueText HelpPanel{"Help", QT_TRANSLATE_NOOP("Help", "ボーナスパネルには、役（役がないときは役なし）、翻と名前とボーナス、枚数と枚数ボーナス、その合計が表示され、合計が得点に加わります。たとえばスペードのAとKはブラックジャック（1翻）とフラッシュ（4翻）で5翻、メンガン、80点に、2枚の枚数ボーナス10点で、合計90点です。パネルをクリックするか、Enterで閉じます。")};
inline constexpr CatalogueText HelpEndHeading{"Help", QT_TRANSLATE_NOOP("Help", "ゲームの終わり")};
// Quotes LastCard in its brackets, full-width ３０ included.
inline constexpr CatalogueText HelpLastCard{"Help", QT_TRANSLATE_NOOP("Help", "21を超えてもゲームは終わりません。21かやめるで場の最後のカードを取るとゲームが終わり、取ったプレイヤーに30ポイントが入ります（「最後の一枚をとったので３０ポイント入ります。」）。21のときはその点数が先に入りますが、やめるで最後のカードを取ったときは、ほかの点数は入りません（自分の0〜4ポイントも、相手の「21 − 合計」もありません）。")};
inline constexpr CatalogueText HelpWinner{"Help", QT_TRANSLATE_NOOP("Help", "得点の多いほうが勝ちです（「プレイヤー１の勝ちです」か「プレイヤー２の勝ちです」）。同じ得点なら引き分けです（「引き分けです」）。")};
inline constexpr CatalogueText HelpComputerHeading{"Help", QT_TRANSLATE_NOOP("Help", "コンピューターと対戦")};
// %1 to %3 take the three level names, each beside its ID.
inline constexpr CatalogueText HelpComputer{"Help", QT_TRANSLATE_NOOP("Help", "プレイヤーセレクトでID 0から≪を押すと、コンピューターの3つの強さ、%1（ID -1）、%2（ID -2）、%3（ID -3）が出ます。決定で、人と同じようにどちらの席にもつけますが、コンピューターどうしは対戦できません。")};
// Fills the same three level names, in the same order as HelpComputer.
inline constexpr CatalogueText HelpComputerLevels{"Help", QT_TRANSLATE_NOOP("Help", "%1はめくられたカードの半分ほどしか覚えておらず、16でやめます。%2はほとんどを覚えていて、21を超える見込みでやめるかどうかを決めます。%3はすべてを覚えていて、どの手が一番点になりそうかをくらべます。")};
inline constexpr CatalogueText HelpComputerTurn{"Help", QT_TRANSLATE_NOOP("Help", "コンピューターの番には、次にめくるカード（またはやめる）に枠が動き、少しして、人と同じようにめくります。そのあいだ場はクリックもキーも受けませんが、メニューは使えます。成績はそれぞれの強さのIDに記録されます。")};
inline constexpr CatalogueText HelpSavedGameHeading{"Help", QT_TRANSLATE_NOOP("Help", "途中のゲーム")};
// Quotes ＳＴＡＲＴ and １人用モード as the main menu spells them.
inline constexpr CatalogueText HelpSavedGame{"Help", QT_TRANSLATE_NOOP("Help", "ゲームは1手ごとに保存されます。プログラムが終わったときや、ウィンドウを閉じたとき、戻るの終了を選んだときのゲームは、次にＳＴＡＲＴ（一人用は１人用モード）を選ぶと「続きをしますか？」と尋ねられます。はいで、そのときのまま続きます。いいえか、戻るのタイトルに戻るを選ぶと、そのゲームはなくなります。成績に記録されるのは、ゲームが終わったときの1回だけです。")};
inline constexpr CatalogueText HelpStatisticsHeading{"Help", QT_TRANSLATE_NOOP("Help", "成績")};
inline constexpr CatalogueText HelpStatistics{"Help", QT_TRANSLATE_NOOP("Help", "成績に残るのは、こうして最後まで終わったゲームだけです。ゲームが終わると、二人の成績に次のことが記録されます。")};
inline constexpr CatalogueText HelpStatisticsGames{"Help", QT_TRANSLATE_NOOP("Help", "ゲームの数と、勝ち、負け、引き分けのどれかが1つ増えます。")};
inline constexpr CatalogueText HelpStatisticsHighScore{"Help", QT_TRANSLATE_NOOP("Help", "そのゲームの得点が最高得点より高ければ、新しい最高得点になります。")};
inline constexpr CatalogueText HelpStatisticsAverage{"Help", QT_TRANSLATE_NOOP("Help", "得点が合計に加わり、平均得点が計算し直されます。")};
inline constexpr CatalogueText HelpStatisticsHands{"Help", QT_TRANSLATE_NOOP("Help", "作った役の回数がそれぞれ1つ増えます。")};
inline constexpr CatalogueText HelpStatisticsViewer{"Help", QT_TRANSLATE_NOOP("Help", "メインメニューのＲＥＣＯＲＤで歴戦の記録が開きます。≪と≫でIDを選ぶと、ゲームの数、勝ち・負け・引き分け、最高得点、平均得点、役がついた回数と、役ごとの回数が見られます。")};
inline constexpr CatalogueText HelpKeysHeading{"Help", QT_TRANSLATE_NOOP("Help", "キーボード")};
inline constexpr CatalogueText HelpKeys{"Help", QT_TRANSLATE_NOOP("Help", "ゲームはキーボードだけでも遊べます。F1でどの画面からもこの遊び方が開きます。")};
// Pairs a window name with its keys, as HelpTitleWindow with HelpTitleKeys.
inline constexpr CatalogueText HelpKeyLine{"Help", QT_TRANSLATE_NOOP("Help", "%1：%2")};
inline constexpr CatalogueText HelpTitleWindow{"Help", QT_TRANSLATE_NOOP("Help", "タイトル")};
inline constexpr CatalogueText HelpTitleKeys{"Help", QT_TRANSLATE_NOOP("Help", "どのキーでも、クリックと同じように先へ進みます")};
inline constexpr CatalogueText HelpMenuWindow{"Help", QT_TRANSLATE_NOOP("Help", "メインメニュー")};
inline constexpr CatalogueText HelpMenuKeys{"Help", QT_TRANSLATE_NOOP("Help", "上下（とTab）で太字を動かし、EnterかSpaceで開きます。EscapeでＥＸＩＴと同じく終了を尋ねます")};
inline constexpr CatalogueText HelpSelectionKeys{"Help", QT_TRANSLATE_NOOP("Help", "左右で≪と≫、Enterで決定（押せないときは登録）、Tabで4つのボタンを移り、Spaceで押します。Escapeで閉じます")};
inline constexpr CatalogueText HelpRegistrationKeys{"Help", QT_TRANSLATE_NOOP("Help", "開いたときは「名前」が選ばれているので、書けばそのまま置き換わります。EnterでＯＫ、Escapeで登録せずに閉じます")};
inline constexpr CatalogueText HelpGameWindow{"Help", QT_TRANSLATE_NOOP("Help", "ゲーム画面")};
// Names Alt+B, Alt+S and Alt+H, the letters marked by & in MenuBack, MenuStaff and MenuHelp.
inline constexpr CatalogueText HelpGameKeys{"Help", QT_TRANSLATE_NOOP("Help", "矢印キーで、その向きの一番近いカードに移ります。EnterかSpaceでめくり、Sでやめる。Tabで場、やめる、カードの合計、名前と得点を回ります。メニューはAlt+B、Alt+S、Alt+Hで開きます。コンピューターの番には、メニューのキーだけが使えます")};
inline constexpr CatalogueText HelpBonusWindow{"Help", QT_TRANSLATE_NOOP("Help", "ボーナスパネル")};
inline constexpr CatalogueText HelpBonusKeys{"Help", QT_TRANSLATE_NOOP("Help", "Enter、Space、Escapeで閉じます")};
inline constexpr CatalogueText HelpRecordKeys{"Help", QT_TRANSLATE_NOOP("Help", "左右でIDを変えます。Tabで≪、≫とそれぞれの記録に移ります。Escapeで閉じます")};
inline constexpr CatalogueText HelpChooserKeys{"Help", QT_TRANSLATE_NOOP("Help", "Tabでドライブ、フォルダー、ファイルの一覧と裏の絵を回り、矢印キーでその中を動きます。フォルダーはEnterで開き、裏の絵はEnterかSpaceで選びます。Escapeで閉じます")};
inline constexpr CatalogueText HelpMessageWindow{"Help", QT_TRANSLATE_NOOP("Help", "メッセージ")};
inline constexpr CatalogueText HelpMessageKeys{"Help", QT_TRANSLATE_NOOP("Help", "Enterで選ばれているボタン（ＯＫ、質問でははい）を押します。Escapeはいいえと同じで、ＯＫだけのメッセージは閉じます")};
inline constexpr CatalogueText HelpStaffKeys{"Help", QT_TRANSLATE_NOOP("Help", "EnterかEscapeで閉じます")};
inline constexpr CatalogueText HelpHelpKeys{"Help", QT_TRANSLATE_NOOP("Help", "上下の矢印キーとPage Up、Page Downで読み進め、Escapeで閉じます")};
// The game in progress, kept for the next start: the question that offers
// it back, and why a kept game that cannot go on was set aside.
inline constexpr CatalogueText ResumeTwoPlayerGame{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲームがあります（%1 %2点、%3 %4点）。続きをしますか？")};
// %1 is the player, %2 the score and %3 the remaining lives.
inline constexpr CatalogueText ResumeOnePlayerGame{"Resume", QT_TRANSLATE_NOOP("Resume", "途中の一人用のゲームがあります（%1 %2点、残りライフ %3）。続きをしますか？")};
inline constexpr CatalogueText SavedGameUnreadable{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は読めないファイルだったため、続けられません。同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText SavedGameNewer{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は新しい版の Flipstakes で保存されたため、続けられません。同じフォルダに「%2」という名前で残しました。")};
// Writes %3, the ID, before %2; the number, not the position, ties each placeholder to its value,
// so a translation may order them freely.
inline constexpr CatalogueText SavedGamePlayerGone{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は ID %3 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText SavedGameStuck{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は続けられませんが、別の名前で残せませんでした。")};

// A file that could not be written, and why.
// A start whose carrying-over of a former install's files could not copy
// every file: the former folder, then why (one of the reasons below, or
// nothing).
inline constexpr CatalogueText CarryOverCutShort{"Files", QT_TRANSLATE_NOOP("Files", "「%1」にある以前のバージョンのファイルを、すべては引き継げませんでした。次に起動したときに残りを引き継ぎます。%2")};
// %1 is the path and %2 one of the bracketed reasons below.
inline constexpr CatalogueText SaveFailed{"Files", QT_TRANSLATE_NOOP("Files", "「%1」に書き込めなかったため、保存できませんでした。%2")};
// Reasons that fill the last placeholder of SaveFailed or CarryOverCutShort; each carries its own
// full-width brackets, so the sentence needs none.
inline constexpr CatalogueText DiskFull{"Files", QT_TRANSLATE_NOOP("Files", "（ディスクがいっぱいです）")};
inline constexpr CatalogueText NoPermission{"Files", QT_TRANSLATE_NOOP("Files", "（書き込む権限がありません）")};
inline constexpr CatalogueText NoFolder{"Files", QT_TRANSLATE_NOOP("Files", "（フォルダーがありません）")};
inline constexpr CatalogueText FolderInTheWay{"Files", QT_TRANSLATE_NOOP("Files", "（同じ名前のフォルダーがあります）")};
inline constexpr CatalogueText WriteError{"Files", QT_TRANSLATE_NOOP("Files", "（書き込み中にエラーが起きました）")};

} // namespace Texts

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
inline constexpr CatalogueText TwentyOne{"Game", QT_TRANSLATE_NOOP("Game", "おめでとう！２１になりました。")};
inline constexpr CatalogueText StopFifteenOrLess{"Game", QT_TRANSLATE_NOOP("Game", "１５以下なので相手に%1ポイントが入ります。")};
inline constexpr CatalogueText StopSixteen{"Game", QT_TRANSLATE_NOOP("Game", "１６なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopSeventeen{"Game", QT_TRANSLATE_NOOP("Game", "１７なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopEighteen{"Game", QT_TRANSLATE_NOOP("Game", "１８なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopNineteen{"Game", QT_TRANSLATE_NOOP("Game", "１９なので%1ポイントが入ります。")};
inline constexpr CatalogueText StopTwenty{"Game", QT_TRANSLATE_NOOP("Game", "２０なので%1ポイントが入ります。")};
inline constexpr CatalogueText OnePlayerStopFifteenOrLess{"Game", QT_TRANSLATE_NOOP("Game", "１５以下なのでポイントは入りません。")};
inline constexpr CatalogueText LastCard{"Game", QT_TRANSLATE_NOOP("Game", "最後の一枚をとったので３０ポイント入ります。")};
inline constexpr CatalogueText PlayerOneWins{"Game", QT_TRANSLATE_NOOP("Game", "プレイヤー１の勝ちです")};
inline constexpr CatalogueText PlayerTwoWins{"Game", QT_TRANSLATE_NOOP("Game", "プレイヤー２の勝ちです")};
inline constexpr CatalogueText Draw{"Game", QT_TRANSLATE_NOOP("Game", "引き分けです")};
inline constexpr CatalogueText LeaveWithoutSaving{"Game", QT_TRANSLATE_NOOP("Game", "結果を保存せずに戻ります。よろしいですか？")};
inline constexpr CatalogueText QuitWithoutSaving{"Game", QT_TRANSLATE_NOOP("Game", "このゲーム結果は保存されませんがよろしいですか？")};

// The game windows.
inline constexpr CatalogueText OnePlayerCaption{"Table", QT_TRANSLATE_NOOP("Table", "Flipstakes　一人用モード")};
inline constexpr CatalogueText MenuBack{"Table", QT_TRANSLATE_NOOP("Table", "戻る(&B)")};
inline constexpr CatalogueText MenuTitle{"Table", QT_TRANSLATE_NOOP("Table", "タイトルに戻る(&T)")};
inline constexpr CatalogueText MenuEnd{"Table", QT_TRANSLATE_NOOP("Table", "終了(&E)")};
inline constexpr CatalogueText OnePlayerMenuEnd{"Table", QT_TRANSLATE_NOOP("Table", "終了する(&E)")};
inline constexpr CatalogueText MenuStaff{"Table", QT_TRANSLATE_NOOP("Table", "スタッフ(&S)")};
inline constexpr CatalogueText CardTotalCaption{"Table", QT_TRANSLATE_NOOP("Table", "カードの合計")};
inline constexpr CatalogueText LivesCaption{"Table", QT_TRANSLATE_NOOP("Table", "残りライフ")};
inline constexpr CatalogueText StopName{"Table", QT_TRANSLATE_NOOP("Table", "やめる")};
inline constexpr CatalogueText StopDescription{"Table", QT_TRANSLATE_NOOP("Table", "めくるのをやめて、めくったカードで得点する")};
inline constexpr CatalogueText IslandPicture{"Table", QT_TRANSLATE_NOOP("Table", "太陽と海と島の絵")};
inline constexpr CatalogueText DividingLine{"Table", QT_TRANSLATE_NOOP("Table", "区切り線")};
// What a screen reader hears of the table and its panel.
inline constexpr CatalogueText CellName{"Table", QT_TRANSLATE_NOOP("Table", "%1行%2列 %3")};
inline constexpr CatalogueText CellBack{"Table", QT_TRANSLATE_NOOP("Table", "裏")};
inline constexpr CatalogueText CellEmpty{"Table", QT_TRANSLATE_NOOP("Table", "なし")};
inline constexpr CatalogueText CardTotalName{"Table", QT_TRANSLATE_NOOP("Table", "カードの合計 %1")};
inline constexpr CatalogueText CardTotalSpoken{"Table", QT_TRANSLATE_NOOP("Table", "合計 %1")};
inline constexpr CatalogueText SeatOne{"Table", QT_TRANSLATE_NOOP("Table", "プレイヤー１")};
inline constexpr CatalogueText SeatTwo{"Table", QT_TRANSLATE_NOOP("Table", "プレイヤー２")};
inline constexpr CatalogueText PlayerToMoveName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2 手番")};
inline constexpr CatalogueText PlayerWaitingName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2")};
inline constexpr CatalogueText ScoreName{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2点")};
inline constexpr CatalogueText TurnSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1の番です。%2、%3")};
inline constexpr CatalogueText SeatsSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1 %2、%3 %4")};
inline constexpr CatalogueText OnePlayerName{"Table", QT_TRANSLATE_NOOP("Table", "%1 手番")};
inline constexpr CatalogueText LivesName{"Table", QT_TRANSLATE_NOOP("Table", "残りライフ %1")};
inline constexpr CatalogueText OnePlayerSpoken{"Table", QT_TRANSLATE_NOOP("Table", "%1、%2")};
inline constexpr CatalogueText SentenceEnd{"Table", QT_TRANSLATE_NOOP("Table", "。")};
// An arrow that finds no card that way.
inline constexpr CatalogueText NoCardThatWay{"Table", QT_TRANSLATE_NOOP("Table", "その先にカードはありません")};
// The end of a game, said on the main menu: the winner by name and both
// final scores, or the one player's score.
inline constexpr CatalogueText GameWon{"Table", QT_TRANSLATE_NOOP("Table", "%1の勝ちです。%2、%3")};
inline constexpr CatalogueText GameDrawn{"Table", QT_TRANSLATE_NOOP("Table", "引き分けです。%1、%2")};
inline constexpr CatalogueText OnePlayerGameOver{"Table", QT_TRANSLATE_NOOP("Table", "ゲームが終わりました。%1")};

// A card as a player says it: "ハートのK".
inline constexpr CatalogueText CardName{"Cards", QT_TRANSLATE_NOOP("Cards", "%1の%2")};
inline constexpr CatalogueText Spades{"Cards", QT_TRANSLATE_NOOP("Cards", "スペード")};
inline constexpr CatalogueText Hearts{"Cards", QT_TRANSLATE_NOOP("Cards", "ハート")};
inline constexpr CatalogueText Diamonds{"Cards", QT_TRANSLATE_NOOP("Cards", "ダイヤ")};
inline constexpr CatalogueText Clubs{"Cards", QT_TRANSLATE_NOOP("Cards", "クラブ")};

// The hands, as the bonus panel names them. The colour flush has the
// hiragana ら where the suit flush has the katakana ラ.
inline constexpr CatalogueText Blackjack{"Hands", QT_TRANSLATE_NOOP("Hands", "ブラックジャック")};
inline constexpr CatalogueText ColourFlush{"Hands", QT_TRANSLATE_NOOP("Hands", "フらッシュ")};
inline constexpr CatalogueText HighCard{"Hands", QT_TRANSLATE_NOOP("Hands", "ハイカード")};
inline constexpr CatalogueText ThreeSeven{"Hands", QT_TRANSLATE_NOOP("Hands", "スリーセブン")};
inline constexpr CatalogueText ShortStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ショートストレート")};
inline constexpr CatalogueText RoyalShortStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ロイヤルショートストレート")};
inline constexpr CatalogueText Flush{"Hands", QT_TRANSLATE_NOOP("Hands", "フラッシュ")};
inline constexpr CatalogueText FourCard{"Hands", QT_TRANSLATE_NOOP("Hands", "フォーカード")};
inline constexpr CatalogueText LongStraight{"Hands", QT_TRANSLATE_NOOP("Hands", "ロングストレート")};
inline constexpr CatalogueText NoHands{"Hands", QT_TRANSLATE_NOOP("Hands", "役なし")};
// The hands as a screen reader says them, one after the other: the colour
// flush by a name that the ear tells from the suit flush.
inline constexpr CatalogueText ColourFlushSpoken{"Hands", QT_TRANSLATE_NOOP("Hands", "カラーフラッシュ")};
inline constexpr CatalogueText HandSeparator{"Hands", QT_TRANSLATE_NOOP("Hands", "、")};
// The record viewer's shorter caption of the Royal Short Straight.
inline constexpr CatalogueText RoyalShortStraightCaption{"Hands", QT_TRANSLATE_NOOP("Hands", "ロイヤルショート")};

// The grades of a bonus.
inline constexpr CatalogueText MenGan{"Bonus", QT_TRANSLATE_NOOP("Bonus", "メンガン")};
inline constexpr CatalogueText HaneMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "跳ねメン")};
inline constexpr CatalogueText BaiMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "倍メン")};
inline constexpr CatalogueText SanbaiMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "三倍メン")};
inline constexpr CatalogueText YakuMen{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役メン")};
// The bonus panel.
inline constexpr CatalogueText PanelName{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役と得点")};
inline constexpr CatalogueText HanUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "役")};
inline constexpr CatalogueText PointsUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "点")};
inline constexpr CatalogueText CardsUnit{"Bonus", QT_TRANSLATE_NOOP("Bonus", "枚")};
inline constexpr CatalogueText CardCountBonus{"Bonus", QT_TRANSLATE_NOOP("Bonus", "枚数ボーナス")};
inline constexpr CatalogueText TotalCaption{"Bonus", QT_TRANSLATE_NOOP("Bonus", "合計　")};
inline constexpr CatalogueText TotalSpoken{"Bonus", QT_TRANSLATE_NOOP("Bonus", "合計")};

// The player selection.
inline constexpr CatalogueText SelectionCaption{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤーセレクト")};
inline constexpr CatalogueText Select{"Selection", QT_TRANSLATE_NOOP("Selection", "決定")};
inline constexpr CatalogueText Register{"Selection", QT_TRANSLATE_NOOP("Selection", "登録")};
inline constexpr CatalogueText PreviousId{"Selection", QT_TRANSLATE_NOOP("Selection", "前のID")};
inline constexpr CatalogueText NextId{"Selection", QT_TRANSLATE_NOOP("Selection", "次のID")};
inline constexpr CatalogueText IdDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "０")};
inline constexpr CatalogueText PlayerNameDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤーネーム")};
inline constexpr CatalogueText BattleDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "ｎ勝　ｍ負　ｌ分")};
inline constexpr CatalogueText HighScoreCaption{"Selection", QT_TRANSLATE_NOOP("Selection", "最高得点")};
inline constexpr CatalogueText HighScoreDesign{"Selection", QT_TRANSLATE_NOOP("Selection", "点")};
inline constexpr CatalogueText NoPlayer{"Selection", QT_TRANSLATE_NOOP("Selection", "登録データなし")};
inline constexpr CatalogueText Battle{"Selection", QT_TRANSLATE_NOOP("Selection", "%1勝　%2負　%3分")};
inline constexpr CatalogueText NoBattle{"Selection", QT_TRANSLATE_NOOP("Selection", "０勝　０負　０分")};
// What a screen reader hears in the selection.
inline constexpr CatalogueText ShownPlayer{"Selection", QT_TRANSLATE_NOOP("Selection", "ID %1 %2 %3 最高得点 %4")};
inline constexpr CatalogueText CannotSelectFree{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。登録されていないので決定できません")};
inline constexpr CatalogueText CannotSelectSeated{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。選ばれているので決定できません")};
// The computer already has the other seat: one person plays against it.
inline constexpr CatalogueText CannotSelectSecondComputer{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。コンピューターどうしは対戦できないので決定できません")};
inline constexpr CatalogueText SeatOfOne{"Selection", QT_TRANSLATE_NOOP("Selection", "プレイヤー")};
inline constexpr CatalogueText ChooseSeat{"Selection", QT_TRANSLATE_NOOP("Selection", "%1を選んでください")};
inline constexpr CatalogueText SeatTaken{"Selection", QT_TRANSLATE_NOOP("Selection", "%1は %2 に決まりました")};
inline constexpr CatalogueText SeatTakenThenChoose{"Selection", QT_TRANSLATE_NOOP("Selection", "%1。%2")};

// Registration.
inline constexpr CatalogueText RegistrationCaption{"Registration", QT_TRANSLATE_NOOP("Registration", "プレイヤー登録")};
inline constexpr CatalogueText WriteName{"Registration", QT_TRANSLATE_NOOP("Registration", "名前を書いてください")};
inline constexpr CatalogueText NameDesign{"Registration", QT_TRANSLATE_NOOP("Registration", "名前")};
inline constexpr CatalogueText Ok{"Registration", QT_TRANSLATE_NOOP("Registration", "ＯＫ")};
inline constexpr CatalogueText RegisterThisName{"Registration", QT_TRANSLATE_NOOP("Registration", "この名前で登録する")};
inline constexpr CatalogueText UnreadableFileKept{"Registration", QT_TRANSLATE_NOOP("Registration", "「%1」は読めないファイルだったため、同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText UnreadableFileStuck{"Registration", QT_TRANSLATE_NOOP("Registration", "「%1」は読めないファイルですが、別の名前で残せなかったため、登録をやめました。")};

// The record viewer.
inline constexpr CatalogueText RecordCaption{"Records", QT_TRANSLATE_NOOP("Records", "歴戦の記録")};
inline constexpr CatalogueText OnePlayer{"Records", QT_TRANSLATE_NOOP("Records", "一人用")};
inline constexpr CatalogueText TwoPlayers{"Records", QT_TRANSLATE_NOOP("Records", "二人用")};
inline constexpr CatalogueText GamesDesign{"Records", QT_TRANSLATE_NOOP("Records", "回")};
inline constexpr CatalogueText Games{"Records", QT_TRANSLATE_NOOP("Records", "%1回")};
inline constexpr CatalogueText RecordBattleDesign{"Records", QT_TRANSLATE_NOOP("Records", "ｎ勝　ｍ負　ｌ分")};
inline constexpr CatalogueText RecordBattle{"Records", QT_TRANSLATE_NOOP("Records", "%1勝　%2敗　%3分")};
inline constexpr CatalogueText RecordNoBattle{"Records", QT_TRANSLATE_NOOP("Records", "０勝　０敗　０分")};
inline constexpr CatalogueText RecordPlayerNameDesign{"Records", QT_TRANSLATE_NOOP("Records", "プレイヤーネーム")};
inline constexpr CatalogueText RecordNoPlayer{"Records", QT_TRANSLATE_NOOP("Records", "登録データなし")};
inline constexpr CatalogueText ItemCaption{"Records", QT_TRANSLATE_NOOP("Records", "項目名")};
inline constexpr CatalogueText OnePlayerColumn{"Records", QT_TRANSLATE_NOOP("Records", "一人用記録")};
inline constexpr CatalogueText RecordColumn{"Records", QT_TRANSLATE_NOOP("Records", "記録")};
inline constexpr CatalogueText TwoPlayerColumn{"Records", QT_TRANSLATE_NOOP("Records", "二人用記録")};
inline constexpr CatalogueText RecordHighScore{"Records", QT_TRANSLATE_NOOP("Records", "最高得点")};
inline constexpr CatalogueText AverageScore{"Records", QT_TRANSLATE_NOOP("Records", "平均得点")};
inline constexpr CatalogueText HandsMade{"Records", QT_TRANSLATE_NOOP("Records", "役がついた回数")};
inline constexpr CatalogueText ScoreDesign{"Records", QT_TRANSLATE_NOOP("Records", "点")};
inline constexpr CatalogueText WinsAndLosses{"Records", QT_TRANSLATE_NOOP("Records", "勝敗")};
inline constexpr CatalogueText RecordPreviousId{"Records", QT_TRANSLATE_NOOP("Records", "前のID")};
inline constexpr CatalogueText RecordNextId{"Records", QT_TRANSLATE_NOOP("Records", "次のID")};
// What a screen reader hears of a record.
inline constexpr CatalogueText RecordSpoken{"Records", QT_TRANSLATE_NOOP("Records", "ID %1 %2 二人用 %3 %4 最高得点 %5 平均得点 %6 役がついた回数 %7")};
inline constexpr CatalogueText Statistic{"Records", QT_TRANSLATE_NOOP("Records", "%1 %2")};

// The computer opponent: the names of its three levels (weak, normal,
// strong), as they sit at the table and in the records, and what a screen
// reader hears of its moves ("COM（つよい）が 3行4列 ハートの5 をめくりました。",
// "COM（つよい）がやめました。").
inline constexpr CatalogueText ComputerWeak{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（よわい）")};
inline constexpr CatalogueText ComputerNormal{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（ふつう）")};
inline constexpr CatalogueText ComputerStrong{"Computer", QT_TRANSLATE_NOOP("Computer", "COM（つよい）")};
inline constexpr CatalogueText ComputerTurnedCard{"Computer", QT_TRANSLATE_NOOP("Computer", "%1が %2 をめくりました。")};
inline constexpr CatalogueText ComputerStopped{"Computer", QT_TRANSLATE_NOOP("Computer", "%1がやめました。")};

// The main menu.
inline constexpr CatalogueText Start{"Menu", QT_TRANSLATE_NOOP("Menu", "ＳＴＡＲＴ")};
inline constexpr CatalogueText Record{"Menu", QT_TRANSLATE_NOOP("Menu", "ＲＥＣＯＲＤ")};
inline constexpr CatalogueText Option{"Menu", QT_TRANSLATE_NOOP("Menu", "ＯＰＴＩＯＮ")};
inline constexpr CatalogueText Exit{"Menu", QT_TRANSLATE_NOOP("Menu", "ＥＸＩＴ")};
inline constexpr CatalogueText OnePlayerMode{"Menu", QT_TRANSLATE_NOOP("Menu", "１人用モード")};
inline constexpr CatalogueText PresentedBy{"Menu", QT_TRANSLATE_NOOP("Menu", "Presented by　　　　　　　　Quillorne")};
inline constexpr CatalogueText StartDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "二人用のゲームを始める")};
inline constexpr CatalogueText RecordDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "歴戦の記録を見る")};
inline constexpr CatalogueText OptionDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "カードの裏の絵を選ぶ")};
inline constexpr CatalogueText ExitDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "ゲームを終了する")};
inline constexpr CatalogueText OnePlayerDescription{"Menu", QT_TRANSLATE_NOOP("Menu", "一人用のゲームを始める")};
inline constexpr CatalogueText MenuIslandPicture{"Menu", QT_TRANSLATE_NOOP("Menu", "太陽と海と島の絵")};
inline constexpr CatalogueText QuitGame{"Menu", QT_TRANSLATE_NOOP("Menu", "終了します。よろしいですか？")};

// The card-back chooser.
inline constexpr CatalogueText ChooserCaption{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードの裏の絵")};
inline constexpr CatalogueText StandardSet{"Chooser", QT_TRANSLATE_NOOP("Chooser", "スタンダードセット")};
inline constexpr CatalogueText Drive{"Chooser", QT_TRANSLATE_NOOP("Chooser", "ドライブ")};
inline constexpr CatalogueText Folders{"Chooser", QT_TRANSLATE_NOOP("Chooser", "フォルダー")};
inline constexpr CatalogueText SetFiles{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードセットのファイル")};
inline constexpr CatalogueText SetTitle{"Chooser", QT_TRANSLATE_NOOP("Chooser", "カードセットの名前")};
inline constexpr CatalogueText BackCell{"Chooser", QT_TRANSLATE_NOOP("Chooser", "裏の絵 %1")};
inline constexpr CatalogueText EmptyBackCell{"Chooser", QT_TRANSLATE_NOOP("Chooser", "裏の絵 %1 なし")};
inline constexpr CatalogueText BackTaken{"Chooser", QT_TRANSLATE_NOOP("Chooser", "%1の%2 にしました")};
inline constexpr CatalogueText UnstorableSetFolder{"Chooser", QT_TRANSLATE_NOOP("Chooser", "「%1」の名前には設定に書き込めない文字（\" や改行など）が入っているため、このフォルダのカードは選べません。")};

// The title, the staff roll and the run.
inline constexpr CatalogueText PressAKey{"Title", QT_TRANSLATE_NOOP("Title", "キーを押すとメニューへ進みます")};
inline constexpr CatalogueText StaffCaption{"Staff", QT_TRANSLATE_NOOP("Staff", "スタッフロール")};
inline constexpr CatalogueText Credits{"Staff", QT_TRANSLATE_NOOP("Staff", "Flipstakes スタッフ\nプログラム Quillorne\nグラフィック Quillorne\n効果音 Quillorne\n企画 Quillorne\nテストプレイヤー Quillorne\nThank you for playing!\nPresented by Quillorne")};
inline constexpr CatalogueText AlreadyRunning{"Run", QT_TRANSLATE_NOOP("Run", "Flipstakes はすでに起動しています。")};
// The start is refused because the lock file cannot be opened: the path.
inline constexpr CatalogueText LockUnopenable{"Run", QT_TRANSLATE_NOOP("Run", "「%1」を開けないため、Flipstakes がほかで起動しているかどうかを確かめられません。起動していなければ、このファイルを削除してから、もう一度起動してください。")};

// The game in progress, kept for the next start: the question that offers
// it back, and why a kept game that cannot go on was set aside.
inline constexpr CatalogueText ResumeTwoPlayerGame{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲームがあります（%1 %2点、%3 %4点）。続きをしますか？")};
inline constexpr CatalogueText ResumeOnePlayerGame{"Resume", QT_TRANSLATE_NOOP("Resume", "途中の一人用のゲームがあります（%1 %2点、残りライフ %3）。続きをしますか？")};
inline constexpr CatalogueText SavedGameUnreadable{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は読めないファイルだったため、続けられません。同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText SavedGameNewer{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は新しい版の Flipstakes で保存されたため、続けられません。同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText SavedGamePlayerGone{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は ID %3 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「%2」という名前で残しました。")};
inline constexpr CatalogueText SavedGameStuck{"Resume", QT_TRANSLATE_NOOP("Resume", "途中のゲーム「%1」は続けられませんが、別の名前で残せませんでした。")};

// A file that could not be written, and why.
// A start whose carrying-over of a former install's files could not copy
// every file: the former folder, then why (one of the reasons below, or
// nothing).
inline constexpr CatalogueText CarryOverCutShort{"Files", QT_TRANSLATE_NOOP("Files", "「%1」にある以前のバージョンのファイルを、すべては引き継げませんでした。次に起動したときに残りを引き継ぎます。%2")};
inline constexpr CatalogueText SaveFailed{"Files", QT_TRANSLATE_NOOP("Files", "「%1」に書き込めなかったため、保存できませんでした。%2")};
inline constexpr CatalogueText DiskFull{"Files", QT_TRANSLATE_NOOP("Files", "（ディスクがいっぱいです）")};
inline constexpr CatalogueText NoPermission{"Files", QT_TRANSLATE_NOOP("Files", "（書き込む権限がありません）")};
inline constexpr CatalogueText NoFolder{"Files", QT_TRANSLATE_NOOP("Files", "（フォルダーがありません）")};
inline constexpr CatalogueText FolderInTheWay{"Files", QT_TRANSLATE_NOOP("Files", "（同じ名前のフォルダーがあります）")};
inline constexpr CatalogueText WriteError{"Files", QT_TRANSLATE_NOOP("Files", "（書き込み中にエラーが起きました）")};

} // namespace Texts

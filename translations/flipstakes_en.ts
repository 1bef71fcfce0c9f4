<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Bonus</name>
    <message>
        <source>メンガン</source>
        <translation>Mengan</translation>
    </message>
    <message>
        <source>跳ねメン</source>
        <translation>Hanemen</translation>
    </message>
    <message>
        <source>倍メン</source>
        <translation>Baimen</translation>
    </message>
    <message>
        <source>三倍メン</source>
        <translation>Sanbaimen</translation>
    </message>
    <message>
        <source>役メン</source>
        <translation>Yakumen</translation>
    </message>
    <message>
        <source>役と得点</source>
        <translation>Hands and points</translation>
    </message>
    <message>
        <source>役</source>
        <translation>han</translation>
    </message>
    <message>
        <source>点</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>枚</source>
        <translation>cards</translation>
    </message>
    <message>
        <source>枚数ボーナス</source>
        <translation>Card bonus</translation>
    </message>
    <message>
        <source>合計&#x3000;</source>
        <translation>Total </translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>%1の%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>スペード</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>クラブ</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>King</translation>
    </message>
</context>
<context>
    <name>Chooser</name>
    <message>
        <source>カードの裏の絵</source>
        <translation>Card backs</translation>
    </message>
    <message>
        <source>スタンダードセット</source>
        <translation>Standard set</translation>
    </message>
    <message>
        <source>クラシックセット</source>
        <translation>Classic set</translation>
    </message>
    <message>
        <source>和紙セット</source>
        <translation>Washi set</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>カードセットのファイル</source>
        <translation>Card set files</translation>
    </message>
    <message>
        <source>カードセットの名前</source>
        <translation>Card set name</translation>
    </message>
    <message>
        <source>裏の絵 %1</source>
        <translation>Back %1</translation>
    </message>
    <message>
        <source>裏の絵 %1 なし</source>
        <translation>Back %1, empty</translation>
    </message>
    <message>
        <source>%1の%2 にしました</source>
        <translation>%2 of the %1 taken</translation>
    </message>
    <message>
        <source>「%1」の名前には設定に書き込めない文字（&quot; や改行など）が入っているため、このフォルダのカードは選べません。</source>
        <translation>The name of “%1” holds a character that the settings cannot keep (such as &quot; or a line break), so the cards of this folder cannot be chosen.</translation>
    </message>
</context>
<context>
    <name>Computer</name>
    <message>
        <source>COM（よわい）</source>
        <translation>COM (weak)</translation>
    </message>
    <message>
        <source>COM（ふつう）</source>
        <translation>COM (normal)</translation>
    </message>
    <message>
        <source>COM（つよい）</source>
        <translation>COM (hard)</translation>
    </message>
    <message>
        <source>%1が %2 をめくりました。</source>
        <translation>%1 turned %2.</translation>
    </message>
    <message>
        <source>%1がやめました。</source>
        <translation>%1 stopped.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>「%1」に書き込めなかったため、保存できませんでした。%2</source>
        <translation>“%1” could not be written, so nothing was saved. %2</translation>
    </message>
    <message>
        <source>「%1」にある以前のバージョンのファイルを、すべては引き継げませんでした。次に起動したときに残りを引き継ぎます。%2</source>
        <translation>Not every file of the earlier version in “%1” could be carried over. The rest will be carried over at the next start. %2</translation>
    </message>
    <message>
        <source>（ディスクがいっぱいです）</source>
        <translation>(The disk is full.)</translation>
    </message>
    <message>
        <source>（書き込む権限がありません）</source>
        <translation>(There is no permission to write there.)</translation>
    </message>
    <message>
        <source>（フォルダーがありません）</source>
        <translation>(The folder does not exist.)</translation>
    </message>
    <message>
        <source>（同じ名前のフォルダーがあります）</source>
        <translation>(A folder of the same name is in the way.)</translation>
    </message>
    <message>
        <source>（書き込み中にエラーが起きました）</source>
        <translation>(An error occurred while writing.)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>２1を超えてしまいました</source>
        <translation>Over 21: a bust</translation>
    </message>
    <message>
        <source>おめでとう！２１になりました。</source>
        <translation>Congratulations! Exactly 21.</translation>
    </message>
    <message>
        <source>１５以下なので相手に%1ポイントが入ります。</source>
        <translation>15 or less: your opponent gains %1 points.</translation>
    </message>
    <message>
        <source>１６なので%1ポイントが入ります。</source>
        <translation>16: you gain %1 points.</translation>
    </message>
    <message>
        <source>１７なので%1ポイントが入ります。</source>
        <translation>17: you gain %1 point.</translation>
    </message>
    <message>
        <source>１８なので%1ポイントが入ります。</source>
        <translation>18: you gain %1 points.</translation>
    </message>
    <message>
        <source>１９なので%1ポイントが入ります。</source>
        <translation>19: you gain %1 points.</translation>
    </message>
    <message>
        <source>２０なので%1ポイントが入ります。</source>
        <translation>20: you gain %1 points.</translation>
    </message>
    <message>
        <source>１５以下なのでポイントは入りません。</source>
        <translation>15 or less: no points.</translation>
    </message>
    <message>
        <source>最後の一枚をとったので３０ポイント入ります。</source>
        <translation>You took the last card: 30 points.</translation>
    </message>
    <message>
        <source>プレイヤー１の勝ちです</source>
        <translation>Player 1 wins</translation>
    </message>
    <message>
        <source>プレイヤー２の勝ちです</source>
        <translation>Player 2 wins</translation>
    </message>
    <message>
        <source>引き分けです</source>
        <translation>It&apos;s a draw</translation>
    </message>
    <message>
        <source>結果を保存せずに戻ります。よろしいですか？</source>
        <translation>Go back without saving the result. Are you sure?</translation>
    </message>
    <message>
        <source>このゲーム結果は保存されませんがよろしいですか？</source>
        <translation>This game&apos;s result will not be saved. Are you sure?</translation>
    </message>
    <message>
        <source>21を超えてしまいました</source>
        <translation>Over 21: a bust</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>ブラックジャック</source>
        <translation>Blackjack</translation>
    </message>
    <message>
        <source>フらッシュ</source>
        <translation>Colour Flush</translation>
    </message>
    <message>
        <source>ハイカード</source>
        <translation>High Card</translation>
    </message>
    <message>
        <source>スリーセブン</source>
        <translation>Three Sevens</translation>
    </message>
    <message>
        <source>ショートストレート</source>
        <translation>Short Straight</translation>
    </message>
    <message>
        <source>ロイヤルショートストレート</source>
        <translation>Royal Short Straight</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>フォーカード</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>ロングストレート</source>
        <translation>Long Straight</translation>
    </message>
    <message>
        <source>役なし</source>
        <translation>No hands</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>ロイヤルショート</source>
        <translation>Royal Short</translation>
    </message>
    <message>
        <source>カラーフラッシュ</source>
        <translation>Colour Flush</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>二人の席</source>
        <translation>Seating two players</translation>
    </message>
    <message>
        <source>タイトルをクリックするか、どれかのキーを押してから、メインメニューのＳＴＡＲＴを選びます。カードが配られ、プレイヤーセレクトが開きます。IDは1つずつ表示され、名前、勝ち・負け・引き分けの数と最高得点が見られます。</source>
        <translation>Click the title (or press any key), then START in the main menu: the table is dealt and Player selection opens. It shows one player ID at a time, with its name, the games won, lost and drawn, and the best score.</translation>
    </message>
    <message>
        <source>≪と≫でIDを選びます。IDは0から、これまでに登録された一番大きいIDの次まであります。</source>
        <translation>Page with ≪ and ≫. The IDs run from 0 to one past the highest ID registered so far.</translation>
    </message>
    <message>
        <source>登録データなしのIDでは、登録を押し、プレイヤー登録で「名前」の上に名前を書いてＯＫを押します。そのIDにプレイヤーが登録され、表示されます。</source>
        <translation>A free ID shows No player yet. Press New, type the name over “Name” in Player registration and press OK: the new player is registered at that ID and shown.</translation>
    </message>
    <message>
        <source>決定を押すと、表示されているプレイヤーが席につきます。最初に席についたプレイヤーがプレイヤー１で、先にめくります。別のプレイヤーを表示してもう一度決定を押すと、そのプレイヤーがプレイヤー２になり、ゲームが始まります。登録データなしのIDと、すでにプレイヤー１の席についたプレイヤーでは、決定は押せません。</source>
        <translation>Press Seat to seat the player shown. The first player seated is Player 1 and moves first. Then page to a different player and press Seat again: that player is Player 2, and the game starts. Seat is greyed out at a free ID and at the player who already has the first seat.</translation>
    </message>
    <message>
        <source>カードの数え方</source>
        <translation>Card values</translation>
    </message>
    <message>
        <source>2から10は書いてある数、J、Q、Kは10、Aは11です。11では合計が21を超えるときは、Aは1と数えます。</source>
        <translation>2 to 10 count as printed, J, Q and K count 10, and the Ace counts 11, or 1 when 11 would take the total over 21.</translation>
    </message>
    <message>
        <source>合計が21を超えたとき、めくったカードにAがあれば、合計を数え直します。すべてのAを1とし、それで合計が21以下にとどまるなら、Aを1枚だけ11に戻します。たとえばA、5、9は25と出てから、15になります。</source>
        <translation>When your total goes over 21 and you have turned an Ace, the game counts the total again: every Ace as 1, then one Ace as 11 if the total stays at 21 or below. For example A, 5, 9 shows 25, then 15.</translation>
    </message>
    <message>
        <source>手番</source>
        <translation>A turn</translation>
    </message>
    <message>
        <source>名前が黄色で表示されているプレイヤーの番です。裏向きのカードをクリックして（キーボードでは矢印キーで選んでEnter）、1枚ずつめくります。カードの合計に今の合計が出ます。手番は、ちょうど21になるか、21を超えるか、やめるまで続きます。</source>
        <translation>The player whose name is shown in yellow turns face-down cards one at a time by clicking them (or by moving to one with the arrow keys and pressing Enter); Card total shows the total. The turn goes on until the total is exactly 21, goes over 21, or the player stops.</translation>
    </message>
    <message>
        <source>ちょうど21</source>
        <translation>Exactly 21</translation>
    </message>
    <message>
        <source>「おめでとう！２１になりました。」と出ます。めくったカードは場から取られ、ボーナスパネルで役として点数が計算されて（下の「役」を見てください）、自分の得点に加わります。手番はそのまま続きます。</source>
        <translation>“Congratulations! Exactly 21.” The cards you turned leave the table, the bonus panel scores them as hands (see Hands below) and adds the points to your score, and you keep the turn.</translation>
    </message>
    <message>
        <source>21を超えたとき</source>
        <translation>Over 21: a bust</translation>
    </message>
    <message>
        <source>「２1を超えてしまいました」と出ます。相手に（合計 − 21）× めくった枚数のポイントが入ります。たとえば10、9、5で24になると、3枚なので相手に3 × 3 = 9ポイントです。めくったカードは元の場所に裏向きで戻り、手番は相手に移ります。どこに何があったかを覚えておきましょう。これがこのゲームの神経衰弱の部分です。</source>
        <translation>Your opponent gains (total − 21) × the number of cards you turned. For example, 10, 9 and 5 make 24, and three cards give your opponent 3 × 3 = 9 points. The cards are turned back face down where they lay, and the turn passes. Remember where they are: this is the memory part of the game.</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>やめる（またはSキー）で、いつでも手番をやめられます。めくったカードは場から取られ、そのときの合計で点数が決まります。</source>
        <translation>You may stop at any moment with Stop (or the S key). The cards you turned leave the table and your total scores them:</translation>
    </message>
    <message>
        <source>合計16、17、18、19、20：自分に0、1、2、3、4ポイント。手番は続きます。</source>
        <translation>A total of 16, 17, 18, 19 or 20: 0, 1, 2, 3 or 4 points for you, and you keep the turn.</translation>
    </message>
    <message>
        <source>合計15以下：相手に「21 − 合計」ポイント。手番は相手に移ります。</source>
        <translation>A total of 15 or less: 21 − your total for your opponent, and the turn passes.</translation>
    </message>
    <message>
        <source>1枚もめくらずにやめると合計0と数え、相手に21ポイントが入ります。</source>
        <translation>Stopping before you turn a card counts as a total of 0: your opponent gains 21.</translation>
    </message>
    <message>
        <source>役</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>21になったカードは役を調べられます。役にはそれぞれ強さ（翻）があり、見つかった役の翻を足し合わせます。</source>
        <translation>The cards of a 21 are checked for hands. Each hand has a strength in han, and the han of all the hands found are added up.</translation>
    </message>
    <message>
        <source>%1（%2翻）：%3</source>
        <translation>%1 (%2 han): %3</translation>
    </message>
    <message>
        <source>2枚で21。Aと、10、J、Q、Kのどれか</source>
        <translation>any 21 of two cards: an Ace and a 10, J, Q or K</translation>
    </message>
    <message>
        <source>7が3枚</source>
        <translation>three 7s</translation>
    </message>
    <message>
        <source>6、7、8の3枚（めくる順番は問いません）</source>
        <translation>a 6, a 7 and an 8, in any order</translation>
    </message>
    <message>
        <source>Q、K、Aの3枚（Aは最後にめくり、1と数えます）</source>
        <translation>a Queen, a King and an Ace, the Ace turned last and counted as 1</translation>
    </message>
    <message>
        <source>5枚で、3が4枚と9、4が4枚と5、5が4枚とA、またはAが4枚と7。Aが4枚のときは、7を最後にめくらないとハイカードになります</source>
        <translation>five cards: four 3s and a 9, four 4s and a 5, four 5s and an Ace, or four Aces and a 7. With four Aces, the 7 must be the last card turned, or the 21 counts as a High Card</translation>
    </message>
    <message>
        <source>そのほかの、5枚で21</source>
        <translation>any other 21 of five cards</translation>
    </message>
    <message>
        <source>6枚で、A、2、3、4、5、6（2を最後にめくったときを除き、順番は問いません）</source>
        <translation>six cards: Ace, 2, 3, 4, 5 and 6, in any order except with the 2 turned last</translation>
    </message>
    <message>
        <source>21のカードがすべて同じマーク。上の役に加えて数えます</source>
        <translation>every card of the 21 in one suit; counts on top of the hands above</translation>
    </message>
    <message>
        <source>すべて黒（スペードとクラブ）か、すべて赤（ハートとダイヤ）で、同じマークではないとき。上の役に加えて数えます</source>
        <translation>every card black (spades and clubs) or every card red (hearts and diamonds), but not all of one suit; counts on top of the hands above</translation>
    </message>
    <message>
        <source>4枚の21と、7枚以上の21にできる役は、フラッシュとフらッシュだけです。</source>
        <translation>A 21 of four cards, or of seven cards or more, can only make a Flush or a Colour Flush.</translation>
    </message>
    <message>
        <source>ボーナス</source>
        <translation>The bonus</translation>
    </message>
    <message>
        <source>翻の合計でボーナスの点数が決まり、5翻からは名前がつきます。</source>
        <translation>The han give a bonus, and from 5 han the bonus has a grade name:</translation>
    </message>
    <message>
        <source>%1翻：%2点</source>
        <translation>%1 han: %2 points</translation>
    </message>
    <message>
        <source>%1〜%2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>枚数ボーナス</source>
        <translation>The card bonus</translation>
    </message>
    <message>
        <source>21になると、めくった枚数に応じた枚数ボーナスも入ります。</source>
        <translation>Every 21 also earns a card bonus for the number of cards turned:</translation>
    </message>
    <message>
        <source>%1枚：%2点</source>
        <translation>%1 cards: %2 points</translation>
    </message>
    <message>
        <source>ボーナスパネルには、役（役がないときは役なし）、翻と名前とボーナス、枚数と枚数ボーナス、その合計が表示され、合計が得点に加わります。たとえばスペードのAとKはブラックジャック（1翻）とフラッシュ（4翻）で5翻、メンガン、80点に、2枚の枚数ボーナス10点で、合計90点です。パネルをクリックするか、Enterで閉じます。</source>
        <translation>The bonus panel shows the hands (No hands when there are none), the han with the grade and bonus points, the card count with its card bonus, and their total, which is added to your score. For example, the Ace and King of spades are a Blackjack (1 han) and a Flush (4 han): 5 han, Mengan, 80 points, plus 10 for two cards, a total of 90. Click the panel or press Enter to go on.</translation>
    </message>
    <message>
        <source>ゲームの終わり</source>
        <translation>The end of the game</translation>
    </message>
    <message>
        <source>21を超えてもゲームは終わりません。21かやめるで場の最後のカードを取るとゲームが終わり、取ったプレイヤーに30ポイントが入ります（「最後の一枚をとったので３０ポイント入ります。」）。21のときはその点数が先に入りますが、やめるで最後のカードを取ったときは、ほかの点数は入りません（自分の0〜4ポイントも、相手の「21 − 合計」もありません）。</source>
        <translation>A bust never ends the game. The game ends when a 21 or a stop takes the last cards off the table, and the player who took them gains 30 points (“You took the last card: 30 points.”). A 21 is scored first, but a stop that takes the last cards scores nothing else: you don&apos;t get 0 to 4 points, and your opponent doesn&apos;t get 21 minus your total.</translation>
    </message>
    <message>
        <source>得点の多いほうが勝ちです（「プレイヤー１の勝ちです」か「プレイヤー２の勝ちです」）。同じ得点なら引き分けです（「引き分けです」）。</source>
        <translation>The higher score wins (“Player 1 wins” or “Player 2 wins”); equal scores are a draw (“It&apos;s a draw”).</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ゲームの数と、勝ち、負け、引き分けのどれかが1つ増えます。</source>
        <translation>one more game, and a win, a loss or a draw;</translation>
    </message>
    <message>
        <source>そのゲームの得点が最高得点より高ければ、新しい最高得点になります。</source>
        <translation>the game&apos;s score as the new high score, if it is higher;</translation>
    </message>
    <message>
        <source>得点が合計に加わり、平均得点が計算し直されます。</source>
        <translation>the game&apos;s score added to the total score, and the average worked out again;</translation>
    </message>
    <message>
        <source>作った役の回数がそれぞれ1つ増えます。</source>
        <translation>one more for each hand the player made.</translation>
    </message>
    <message>
        <source>メインメニューのＲＥＣＯＲＤで歴戦の記録が開きます。≪と≫でIDを選ぶと、ゲームの数、勝ち・負け・引き分け、最高得点、平均得点、役がついた回数と、役ごとの回数が見られます。</source>
        <translation>RECORD in the main menu opens Records, where ≪ and ≫ page through the IDs: for each player, the games played, won, lost and drawn, the high score, the average score, the hands made in all and how often each hand was made.</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>ゲームはキーボードだけでも遊べます。F1でどの画面からもこの遊び方が開きます。</source>
        <translation>The whole game can be played with the keyboard alone. F1 opens How to play from any window.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>どのキーでも、クリックと同じように先へ進みます</source>
        <translation>any key goes on, as a click does</translation>
    </message>
    <message>
        <source>メインメニュー</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>上下（とTab）で太字を動かし、EnterかSpaceで開きます。EscapeでＥＸＩＴと同じく終了を尋ねます</source>
        <translation>Up and Down (and Tab) move the bold entry; Enter or Space opens it; Escape asks the EXIT question</translation>
    </message>
    <message>
        <source>左右で≪と≫、Enterで決定（押せないときは登録）、Tabで4つのボタンを移り、Spaceで押します。Escapeで閉じます</source>
        <translation>Left and Right page as ≪ and ≫; Enter presses Seat when it is enabled, otherwise New; Tab moves over the four buttons and Space presses the focused one; Escape closes it</translation>
    </message>
    <message>
        <source>開いたときは「名前」が選ばれているので、書けばそのまま置き換わります。EnterでＯＫ、Escapeで登録せずに閉じます</source>
        <translation>the name is selected when the window opens, so typing replaces “Name”; Enter presses OK; Escape closes it and registers nobody</translation>
    </message>
    <message>
        <source>ゲーム画面</source>
        <translation>Game window</translation>
    </message>
    <message>
        <source>ボーナスパネル</source>
        <translation>Bonus panel</translation>
    </message>
    <message>
        <source>Enter、Space、Escapeで閉じます</source>
        <translation>Enter, Space or Escape close it</translation>
    </message>
    <message>
        <source>左右でIDを変えます。Tabで≪、≫とそれぞれの記録に移ります。Escapeで閉じます</source>
        <translation>Left and Right page; Tab reaches ≪, ≫ and each statistic; Escape closes it</translation>
    </message>
    <message>
        <source>Tabでドライブ、フォルダー、ファイルの一覧と裏の絵を回り、矢印キーでその中を動きます。フォルダーはEnterで開き、裏の絵はEnterかSpaceで選びます。Escapeで閉じます</source>
        <translation>Tab moves through the drive, folder and file lists and the backs; the arrows move within them; Enter on a folder opens it; Enter or Space on a back takes it; Escape closes it</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message boxes</translation>
    </message>
    <message>
        <source>Enterで選ばれているボタン（ＯＫ、質問でははい）を押します。Escapeはいいえと同じで、ＯＫだけのメッセージは閉じます</source>
        <translation>Enter presses the focused button (OK, or Yes for a question); Escape answers No, and closes a box that has only OK</translation>
    </message>
    <message>
        <source>EnterかEscapeで閉じます</source>
        <translation>Enter or Escape closes it</translation>
    </message>
    <message>
        <source>上下の矢印キーとPage Up、Page Downで読み進め、Escapeで閉じます</source>
        <translation>Up and Down, Page Up and Page Down read on; Escape closes it</translation>
    </message>
    <message>
        <source>%1翻：%2点（%3）</source>
        <translation>%1 han: %2 points (%3)</translation>
    </message>
    <message>
        <source>コンピューターと対戦</source>
        <translation>Playing the computer</translation>
    </message>
    <message>
        <source>プレイヤーセレクトでID 0から≪を押すと、コンピューターの3つの強さ、%1（ID -1）、%2（ID -2）、%3（ID -3）が出ます。決定で、人と同じようにどちらの席にもつけますが、コンピューターどうしは対戦できません。</source>
        <translation>In Player selection, ≪ from ID 0 pages to the computer at three strengths: %1 (ID -1), %2 (ID -2) and %3 (ID -3). Seat seats it in either seat, as a person, but the computer cannot play itself.</translation>
    </message>
    <message>
        <source>%1はめくられたカードの半分ほどしか覚えておらず、16でやめます。%2はほとんどを覚えていて、21を超える見込みでやめるかどうかを決めます。%3はすべてを覚えていて、どの手が一番点になりそうかをくらべます。</source>
        <translation>%1 remembers only about half of the cards turned and stops at 16. %2 remembers most of them and stops by the chance of going over 21. %3 remembers every card and weighs which move should score the most.</translation>
    </message>
    <message>
        <source>コンピューターの番には、次にめくるカード（またはやめる）に枠が動き、少しして、人と同じようにめくります。そのあいだ場はクリックもキーも受けませんが、メニューは使えます。成績はそれぞれの強さのIDに記録されます。</source>
        <translation>At the computer&apos;s turn, the focus frame moves to the card it will turn (or to Stop), and a moment later it plays, as a person does. Meanwhile the table takes no click or key, but the menus work. Each strength keeps its record at its own ID.</translation>
    </message>
    <message>
        <source>途中のゲーム</source>
        <translation>A game in progress</translation>
    </message>
    <message>
        <source>ゲームは1手ごとに保存されます。プログラムが終わったときや、ウィンドウを閉じたとき、戻るの終了を選んだときのゲームは、次にＳＴＡＲＴ（一人用は１人用モード）を選ぶと「続きをしますか？」と尋ねられます。はいで、そのときのまま続きます。いいえか、戻るのタイトルに戻るを選ぶと、そのゲームはなくなります。成績に記録されるのは、ゲームが終わったときの1回だけです。</source>
        <translation>The game is kept after every move. A game cut off when the program ends, when its window is closed or by Back → Exit is offered back at the next START (or One player): Yes goes on exactly where it was left; No, like Back → Back to the title, drops it. The records count a game once, when it ends.</translation>
    </message>
    <message>
        <source>成績に残るのは、こうして最後まで終わったゲームだけです。ゲームが終わると、二人の成績に次のことが記録されます。</source>
        <translation>Only a game that ends this way is saved in the players&apos; records. When a game ends, both players&apos; records get:</translation>
    </message>
    <message>
        <source>矢印キーで、その向きの一番近いカードに移ります。EnterかSpaceでめくり、Sでやめる。Tabで場、やめる、カードの合計、名前と得点を回ります。メニューはAlt+B、Alt+S、Alt+Hで開きます。コンピューターの番には、メニューのキーだけが使えます</source>
        <translation>the arrows move to the nearest card that way; Enter or Space turns it; S stops; Tab goes round the table, Stop, the card total and the names and scores; Alt+B, Alt+S and Alt+H open the menus. While the computer plays, only the menus&apos; keys work</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ＳＴＡＲＴ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>ＲＥＣＯＲＤ</source>
        <translation>RECORD</translation>
    </message>
    <message>
        <source>ＯＰＴＩＯＮ</source>
        <translation>OPTION</translation>
    </message>
    <message>
        <source>ＥＸＩＴ</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>１人用モード</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Presented by&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;Quillorne</source>
        <translation>Presented by Quillorne</translation>
    </message>
    <message>
        <source>二人用のゲームを始める</source>
        <translation>Start a game for two players</translation>
    </message>
    <message>
        <source>歴戦の記録を見る</source>
        <translation>See the players&apos; records</translation>
    </message>
    <message>
        <source>カードの裏の絵を選ぶ</source>
        <translation>Choose the picture on the card backs</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>一人用のゲームを始める</source>
        <translation>Start a game for one player</translation>
    </message>
    <message>
        <source>太陽と海と島の絵</source>
        <translation>A picture of the sun, the sea and an island</translation>
    </message>
    <message>
        <source>終了します。よろしいですか？</source>
        <translation>Quit Flipstakes. Are you sure?</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>歴戦の記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>一人用</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>二人用</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>回</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%1回</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ｎ勝&#x3000;ｍ負&#x3000;ｌ分</source>
        <translation>n W  m L  l D</translation>
    </message>
    <message>
        <source>%1勝&#x3000;%2敗&#x3000;%3分</source>
        <translation>%1 W  %2 L  %3 D</translation>
    </message>
    <message>
        <source>０勝&#x3000;０敗&#x3000;０分</source>
        <translation>0 W  0 L  0 D</translation>
    </message>
    <message>
        <source>プレイヤーネーム</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>登録データなし</source>
        <translation>No player yet</translation>
    </message>
    <message>
        <source>項目名</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>一人用記録</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>二人用記録</source>
        <translation>Versus</translation>
    </message>
    <message>
        <source>最高得点</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>平均得点</source>
        <translation>Average score</translation>
    </message>
    <message>
        <source>役がついた回数</source>
        <translation>Hands made</translation>
    </message>
    <message>
        <source>点</source>
        <translation>points</translation>
    </message>
    <message>
        <source>勝敗</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>前のID</source>
        <translation>Previous ID</translation>
    </message>
    <message>
        <source>次のID</source>
        <translation>Next ID</translation>
    </message>
    <message>
        <source>ID %1 %2 二人用 %3 %4 最高得点 %5 平均得点 %6 役がついた回数 %7</source>
        <translation>ID %1 %2 games %3 %4 high score %5 average score %6 hands made %7</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Registration</name>
    <message>
        <source>プレイヤー登録</source>
        <translation>Player registration</translation>
    </message>
    <message>
        <source>名前を書いてください</source>
        <translation>Type your name</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>この名前で登録する</source>
        <translation>Register this name</translation>
    </message>
    <message>
        <source>「%1」は読めないファイルだったため、同じフォルダに「%2」という名前で残しました。</source>
        <translation>“%1” could not be read, so it was kept in the same folder as “%2”.</translation>
    </message>
    <message>
        <source>「%1」は読めないファイルですが、別の名前で残せなかったため、登録をやめました。</source>
        <translation>“%1” cannot be read and could not be kept under another name, so the registration was stopped.</translation>
    </message>
</context>
<context>
    <name>Resume</name>
    <message>
        <source>途中のゲームがあります（%1 %2点、%3 %4点）。続きをしますか？</source>
        <translation>There is an unfinished game (%1 %2 points, %3 %4 points). Continue it?</translation>
    </message>
    <message>
        <source>途中の一人用のゲームがあります（%1 %2点、残りライフ %3）。続きをしますか？</source>
        <translation>There is an unfinished one-player game (%1 %2 points, %3 lives left). Continue it?</translation>
    </message>
    <message>
        <source>途中のゲーム「%1」は読めないファイルだったため、続けられません。同じフォルダに「%2」という名前で残しました。</source>
        <translation>The unfinished game “%1” could not be read, so it cannot be continued. It was kept in the same folder as “%2”.</translation>
    </message>
    <message>
        <source>途中のゲーム「%1」は新しい版の Flipstakes で保存されたため、続けられません。同じフォルダに「%2」という名前で残しました。</source>
        <translation>The unfinished game “%1” was saved by a newer version of Flipstakes, so it cannot be continued. It was kept in the same folder as “%2”.</translation>
    </message>
    <message>
        <source>途中のゲーム「%1」は ID %3 のプレイヤーのファイルが読めないため、続けられません。同じフォルダに「%2」という名前で残しました。</source>
        <translation>The unfinished game “%1” cannot be continued, because the file of the player with ID %3 cannot be read. It was kept in the same folder as “%2”.</translation>
    </message>
    <message>
        <source>途中のゲーム「%1」は続けられませんが、別の名前で残せませんでした。</source>
        <translation>The unfinished game “%1” cannot be continued, and it could not be kept under another name.</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Flipstakes はすでに起動しています。</source>
        <translation>Flipstakes is already running.</translation>
    </message>
    <message>
        <source>「%1」を開けないため、Flipstakes がほかで起動しているかどうかを確かめられません。起動していなければ、このファイルを削除してから、もう一度起動してください。</source>
        <translation>“%1” cannot be opened, so Flipstakes cannot tell whether it is running elsewhere. If it is not, delete this file and start it again.</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>プレイヤーセレクト</source>
        <translation>Player selection</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>登録</source>
        <translation>New</translation>
    </message>
    <message>
        <source>前のID</source>
        <translation>Previous ID</translation>
    </message>
    <message>
        <source>次のID</source>
        <translation>Next ID</translation>
    </message>
    <message>
        <source>０</source>
        <translation>0</translation>
    </message>
    <message>
        <source>プレイヤーネーム</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>ｎ勝&#x3000;ｍ負&#x3000;ｌ分</source>
        <translation>n won  m lost  l drawn</translation>
    </message>
    <message>
        <source>最高得点</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>点</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>登録データなし</source>
        <translation>No player yet</translation>
    </message>
    <message>
        <source>%1勝&#x3000;%2負&#x3000;%3分</source>
        <translation>%1 won  %2 lost  %3 drawn</translation>
    </message>
    <message>
        <source>０勝&#x3000;０負&#x3000;０分</source>
        <translation>0 won  0 lost  0 drawn</translation>
    </message>
    <message>
        <source>ID %1 %2 %3 最高得点 %4</source>
        <translation>ID %1 %2 %3 best score %4</translation>
    </message>
    <message>
        <source>%1。登録されていないので決定できません</source>
        <translation>%1. Not registered, so Seat is not available</translation>
    </message>
    <message>
        <source>%1。選ばれているので決定できません</source>
        <translation>%1. Already seated, so Seat is not available</translation>
    </message>
    <message>
        <source>プレイヤー</source>
        <translation>the player</translation>
    </message>
    <message>
        <source>%1を選んでください</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>%1は %2 に決まりました</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1。コンピューターどうしは対戦できないので決定できません</source>
        <translation>%1. The computer cannot play itself, so Seat is not available</translation>
    </message>
</context>
<context>
    <name>Staff</name>
    <message>
        <source>スタッフロール</source>
        <translation>Staff roll</translation>
    </message>
    <message>
        <source>Flipstakes スタッフ
プログラム Quillorne
グラフィック Quillorne
効果音 Quillorne
企画 Quillorne
テストプレイヤー Quillorne
Thank you for playing!
Presented by Quillorne</source>
        <translation>Flipstakes staff
Program Quillorne
Graphics Quillorne
Sound effects Quillorne
Planning Quillorne
Test player Quillorne
Thank you for playing!
Presented by Quillorne</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Flipstakes&#x3000;一人用モード</source>
        <translation>Flipstakes - one player</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>タイトルに戻る(&amp;T)</source>
        <translation>Back to the &amp;title</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>終了する(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>スタッフ(&amp;S)</source>
        <translation>&amp;Staff</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>カードの合計</source>
        <translation>Card total</translation>
    </message>
    <message>
        <source>残りライフ</source>
        <translation>Lives left</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>めくるのをやめて、めくったカードで得点する</source>
        <translation>Stop turning cards and score the cards turned</translation>
    </message>
    <message>
        <source>太陽と海と島の絵</source>
        <translation>A picture of the sun, the sea and an island</translation>
    </message>
    <message>
        <source>区切り線</source>
        <translation>Dividing line</translation>
    </message>
    <message>
        <source>%1行%2列 %3</source>
        <translation>Row %1 column %2, %3</translation>
    </message>
    <message>
        <source>裏</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>カードの合計 %1</source>
        <translation>Card total %1</translation>
    </message>
    <message>
        <source>合計 %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>プレイヤー１</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>プレイヤー２</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>%1 %2 手番</source>
        <translation>%1 %2, to move</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <translation>%1 %2 points</translation>
    </message>
    <message>
        <source>%1の番です。%2、%3</source>
        <translation>%1&apos;s turn. %2, %3</translation>
    </message>
    <message>
        <source>%1 %2、%3 %4</source>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>%1 手番</source>
        <translation>%1, to move</translation>
    </message>
    <message>
        <source>残りライフ %1</source>
        <translation>Lives left %1</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>その先にカードはありません</source>
        <translation>No card that way</translation>
    </message>
    <message>
        <source>%1の勝ちです。%2、%3</source>
        <translation>%1 wins. %2, %3</translation>
    </message>
    <message>
        <source>引き分けです。%1、%2</source>
        <translation>It&apos;s a draw. %1, %2</translation>
    </message>
    <message>
        <source>ゲームが終わりました。%1</source>
        <translation>The game is over. %1</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>キーを押すとメニューへ進みます</source>
        <translation>Press a key to go on to the menu</translation>
    </message>
</context>
</TS>

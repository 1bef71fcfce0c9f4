#include "players/RecordViewer.h"

#include "players/PlayerRecordFile.h"
#include "rules/GameContext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

int Sum(const std::array<std::int16_t, kHandKindCount>& counters)
{
    return std::accumulate(counters.begin(), counters.end(), 0);
}

} // namespace

std::string RecordSpokenText(const RecordView& view)
{
    std::string text = "ID " + view.id + " " + view.playerName + " 二人用 " + view.versusGames + " " + view.battle
        + " 最高得点 " + view.versusHighScore + " 平均得点 " + view.average + " 役がついた回数 " + view.handTotal;
    for (int k = 0; k < kHandKindCount; ++k) {
        if (view.hands[k] != "0")
            text += std::string(" ") + kRecordHandCaptions[k] + " " + view.hands[k];
    }
    return text;
}

std::string RecordStatisticSpokenName(const std::string& caption, const std::string& value)
{
    return caption + " " + value;
}

RecordViewer::RecordViewer(GameContext& game) : game_(game) {}

void RecordViewer::load()
{
    game_.state.browsedId = 0;
    step();
}

void RecordViewer::back()
{
    GameState& s = game_.state;
    if (s.browsedId == 0)
        return;
    s.browsedId = static_cast<std::int16_t>(s.browsedId - 1);
    step();
}

void RecordViewer::next()
{
    GameState& s = game_.state;
    // Never past the next ID, not even when the settings hold one below 0.
    if (s.browsedId >= s.settings.nextPlayerId)
        return;
    s.browsedId = static_cast<std::int16_t>(s.browsedId + 1);
    step();
}

void RecordViewer::step()
{
    GameState& s = game_.state;
    if (!ReadPlayerRecord(game_, s.browsedId)) {
        showNoRecordStatistics();
        return;
    }
    s.seats[0] = s.browsedRecord;
    showRecordStatistics();
}

void RecordViewer::showRecordStatistics()
{
    const PlayerRecord& r = game_.state.seats[0];
    RecordView& v = view_;
    v.id = Number(r.playerId);
    v.playerName = r.playerName;
    v.soloGames = Number(r.soloGames) + "回";
    v.versusGames = Number(r.versusGames) + "回";
    v.battle = Number(r.wins) + "勝　" + Number(r.losses) + "敗　" + Number(r.draws) + "分";

    v.soloHighScore = Number(r.soloHighScore);
    v.versusHighScore = Number(r.versusHighScore);
    v.soloAverage = Number(r.soloAverage);
    v.average = ShortestSingleText(AverageScore(r));
    v.versusAverage = Number(r.versusAverage);
    v.soloHandTotal = Number(Sum(r.soloHands));
    v.versusHandTotal = Number(Sum(r.versusHands));
    v.handTotal = Number(Sum(r.soloHands) + Sum(r.versusHands));
    for (int k = 0; k < kHandKindCount; ++k) {
        v.soloHands[k] = Number(r.soloHands[k]);
        v.versusHands[k] = Number(r.versusHands[k]);
        v.hands[k] = Number(r.soloHands[k] + r.versusHands[k]);
    }
}

void RecordViewer::showNoRecordStatistics()
{
    RecordView& v = view_;
    v.id = Number(game_.state.browsedId);
    v.playerName = "登録データなし";
    v.battle = "０勝　０敗　０分";
    for (std::string* label : {&v.soloGames, &v.versusGames, &v.soloHighScore, &v.versusHighScore, &v.soloAverage,
             &v.average, &v.versusAverage, &v.soloHandTotal, &v.handTotal, &v.versusHandTotal}) {
        *label = "0";
    }
    for (int k = 0; k < kHandKindCount; ++k) {
        v.soloHands[k] = "0";
        v.hands[k] = "0";
        v.versusHands[k] = "0";
    }
}

float AverageScore(const PlayerRecord& record)
{
    const int total = record.soloTotalScore + record.versusTotalScore;
    const int games = record.soloGames + record.versusGames;
    if (games == 0)
        return 0.0f;
    return static_cast<float>(total) / static_cast<float>(games);
}

std::string ShortestSingleText(float value)
{
    if (value == 0.0f)
        return "0";
    if (!std::isfinite(value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    // Seven significant digits, rounded: "d.dddddde+XX".
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    const char* p = scientific;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The digits read d.ddd x 10^exponent; place the point among them.
    std::string text;
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
    } else if (pointAfter >= static_cast<int>(digits.size())) {
        text = digits + std::string(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(pointAfter)) + "." + digits.substr(static_cast<std::size_t>(pointAfter));
    }
    return value < 0 ? "-" + text : text;
}

/*
 * Pages a record window through the IDs from kLowestComputerId up to the settings' nextPlayerId.
 * Each move reads the record at the new ID (a level's from its computer record, any other from the
 * player file), copies it into shown_ and fills every view_ label from that copy. When nothing
 * reads, it fills the labels with zeros and the no-player texts instead. The free functions give
 * the design layout, the hand captions, the spoken text and the formatting of the combined
 * average.
 */
#include "players/RecordViewer.h"

#include "games/ComputerLevel.h"
#include "players/ComputerRecord.h"
#include "players/PlayerRecordFile.h"
#include "texts/Catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

int Sum(const std::array<std::int16_t, kHandKindCount>& counters)
{
    // Accumulates into an int, so nine 16-bit counters near 32767 sum without wrapping.
    return std::accumulate(counters.begin(), counters.end(), 0);
}

} // namespace

RecordView DesignRecordView()
{
    RecordView v;
    v.id = "0";
    v.playerName = Say(Texts::RecordPlayerNameDesign);
    v.soloGames = v.versusGames = Say(Texts::GamesDesign);
    v.battle = Say(Texts::RecordBattleDesign);
    v.soloHighScore = v.versusHighScore = v.soloAverage = v.average = v.versusAverage = Say(Texts::ScoreDesign);
    v.soloHandTotal = v.handTotal = v.versusHandTotal = "0";
    v.soloHands.fill("0");
    v.hands.fill("0");
    v.versusHands.fill("0");
    return v;
}

const CatalogueText& RecordHandCaption(HandKind kind)
{
    switch (kind) {
    case HandKind::Blackjack: return Texts::Blackjack;
    case HandKind::ColourFlush: return Texts::ColourFlush;
    case HandKind::HighCard: return Texts::HighCard;
    case HandKind::ThreeSeven: return Texts::ThreeSeven;
    case HandKind::ShortStraight: return Texts::ShortStraight;
    case HandKind::RoyalShortStraight: return Texts::RoyalShortStraightCaption;
    case HandKind::Flush: return Texts::Flush;
    case HandKind::FourCard: return Texts::FourCard;
    case HandKind::LongStraight: return Texts::LongStraight;
    }
    return Texts::Blackjack;
}

std::string RecordSpokenText(const RecordView& view)
{
    std::string text = Say(Texts::RecordSpoken, {view.id, view.playerName, view.versusGames, view.battle,
        view.versusHighScore, view.average, view.handTotal});
    // Index k stands for HandKind k. Hands whose middle-column count reads "0" are left out, so
    // only the hands made are spoken.
    for (int k = 0; k < kHandKindCount; ++k) {
        if (view.hands[k] != "0")
            text += " " + RecordStatisticSpokenName(Say(RecordHandCaption(static_cast<HandKind>(k))), view.hands[k]);
    }
    return text;
}

std::string RecordStatisticSpokenName(const std::string& caption, const std::string& value)
{
    return Say(Texts::Statistic, {caption, value});
}

RecordViewer::RecordViewer(std::string dataFolder, const GameSettings& settings)
    : dataFolder_(std::move(dataFolder)), settings_(settings)
{
}

void RecordViewer::load()
{
    browsedId_ = 0;
    step();
}

void RecordViewer::back()
{
    if (browsedId_ <= kLowestComputerId)
        return;
    browsedId_ = static_cast<std::int16_t>(browsedId_ - 1);
    step();
}

void RecordViewer::next()
{
    // Stops on equality, so nextPlayerId itself is shown: with next ID 5, ≫ runs up to 5.
    if (browsedId_ == settings_.nextPlayerId)
        return;
    browsedId_ = static_cast<std::int16_t>(browsedId_ + 1);
    step();
}

void RecordViewer::step()
{
    const auto level = browsedId_ < 0 ? ComputerLevelOfId(browsedId_) : std::nullopt;
    const std::optional<PlayerRecord> record
        = level ? std::optional(ReadComputerRecord(dataFolder_, *level)) : ReadPlayerRecord(dataFolder_, browsedId_);
    // On a free ID shown_ keeps the last record read, so shown() can differ from what the labels
    // say.
    if (!record) {
        showNoRecordStatistics();
        return;
    }
    // Every record read is shown from a copy of its own.
    shown_ = *record;
    showRecordStatistics();
}

void RecordViewer::showRecordStatistics()
{
    const PlayerRecord& r = shown_;
    RecordView& v = view_;
    // The ID comes from the record here, while the no-record page shows browsedId_.
    v.id = Number(r.playerId);
    v.playerName = r.playerName;
    v.soloGames = Say(Texts::Games, {Number(r.soloGames)});
    v.versusGames = Say(Texts::Games, {Number(r.versusGames)});
    v.battle = Say(Texts::RecordBattle, {Number(r.wins), Number(r.losses), Number(r.draws)});

    v.soloHighScore = Number(r.soloHighScore);
    v.versusHighScore = Number(r.versusHighScore);
    // The one-player and two-player averages are the record's stored numbers; only the middle
    // average is worked out, from both totals.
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
    v.id = Number(browsedId_);
    v.playerName = Say(Texts::RecordNoPlayer);
    v.battle = Say(Texts::RecordNoBattle);
    // The games labels read a plain "0" here, without the Games wording a record page gives them.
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
    // Totals and counts are added in int before the one float division: 300 + 180 points over 3 +
    // 1 games gives 120.
    const int total = record.soloTotalScore + record.versusTotalScore;
    const int games = record.soloGames + record.versusGames;
    if (games == 0)
        return 0.0f;
    return static_cast<float>(total) / static_cast<float>(games);
}

std::string ShortestSingleText(float value)
{
    // Minus zero compares equal to zero, so it also reads "0".
    if (value == 0.0f)
        return "0";
    if (!std::isfinite(value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }

    // Seven significant digits, rounded: "d.dddddde+XX".
    char scientific[32];
    // The magnitude is formatted, so the sign is added only once at the end; 16.666666 gives
    // "1.666667e+01".
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    const char* p = scientific;
    // Collects the mantissa digits without the point, up to the 'e'; atoi then reads the exponent,
    // "+01" as 1.
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    // Trailing zeros go, but at least one digit stays: "1250000" becomes "125".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The digits read d.ddd x 10^exponent; place the point among them.
    std::string text;
    const int pointAfter = exponent + 1; // digits before the decimal point
    // For 0.3333333 the exponent is -1, so pointAfter 0 gives "0.3333333". For 50 the digits are
    // "5" with pointAfter 2, padded to "50". "1666667" with pointAfter 2 splits into "16.66667".
    if (pointAfter <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
    } else if (pointAfter >= static_cast<int>(digits.size())) {
        text = digits + std::string(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(pointAfter)) + "." + digits.substr(static_cast<std::size_t>(pointAfter));
    }
    return value < 0 ? "-" + text : text;
}

/*
 * Maps computer levels to their record IDs and names, and builds the spoken line for a computer's
 * move.
 */
#include "games/ComputerLevel.h"

#include "games/TableGrid.h"
#include "texts/Catalogue.h"

std::optional<ComputerLevel> ComputerLevelOfId(int id)
{
    // Any ID other than -1, -2 or -3 yields nothing, so players' IDs pass through.
    for (ComputerLevel level : kComputerLevels) {
        if (id == ComputerPlayerId(level))
            return level;
    }
    return std::nullopt;
}

const CatalogueText& ComputerName(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Weak: return Texts::ComputerWeak;
    case ComputerLevel::Normal: return Texts::ComputerNormal;
    case ComputerLevel::Strong: return Texts::ComputerStrong;
    }
    // Reached only for a value outside the enum's three members; falls back to the weak name.
    return Texts::ComputerWeak;
}

std::string ComputerMoveSpokenText(ComputerLevel level, const Outcome& outcome)
{
    const std::string name = Say(ComputerName(level));
    // A turned card is read with its table cell name; otherwise the move was a stop.
    if (outcome.turned)
        return Say(Texts::ComputerTurnedCard, {name, TableCellName(outcome.turned->position, outcome.turned->card)});
    return Say(Texts::ComputerStopped, {name});
}

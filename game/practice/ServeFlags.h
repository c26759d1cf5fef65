#pragma once
/// Writes the serve-type flags of the four serve cubes on "ServeTargetAIS" (`ServiceCubeAITrig`,
/// `ServiceCubeAITrigIServ`) and "ServeTargetMS" (`ServiceCubeMeTrig`, `ServiceCubeMeTrigIServ`),
/// the same values on both objects. A flag left empty is kept as it is.
#include <optional>
#include <string_view>

struct ServeFlags {
    std::optional<bool> isAllowedToTrigger;
    std::optional<bool> isAllowedToTriggerB;
    std::optional<bool> isAllowedToTriggerIServA;
    std::optional<bool> isAllowedToTriggerIServB;
    std::optional<bool> isAllowedToTriggerIServC;

    /// The player's three serve placements.
    enum class Player { IServA, IServB, IServC };
    static ServeFlags forPlayer(Player serve);

    /// Writes the flags; a missing cube object or behaviour is logged naming `who`.
    void apply(std::string_view who) const;
    /// The same flags with every empty one switched off. A serve starts from these: the legs of
    /// an earlier serve that nobody touched would otherwise still relaunch the new ball.
    ServeFlags othersCleared() const;
};

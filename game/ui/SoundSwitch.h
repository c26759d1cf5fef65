#pragma once
/// The master sound switch shared by `Mute` and `Unmute`: the listener's master volume and the
/// stored "_audioListender".
namespace soundswitch {

/// Master volume 1 or 0, stored and flushed.
void set(bool on);
/// The stored choice. A player who never chose hears the game: an absent (or unusable) value
/// reads as on.
bool storedOn();
/// The master volume is up.
bool isOn();

}  // namespace soundswitch

#pragma once
/// The master sound switch shared by `Mute` and `Unmute`: the listener's master volume and the
/// stored "_audioListender".
namespace soundswitch {

/// Master volume 1 or 0, stored and flushed.
void set(bool on);
/// The stored choice: on only when it is 1; absent or unusable reads as off, so a new player
/// starts muted until pressing on.
bool storedOn();
/// The master volume is up.
bool isOn();

}  // namespace soundswitch

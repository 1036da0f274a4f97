#pragma once

// What an opening home or game-over panel animates to draw the player's eye.
// The badge on the store button plays whenever a skin has become affordable
// again since a close where none was; after a purchase the panel's own
// buttons pulse instead until that happens. Each panel keeps its own memory:
// affordableAtClose is taken at every close, boughtSinceBadge is set by every
// purchase and cleared here when the badge restarts.
enum class StoreAttention { Badge, Pulse };

inline StoreAttention ChooseStoreAttention(bool affordable, bool affordableAtClose, bool& boughtSinceBadge) {
  if (!affordable) return StoreAttention::Pulse;
  if (!affordableAtClose) {
    boughtSinceBadge = false;
    return StoreAttention::Badge;
  }
  return boughtSinceBadge ? StoreAttention::Pulse : StoreAttention::Badge;
}

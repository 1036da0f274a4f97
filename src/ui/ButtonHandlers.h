#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handlers.h"
#include "ui/GameUIManager.h"

// Button handlers that reach a panel's or a list item's own method, by the
// names the scene files bind ("PausePanel.Home", "Skin.UseSkin").

// The method of the panel the router's field holds; nothing when the scene
// sets no such panel.
template <auto Field, auto Method>
void RegisterButton(qv::Handlers& handlers, const char* name) {
  handlers.Register(name, [] {
    if (auto* panel = (GameUIManager::Instance()->*Field).get()) (panel->*Method)();
  });
}

// The method of the list item (a store item, a level button, a coin cell)
// the pressed button belongs to.
template <class Item>
void RegisterItemButton(qv::Handlers& handlers, const char* name, void (Item::*method)()) {
  handlers.RegisterOnButton(name, [method](qv::GameObject& button) {
    if (Item* item = button.GetComponentInParent<Item>()) (item->*method)();
  });
}

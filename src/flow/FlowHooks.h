#pragma once

// Installs the game flow's side of the hooks the folders below it own: the
// board's host, the panels' game flow and the player data's login report.
// Start-up runs it before any manager is initialised.
void InstallFlowHooks();

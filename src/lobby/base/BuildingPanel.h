#pragma once

// The panel of the building selected on the map. While it is open it takes every touch.

class CLobby;

void OpenBuildingPanel(CLobby& lobby);
void DrawBuildingPanel(CLobby& lobby);
void BuildingPanelTouchIn(CLobby& lobby, int x, int y);
void BuildingPanelTouchOut(CLobby& lobby, int x, int y);
void BuildingPanelTouchMove(CLobby& lobby, int x, int y);

// The panel's buttons and the two that end a placement. False for any other id.
bool OnBuildingControl(CLobby& lobby, int id);

#pragma once
// The experiment table's redraw and the instrument dials it keeps up to date.

// Redraws the whole table into the back canvas and copies it to the visible canvas; every
// redraw also redraws the open dial windows. With updateReadings 1 it also rebuilds the hint
// (status and meter readings; only while some wire exists) and redraws the open multimeter window.
void renderArea(int updateReadings);

// Dial window 1 or 2 for the meter whose id the slot holds: face, needle, and with manual zeroing
// the zero screw and the screwdriver over the hovered half.
void drawEnlargedDial(int slot);

// The multimeter window: caption, face, zero screw, selector and the red needle.
void drawMultimeterWindow();

#pragma once
// The 100 ms timer "电机时钟": turns the motors frame by frame, heats the heating flasks, starts
// and stops the looping bell, and once brings the drawing board to the front. It never solves.

void onMotorTimerTick();

// One heating step of a flask: its temperature rises by R·I²·0.1/105. A current the solver could
// not compute (a sentinel, not finite) heats nothing.
double heatedTemperature(double temperature, double heaterOhms, double current);

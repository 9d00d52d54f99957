#pragma once

// Closed-form motion of the single-mass systems 1..4. Each fills the derived
// quantities and the time series from the model state. The samples lie at
// 0, step, 2·step, ... with time advanced by repeated addition of step;
// the last one is the first past g_totalTime. The series must be empty.
void ComputeType1(double step, double& time);
void ComputeType2(double step, double& time);
void ComputeType3(double step, double& time);
void ComputeType4(double step, double& time);

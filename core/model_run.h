#pragma once

// Computes a whole run of the chosen system from the model state: its
// motion (closed forms for types 1..4 sampled every step, the Merson
// integration for type 5 with its step never above step) and then its
// frequency characteristics. time is set to 0 and, for types 1..4, advanced
// by repeated addition of step. The series must have been released; the run
// state and the frame index are left alone.
void ComputeModelRun(double step, double& time);

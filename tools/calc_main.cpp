// resotron-calc: one run of the model without a window, for lab reports and
// for checking the core from outside.
#include <cstdio>

#include "calc_run.h"

int main(int argc, char** argv) { return RunCalc(argc, argv, stdout, stderr); }

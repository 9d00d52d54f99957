#pragma once

class CMyView;

// One playback: steps the frame index through the load series, every frame
// redrawing the plot views and drawing the scene into the view, then gives
// the program back to idle and tells every view with hint 2. Runs on the
// worker with the view's context handed to it. Returns 0, or −1 when the
// context could not be made current (the program is brought back to idle
// all the same and the user told).
int PlaybackThreadProc(CMyView* view);

// Starts the worker for a run that has been computed and announced; the
// view's context goes with it. Interface thread only.
void StartPlayback(CMyView* view);

// Joins the worker of the previous run, if there is one, and delivers what
// it left for the interface thread, so that the previous playback is over
// in every respect. Interface thread only; installed as the model's waiter.
void WaitForPlaybackEnd();

// Stops a running playback and joins its worker (the main frame calls it
// when it closes, the 3D view when it is destroyed).
void StopPlaybackAndWait();

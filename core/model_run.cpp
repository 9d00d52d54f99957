/*
 * Dispatches a run on g_systemType, with closed forms for types 1 to 4 and damper integration for
 * type 5, and then adds frequency characteristics. Any other type only resets time.
 */
#include "model_run.h"

#include "closed_forms.h"
#include "damper_run.h"
#include "frequency_response.h"
#include "model_state.h"

void ComputeModelRun(double step, double& time)
{
    time = 0.0;
    switch (g_systemType) {
    case 1:
        ComputeType1(step, time);
        break;
    case 2:
        ComputeType2(step, time);
        break;
    case 3:
        ComputeType3(step, time);
        // The amplitude response is built only when the amplitude diagram is chosen.
        if (g_diagramKind == 1)
            ComputeType3AmplitudeResponse();
        break;
    case 4:
        // All three, whatever the diagram: the second plot picks one later.
        ComputeType4(step, time);
        ComputeType4AmplitudeResponse();
        ComputeType4PhaseResponse();
        ComputeType4Nyquist();
        break;
    case 5:
        ComputeDamperRun(step);
        if (g_diagramKind == 1)
            ComputeDamperAmplitudeResponse();
        break;
    default:
        break;
    }
}

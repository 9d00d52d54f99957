#pragma once

namespace resotron {

// The five oscillating systems; None before the student has chosen one.
// The numbers are the ones the menus, the forms and resotron-calc use.
enum class SystemType : int {
    None = 0,
    Free = 1,          // conservative oscillator
    Damped = 2,        // damped oscillator
    Driven = 3,        // periodically driven conservative oscillator
    DrivenDamped = 4,  // periodically driven damped oscillator
    DynamicDamper = 5, // load with a dynamic damper (second mass)
};

// The frequency characteristic shown beside the oscillogram of a driven system.
enum class DiagramKind : int {
    Amplitude = 1, // АЧХ |K(iω)|
    Phase = 2,     // ФЧХ arg K(iω)
    Nyquist = 3,   // АФЧХ K(iω) on the complex plane
};

} // namespace resotron

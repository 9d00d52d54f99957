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

// What the pane beside the oscillogram shows: a frequency characteristic of
// a driven system, the phase portrait of a free one, or the energy of any.
// The numbers are stored in the remembered session.
enum class DiagramKind : int {
    Amplitude = 1,     // АЧХ |K(iω)|
    Phase = 2,         // ФЧХ arg K(iω)
    Nyquist = 3,       // АФЧХ K(iω) on the complex plane
    Power = 4,         // the drive's mean power P(ω) in the steady state
    Energy = 5,        // T, U, E, W, D against time
    PhasePortrait = 6, // v against x
};

// Whether `kind` is drawn against the drive frequency.
constexpr bool IsCharacteristic(DiagramKind kind)
{
    return kind == DiagramKind::Amplitude || kind == DiagramKind::Phase || kind == DiagramKind::Nyquist ||
           kind == DiagramKind::Power;
}

} // namespace resotron

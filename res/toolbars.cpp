/*
 * Holds the toolbar layouts as constant arrays of command numbers in button order, with 0 marking
 * a group break, plus two lookup tables keyed by command number. One table gives a button image's
 * resource path, the other the short label of a style button. The accessors return spans over the
 * static arrays. The lookups scan linearly and return the first match, or null when the command is
 * absent. The image table also lists commands that no toolbar here carries, such as the pin and
 * frame-step commands.
 */
#include "toolbars.h"

#include "resource_ids.h"

namespace {

// The five zeros split the main toolbar into six groups: system types, steps, total time,
// diagrams, model control with speed, and help.
constexpr int kMainToolbar[] = {
    ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4, ID_SYSTEM_TYPE5, 0,
    ID_STEP_001, ID_STEP_005, ID_STEP_01, 0,
    ID_TOTAL_TIME_BUTTON, 0,
    ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST, ID_SWEEP_TAKE, 0,
    ID_MODEL_START, ID_MODEL_STOP, ID_MODEL_PAUSE, ID_SPEED_BUTTON, 0,
    ID_HELP_CONTENTS, ID_APP_ABOUT,
};

// Has no zero, so the style toolbar forms one group. Its order differs from kLabels, which does
// not matter because lookups go by id.
constexpr int kStyleToolbar[] = {
    ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000,
};

struct Image {
    int id;
    const char* path;
};

constexpr Image kImages[] = {
    {ID_SYSTEM_TYPE1, ":/images/system1.svg"},
    {ID_SYSTEM_TYPE2, ":/images/system2.svg"},
    {ID_SYSTEM_TYPE3, ":/images/system3.svg"},
    {ID_SYSTEM_TYPE4, ":/images/system4.svg"},
    {ID_SYSTEM_TYPE5, ":/images/system5.svg"},
    {ID_STEP_001, ":/images/step_small.svg"},
    {ID_STEP_005, ":/images/step_middle.svg"},
    {ID_STEP_01, ":/images/step_large.svg"},
    {ID_TOTAL_TIME_BUTTON, ":/images/stopwatch.svg"},
    {ID_DIAGRAM_AMPLITUDE, ":/images/diagram_amplitude.svg"},
    {ID_DIAGRAM_PHASE, ":/images/diagram_phase.svg"},
    {ID_DIAGRAM_NYQUIST, ":/images/diagram_nyquist.svg"},
    {ID_SWEEP_TAKE, ":/images/sweep.svg"},
    {ID_PIN_RUN, ":/images/pin.svg"},
    {ID_PINS_CLEAR, ":/images/pins_clear.svg"},
    {ID_MODEL_START, ":/images/start.svg"},
    {ID_MODEL_STOP, ":/images/stop.svg"},
    {ID_MODEL_PAUSE, ":/images/pause.svg"},
    {ID_FRAME_BACK, ":/images/frame_back.svg"},
    {ID_FRAME_FORWARD, ":/images/frame_forward.svg"},
    {ID_SPEED_BUTTON, ":/images/speed.svg"},
    {ID_HELP_CONTENTS, ":/images/help.svg"},
    {ID_APP_ABOUT, ":/images/about.svg"},
    {ID_STYLE_STUDIO2005, ":/images/style2005.svg"},
    {ID_STYLE_OFFICE2003, ":/images/style2003.svg"},
    {ID_STYLE_OFFICEXP, ":/images/stylexp.svg"},
    {ID_STYLE_OFFICE2000, ":/images/style2000.svg"},
};

struct Label {
    int id;
    const char* text;
};

constexpr Label kLabels[] = {
    {ID_STYLE_OFFICE2000, "2000"},
    {ID_STYLE_OFFICEXP, "XP"},
    {ID_STYLE_OFFICE2003, "2003"},
    {ID_STYLE_STUDIO2005, "2005"},
};

} // namespace

std::span<const int> MainToolbarResource() { return kMainToolbar; }
std::span<const int> StyleToolbarResource() { return kStyleToolbar; }

// If an id appeared twice, the earlier path would win. An id with no entry, such as 0 for a
// separator, yields null.
const char* CommandImage(int id)
{
    for (const Image& image : kImages)
        if (image.id == id)
            return image.path;
    return nullptr;
}

// Only the four style commands have labels, so any other id gives null.
const char* ToolbarLabel(int id)
{
    for (const Label& label : kLabels)
        if (label.id == id)
            return label.text;
    return nullptr;
}

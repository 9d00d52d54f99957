#pragma once

#include <functional>

class QMainWindow;

namespace resotron {

class PaneColumns;
class ParameterForm;
class ResultsPanel;
class RunController;
class SceneView;
struct Parameters;
struct RunSettings;
struct VariantSheet;

// What the «Файл» commands need of the window they serve, handed over by the
// window itself, so that the commands know nothing of it. Parts that come
// and go (the form, the panes) are asked for when needed.
struct FileCommandHost {
    // The owner of the dialogs and the messages.
    QMainWindow* window = nullptr;
    RunController* controller = nullptr;
    // The chosen system's form, null before one.
    std::function<ParameterForm*()> form;
    std::function<ResultsPanel*()> results;
    std::function<SceneView*()> scene;
    std::function<PaneColumns*()> panes;
    // Takes a system, its values and settings as the commands would; false
    // when they cannot be taken (nothing then changes).
    std::function<bool(const Parameters&, const RunSettings&)> applyParameterSet;
    // Takes a class's variant as the one open, its hidden values locked;
    // false as applyParameterSet.
    std::function<bool(const Parameters&, const RunSettings&, const VariantSheet&)> openVariant;
    // The variant open; null outside one.
    std::function<const VariantSheet*()> variant;
};

} // namespace resotron

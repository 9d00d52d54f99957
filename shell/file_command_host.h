#pragma once

class GridSplitter;
class ParameterForm;
class FrameWindow;
class ResultsPanel;
class RunController;
class SceneView;
struct Parameters;
struct RunSettings;

// What the «Файл» commands need of the window they serve. The main window
// provides it, so the commands depend on this and not on the window.
class FileCommandHost {
public:
    virtual ~FileCommandHost() = default;

    // The owner of the dialogs and the messages; its router runs the commands.
    virtual FrameWindow& HostWindow() = 0;
    virtual RunController& HostController() const = 0;
    // The chosen system's form, null before one.
    virtual ParameterForm* HostForm() const = 0;
    virtual ResultsPanel* HostResults() const = 0;
    virtual SceneView* HostScene() const = 0;
    virtual GridSplitter* HostPanes() const = 0;
    // Takes a system, its values and settings as the commands would; false
    // when they cannot be taken (nothing then changes).
    virtual bool HostApplyParameterSet(const Parameters& parameters, const RunSettings& settings) = 0;
};

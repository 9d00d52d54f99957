// The frame's commands: system types, diagrams, total times, help, the
// interface styles and the bar toggles.
#include "main_frame.h"

#include <QWidget>

#include "form_factory.h"
#include "document.h"
#include "form_view.h"
#include "grid_splitter.h"
#include "help_window.h"
#include "message_box.h"
#include "model_state.h"
#include "resource_ids.h"
#include "resources.h"
#include "time_sel.h"
#include "total_times.h"

namespace {

constexpr int kSystemTypeCommands[] = {ID_SYSTEM_TYPE1, ID_SYSTEM_TYPE2, ID_SYSTEM_TYPE3, ID_SYSTEM_TYPE4,
                                       ID_SYSTEM_TYPE5};
constexpr int kDiagramCommands[] = {ID_DIAGRAM_AMPLITUDE, ID_DIAGRAM_PHASE, ID_DIAGRAM_NYQUIST};
constexpr int kStyleCommands[] = {ID_STYLE_STUDIO2005, ID_STYLE_OFFICE2003, ID_STYLE_OFFICEXP, ID_STYLE_OFFICE2000};
constexpr int kBarCommands[] = {ID_VIEW_MENUBAR, ID_VIEW_TOOLBAR, ID_VIEW_STYLEBAR, ID_VIEW_STATUS_BAR};

int SystemTypeOf(int id)
{
    switch (id) {
    case ID_SYSTEM_TYPE1:
        return 1;
    case ID_SYSTEM_TYPE2:
        return 2;
    case ID_SYSTEM_TYPE3:
        return 3;
    case ID_SYSTEM_TYPE4:
        return 4;
    case ID_SYSTEM_TYPE5:
        return 5;
    default:
        return 0;
    }
}

int DiagramKindOf(int id)
{
    switch (id) {
    case ID_DIAGRAM_AMPLITUDE:
        return 1;
    case ID_DIAGRAM_PHASE:
        return 2;
    case ID_DIAGRAM_NYQUIST:
        return 3;
    default:
        return 0;
    }
}

// Seconds of a preset total time; 0 for "Другое...".
double TotalTimeOf(int id)
{
    for (const TotalTimePreset& preset : TotalTimePresets())
        if (preset.id == id)
            return preset.seconds;
    return 0;
}

bool IsPresetTotalTime(double seconds)
{
    for (const TotalTimePreset& preset : TotalTimePresets())
        if (seconds == preset.seconds)
            return true;
    return false;
}

InterfaceStyle StyleOf(int id)
{
    switch (id) {
    case ID_STYLE_OFFICE2003:
        return InterfaceStyle::kOffice2003;
    case ID_STYLE_OFFICEXP:
        return InterfaceStyle::kOfficeXP;
    case ID_STYLE_OFFICE2000:
        return InterfaceStyle::kOffice2000;
    default:
        return InterfaceStyle::kStudio2005;
    }
}

} // namespace

void CMainFrame::MapFrameCommands()
{
    for (const int id : kSystemTypeCommands) {
        MapCommand(id, [this, id] { OnSystemType(id); });
        MapUpdate(id, [this](CCmdUI& ui) { OnUpdateSystemType(ui); });
    }
    for (const int id : kDiagramCommands) {
        MapCommand(id, [this, id] { OnDiagram(id); });
        MapUpdate(id, [this](CCmdUI& ui) { OnUpdateDiagram(ui); });
    }
    for (const TotalTimePreset& preset : TotalTimePresets()) {
        MapCommand(preset.id, [this, id = preset.id] { OnTotalTime(id); });
        MapUpdate(preset.id, [this](CCmdUI& ui) { OnUpdateTotalTime(ui); });
    }
    MapCommand(ID_TOTAL_TIME_OTHER, [this] { OnTotalTime(ID_TOTAL_TIME_OTHER); });
    MapUpdate(ID_TOTAL_TIME_OTHER, [this](CCmdUI& ui) { OnUpdateTotalTime(ui); });
    for (const int id : kStyleCommands) {
        MapCommand(id, [this, id] { OnStyle(id); });
        MapUpdate(id, [this](CCmdUI& ui) { OnUpdateStyle(ui); });
    }
    for (const int id : kBarCommands) {
        MapCommand(id, [this, id] { OnBarToggle(id); });
        MapUpdate(id, [this](CCmdUI& ui) { OnUpdateBarToggle(ui); });
    }
    MapCommand(ID_HELP_CONTENTS, [this] { OnHelpContents(); });
}

void CMainFrame::OnSystemType(int id)
{
    // The worker of a previous run may still read the series.
    WaitForPreviousPlayback();
    ReleaseAllSeries();
    const int type = SystemTypeOf(id);
    g_systemType = type;

    // The old form leaves the document's list; the new one is appended, so the
    // form is always the fourth view. Its ideal size undoes any dragging.
    m_splitter->DeletePane(0, 0);
    CView* form = CreateParameterForm(type, m_document, m_splitter);
    m_splitter->SetPane(0, 0, form, QSize(360, 350));
    m_splitter->RecalcLayout();

    m_document->UpdateAllViews(nullptr, kHintReleased);

    // Loaded from the variables without validating them.
    if (auto* formView = qobject_cast<CFormView*>(form)) {
        g_skipValidation = true;
        formView->UpdateData(false);
        g_skipValidation = false;
    }
    g_runState = 0;
}

void CMainFrame::OnUpdateSystemType(CCmdUI& ui)
{
    ui.SetCheck(g_systemType == SystemTypeOf(ui.m_nID) ? 1 : 0);
    ui.Enable(g_runState != 1);
}

void CMainFrame::OnDiagram(int id)
{
    g_diagramKind = DiagramKindOf(id);
    // The frame index stays where the last playback left it, so later repaints
    // of the oscillogram still show the whole run.
    if (g_systemType == 4) {
        WaitForPreviousPlayback(); // the view refills g_seriesDiagram
        if (CView* diagramView = m_document->GetView(0))
            diagramView->OnUpdate(diagramView, kHintRedraw, nullptr);
    }
}

void CMainFrame::OnUpdateDiagram(CCmdUI& ui)
{
    if (g_systemType == 1 || g_systemType == 2) {
        ui.SetCheck(0);
        ui.Enable(false);
        return;
    }
    if (g_runState != 0) {
        ui.Enable(false); // the mark stays as it was
        return;
    }
    if (g_diagramKind == 0)
        g_diagramKind = 1;
    const int kind = DiagramKindOf(ui.m_nID);
    if (g_systemType == 3 || g_systemType == 5) {
        // Their only diagram is the amplitude response.
        if (kind == 1) {
            g_diagramKind = 1;
            ui.SetCheck(1);
            ui.Enable(true);
        } else {
            ui.SetCheck(0);
            ui.Enable(false);
        }
        return;
    }
    ui.SetCheck(kind == g_diagramKind ? 1 : 0);
    ui.Enable(true);
}

void CMainFrame::OnTotalTime(int id)
{
    if (id == ID_TOTAL_TIME_OTHER) {
        CTimeSel dialog(this);
        dialog.exec(); // the dialog stores an accepted time itself
        return;
    }
    g_totalTime = TotalTimeOf(id);
}

void CMainFrame::OnUpdateTotalTime(CCmdUI& ui)
{
    // Exact comparison: a preset is marked only at its own value.
    const bool marked = ui.m_nID == ID_TOTAL_TIME_OTHER ? !IsPresetTotalTime(g_totalTime)
                                                         : g_totalTime == TotalTimeOf(ui.m_nID);
    ui.SetCheck(marked ? 1 : 0);
    ui.Enable(g_runState != 1);
}

void CMainFrame::OnHelpContents() { ShowHelp(QString::fromLatin1(kHelpContentsPath)); }

void CMainFrame::ShowHelp(const QString& page)
{
    if (!m_help)
        m_help = new CHelpWindow(this);
    if (!m_help->ShowPage(page))
        ShowMessageBox(this, QStringLiteral("Resotron"), QStringLiteral("Failed to launch help."), QMessageBox::Warning);
}

void CMainFrame::OnStyle(int id)
{
    const InterfaceStyle style = StyleOf(id);
    if (CurrentInterfaceStyle() == style)
        return;
    // Qt lays the bars out again and repaints every window for the new style.
    InstallInterfaceStyle(style);
}

void CMainFrame::OnUpdateStyle(CCmdUI& ui)
{
    ui.Enable(true);
    ui.SetRadio(CurrentInterfaceStyle() == StyleOf(ui.m_nID));
}

void CMainFrame::OnBarToggle(int id)
{
    if (QWidget* bar = BarOf(id))
        bar->setVisible(bar->isHidden());
}

void CMainFrame::OnUpdateBarToggle(CCmdUI& ui)
{
    const QWidget* bar = BarOf(ui.m_nID);
    ui.Enable(true);
    ui.SetCheck(bar && !bar->isHidden() ? 1 : 0);
}

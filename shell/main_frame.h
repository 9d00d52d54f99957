#pragma once

#include <QPointer>

#include "frame_window.h"
#include "help_window.h"
#include "interface_style.h"

class CDocument;
class CGridSplitter;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;

// The program's only top-level window: the fixed title, the menu bar, the
// main and style toolbars, the status bar, the 2 × 2 panes, the interface
// styles and the frame's commands.
class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(CDocument* document);
    ~CMainFrame() override;

    // Builds the bars and the panes; false when the window cannot be made
    // (the program then ends).
    bool Create();
    // Every view's initial update, in the document's order.
    void InitialUpdateFrame();

    CDocument* GetDocument() const { return m_document; }
    CGridSplitter* Splitter() const { return m_splitter; }
    QToolBar* MenuBarBar() const { return m_menuBarBar; }
    QMenuBar* MainMenu() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QToolBar* StyleBar() const { return m_styleBar; }
    QToolButton* TotalTimeButton() const { return m_totalTimeButton; }
    QMenu* TotalTimeMenu() const { return m_totalTimeMenu; }
    CHelpWindow* HelpWindow() const { return m_help; }

    // Shows a help page in the program's help window; a message when it
    // cannot be shown.
    void ShowHelp(const QString& page);

    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool CreateBars();
    bool CreateClient();
    void ApplySizeLimits();
    QWidget* BarOf(int id) const;

    void MapFrameCommands();
    void OnSystemType(int id);
    void OnUpdateSystemType(CCmdUI& ui);
    void OnDiagram(int id);
    void OnUpdateDiagram(CCmdUI& ui);
    void OnTotalTime(int id);
    void OnUpdateTotalTime(CCmdUI& ui);
    void OnHelpContents();
    void OnStyle(int id);
    void OnUpdateStyle(CCmdUI& ui);
    void OnBarToggle(int id);
    void OnUpdateBarToggle(CCmdUI& ui);

    CDocument* m_document;
    QToolBar* m_menuBarBar = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_styleBar = nullptr;
    QToolButton* m_totalTimeButton = nullptr;
    QMenu* m_totalTimeMenu = nullptr;
    CGridSplitter* m_splitter = nullptr;
    QPointer<CHelpWindow> m_help;
};

// The window's fixed title.
QString MainFrameTitle();
